// The outline of a point cloud: the convex scan's pivot and collinear rules, the splits the
// concavity admits, the crossing test, fewer than three points, and the seeded cloud.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/sim/RNGSession.h"
#include "tools/level/GrahamScan.h"
#include "tools/level/Hull.h"
#include "tools/level/HullFunctions.h"
#include "tools/level/Init.h"

namespace ConcaveHull {
namespace {

// Each id is the point's index in the list, so the expected ids in the tests can be read as
// positions in places.
std::vector<Node> Points(const std::vector<std::pair<float, float>>& places) {
    std::vector<Node> nodes;
    for (const auto& [x, y] : places) nodes.push_back({static_cast<int>(nodes.size()), x, y, 0});
    return nodes;
}

std::vector<int> Ids(const std::vector<Node>& nodes) {
    std::vector<int> ids;
    for (const Node& n : nodes) ids.push_back(n.id);
    return ids;
}

// Direction is ignored, because an outline may store an edge from either end.
bool HasEdge(const std::vector<Line>& edges, int from, int to) {
    return std::any_of(edges.begin(), edges.end(), [&](const Line& l) {
        return (l.nodes[0].id == from && l.nodes[1].id == to) || (l.nodes[0].id == to && l.nodes[1].id == from);
    });
}

TEST(GrahamScan, PivotIsTheFirstLowestAndCollinearPointsFollowTheScan) {
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> places;
        // Vertex ids from the pivot onward, counterclockwise. In the first case the others lie at
        // about 72, 129 and 180 degrees as seen from (6, 0), giving 1, 3, 0, 2.
        std::vector<int> hull;
    };
    const Case cases[] = {
        {"equal lowest y: the earliest is the pivot", {{2, 5}, {6, 0}, {0, 0}, {8, 6}}, {1, 3, 0, 2}},
        {"a strictly lower later point replaces it", {{2, 5}, {6, 1}, {0, 0}, {8, 6}}, {2, 1, 3, 0}},
        {"a collinear point between later vertices is dropped", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {10, 5}},
         {0, 1, 2, 3}},
        {"a collinear point among the first two after the pivot stays", {{0, 0}, {10, 0}, {5, 0}, {10, 10}, {0, 10}},
         {0, 2, 1, 3, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(Ids(GrahamScan::convexHull(Points(c.places))), c.hull) << c.what;
}

TEST(Hull, FewerThanThreeDistinctPointsGiveNoOutline) {
    // The last cloud has four entries but two distinct places, so repeats must not count towards
    // the three points needed.
    const std::vector<std::vector<std::pair<float, float>>> clouds = {
        {}, {{1, 1}}, {{1, 1}, {4, 2}}, {{1, 1}, {4, 2}, {1, 1}, {4, 2}}};
    for (const auto& places : clouds) {
        std::vector<Node> nodes = Points(places);
        Hull hull;
        hull.SetConvexHull(nodes);
        EXPECT_TRUE(hull.hull_edges.empty());
        EXPECT_TRUE(hull.SetConcaveHull(1, 1).empty());
        // SetConvexHull edits the list it is given, so this checks that nothing is taken out when
        // no hull is formed.
        EXPECT_EQ(nodes.size(), places.size());
    }
}

TEST(Hull, ASquareAroundAPointStaysTheSquareAtTheLowestConcavity) {
    std::vector<Node> nodes = Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}});
    Hull hull;
    hull.SetConvexHull(nodes);
    EXPECT_EQ(hull.SetConcaveHull(-1, 10).size(), 4u);
    // The four corners were taken out of the list as hull vertices. The centre stays because no
    // edge was split to reach it.
    EXPECT_EQ(Ids(nodes), std::vector<int>{4});
}

// The free point (5, 5/√3) sees the bottom edge's ends under 120 degrees (cosine -0.5).
TEST(Hull, TheConcavityThresholdAdmitsOrRefusesASplit) {
    struct Case {
        float concavity;
        bool split;
    };
    // The cosine must be strictly below the threshold: -0.5 passes -0.4, but is refused at -0.5
    // itself and at -1.
    for (const Case c : {Case{-0.4f, true}, Case{-0.5f, false}, Case{-1, false}}) {
        // From the free point the two ends lie at (-5, -2.887) and (5, -2.887). Their dot product
        // is -16.67 and the product of their lengths 33.33, hence the cosine -0.5.
        std::vector<Node> nodes = Points({{0, 0}, {10, 0}, {10, 20}, {0, 20}, {5, 2.8867513f}});
        Hull hull;
        hull.SetConvexHull(nodes);
        const std::vector<Line>& outline = hull.SetConcaveHull(c.concavity, 3);
        // A split replaces one edge by two, so four edges become five, and the point used leaves
        // the free list.
        EXPECT_EQ(outline.size(), c.split ? 5u : 4u) << c.concavity;
        EXPECT_EQ(HasEdge(outline, 0, 4) && HasEdge(outline, 4, 1), c.split) << c.concavity;
        EXPECT_EQ(HasEdge(outline, 0, 1), !c.split) << c.concavity;
        EXPECT_EQ(nodes.empty(), c.split) << c.concavity;
        // The outline comes back sorted, longest edge first.
        for (std::size_t i = 1; i < outline.size(); ++i)
            EXPECT_GE(Line::GetLength(outline[i - 1].nodes[0], outline[i - 1].nodes[1]),
                      Line::GetLength(outline[i].nodes[0], outline[i].nodes[1]));
    }
}

TEST(HullFunctions, ASplitCrossingTheOutlineIsRefusedAndTheNextCandidateTaken) {
    const Node a{0, 0, 0, 0};
    const Node b{1, 10, 0, 0};
    // The widest corner, (5, 1), would cross the edge from (2, 0.5) to (8, 0.5).
    std::vector<Node> candidates{{2, 5, 1, 0}, {3, 5, 3, 0}};
    const std::vector<Line> outline{Line({10, 2, 0.5f, 0}, {11, 8, 0.5f, 0})};
    // A threshold of 1 lets both candidates through, so only the crossing test decides. The path
    // to (5, 1) is at x = 2.5 when y = 0.5, on the blocking edge; the path to (5, 3) is at x =
    // 0.83 there and passes outside it.
    const std::vector<Line> parts = Assets::src::HullFunctions::GetDividedLine(Line(a, b), candidates, outline, 1);
    ASSERT_EQ(parts.size(), 2u);
    // The parts run from a to the chosen point and from there to b, so the new vertex is the end
    // of the first and the start of the second.
    EXPECT_EQ(parts[0].nodes[1].id, 3);
    EXPECT_EQ(parts[1].nodes[0].id, 3);
    // The cosines are written into the caller's own candidates.
    EXPECT_EQ(candidates[1].cos, Assets::src::HullFunctions::GetCos(a, b, candidates[1]));

    // The second edge, at y = 2, now also cuts the path to (5, 3), which is at x = 3.33 there.
    // With no candidate left the result is empty.
    const std::vector<Line> blocking{Line({10, 2, 0.5f, 0}, {11, 8, 0.5f, 0}),
                                     Line({12, 0.5f, 2, 0}, {13, 9.5f, 2, 0})};
    EXPECT_TRUE(Assets::src::HullFunctions::GetDividedLine(Line(a, b), candidates, blocking, 1).empty());
}

// The outline by its plain definition: on each pass, walk every edge (the convex hull's own
// list first, then longest first) over every free point, and split the first edge that can be.
std::vector<Line> PlainConcaveHull(std::vector<Line>& outline, std::vector<Node>& unused, float concavity, int scale) {
    using Assets::src::HullFunctions;
    // The first pass edits the caller's outline in place, and later passes work on the sorted
    // copy. The caller's list therefore ends up with at most one split, which the test compares
    // with hull_edges.
    std::vector<Line>* current = &outline;
    std::vector<Line> sorted;
    for (bool divided = true; divided;) {
        divided = false;
        for (std::size_t i = 0; i < current->size() && !divided; ++i) {
            // Copied, because the push_back calls below may move the vector's storage.
            const Line line = (*current)[i];
            std::vector<Node> candidates = HullFunctions::GetNearbyPoints(line, unused, scale);
            const std::vector<Line> parts = HullFunctions::GetDividedLine(line, candidates, *current, concavity);
            if (parts.empty()) continue;
            // The end of the first part is the inserted vertex, which must leave the free points
            // so that no later edge uses it again.
            const int id = parts[0].nodes[1].id;
            const auto used = std::find_if(unused.begin(), unused.end(), [id](const Node& n) { return n.id == id; });
            if (used != unused.end()) unused.erase(used);
            // Appending before erasing keeps index i valid, and the position of the new edges at
            // the tail decides ties in the sort that follows.
            current->push_back(parts[0]);
            current->push_back(parts[1]);
            current->erase(current->begin() + static_cast<std::ptrdiff_t>(i));
            divided = true;
        }
        std::vector<Line> next = *current;
        // A stable sort keeps edges of equal length in their earlier order. That order decides
        // which edge is tried first on the next pass, so an unstable sort could change the
        // outline.
        std::stable_sort(next.begin(), next.end(), [](const Line& a, const Line& b) {
            return Line::GetLength(a.nodes[0], a.nodes[1]) > Line::GetLength(b.nodes[0], b.nodes[1]);
        });
        sorted = std::move(next);
        current = &sorted;
    }
    return sorted;
}

// Flattens each edge to its ends' ids and places, leaving out cos. Comparing these lists also
// compares edge order and direction.
std::vector<std::array<float, 3>> Described(const std::vector<Line>& lines) {
    std::vector<std::array<float, 3>> out;
    for (const Line& l : lines)
        for (const Node& n : l.nodes) out.push_back({static_cast<float>(n.id), n.x, n.y});
    return out;
}

TEST(Hull, TheOutlineIsTheOneOfSplittingTheFirstSplittableEdgeOnEveryPass) {
    struct Cloud {
        const char* what;
        std::vector<std::pair<float, float>> places;
    };
    // The fixed seed gives the same sequence on every run, so a failure can be repeated.
    Lockstep::RNGSession random(11);
    Cloud scattered{"scattered", {}}, onAGrid{"on a grid, with repeats", {}}, ring{"a ring", {}}, clusters{"clusters", {}};
    for (int i = 0; i < 400; ++i) {
        scattered.places.emplace_back(random.Next(0, 100000) / 1000.0f, random.Next(0, 100000) / 1000.0f);
        // Whole coordinates in a small square bring repeated places, collinear points and many
        // edges of equal length, where tie order matters.
        onAGrid.places.emplace_back(static_cast<float>(random.Next(0, 30)), static_cast<float>(random.Next(0, 30)));
        // 6283 thousandths of a radian is about a full turn, and the radius below stays between 40
        // and 48, leaving a hollow middle.
        const float angle = static_cast<float>(random.Next(0, 6283)) / 1000.0f;
        const float radius = 40 + random.Next(0, 800) / 100.0f;
        ring.places.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
        const int c = random.Next(0, 4);
        // Clusters start 30 apart in x and are at most 9 wide, alternating between y offsets 0 and
        // 25, so long edges span empty gaps.
        clusters.places.emplace_back(c * 30 + random.Next(0, 900) / 100.0f, (c % 2) * 25 + random.Next(0, 900) / 100.0f);
    }
    for (const Cloud& cloud : {scattered, onAGrid, ring, clusters}) {
        for (const float concavity : {-0.5f, 0.0f, 0.4f, 1.0f}) {
            for (const int scale : {1, 3, 8}) {
                std::vector<Node> nodes = Points(cloud.places);
                Hull hull;
                hull.SetConvexHull(nodes);
                // Both copies are taken after the convex hull has removed its vertices and before
                // SetConcaveHull changes the nodes and edges, so both methods start from the same
                // state.
                std::vector<Node> plainNodes = nodes;
                std::vector<Line> plainOutline = hull.hull_edges;
                const std::vector<Line> expected = PlainConcaveHull(plainOutline, plainNodes, concavity, scale);
                const std::vector<Line>& outline = hull.SetConcaveHull(concavity, scale);
                const std::string what = std::string(cloud.what) + " at " + std::to_string(concavity) + ", scale " +
                                         std::to_string(scale);
                EXPECT_EQ(Described(outline), Described(expected)) << what;
                // The remaining free points must match too, in the same order.
                EXPECT_EQ(Ids(nodes), Ids(plainNodes)) << what;
                EXPECT_EQ(Described(hull.hull_edges), Described(plainOutline)) << what;
            }
        }
    }
}

class InitTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Runtime::Reset(); }
    // The object belongs to the runtime, so the pointer is valid until TearDown resets it.
    Init* Make(const char* seed) {
        Init* init = Engine::GameObject::Create("Dots")->AddComponent<Init>();
        init->seed = seed;
        return init;
    }
};

TEST_F(InitTest, OneSeedGivesTheSameDotsAndASecondCallAppendsWithIdsFromZero) {
    Init* first = Make("cellblock");
    Init* again = Make("cellblock");
    first->setDots(40);
    again->setDots(40);
    EXPECT_EQ(first->dot_list, again->dot_list);
    ASSERT_FALSE(first->dot_list.empty());
    // A dot landing on a taken place is dropped, so 40 requested dots may give fewer but not more.
    EXPECT_LT(first->dot_list.size(), 41u);
    for (const Node& n : first->dot_list) {
        EXPECT_TRUE(n.x >= 0 && n.x < 100 && n.y >= 0 && n.y < 100 && n.x == static_cast<int>(n.x));
        EXPECT_EQ(std::count_if(first->dot_list.begin(), first->dot_list.end(),
                                [&](const Node& o) { return o.x == n.x && o.y == n.y; }),
                  1);
    }

    Init* other = Make("yard");
    other->setDots(40);
    // Models the second call: the dots another list got from the same seed are appended in order,
    // except those whose place is already taken. They keep the ids of their own call, so ids may
    // repeat within the combined list.
    std::vector<Node> expected = first->dot_list;
    for (const Node& n : other->dot_list)
        if (std::none_of(expected.begin(), expected.end(), [&](const Node& e) { return e.x == n.x && e.y == n.y; }))
            expected.push_back(n);
    first->seed = "yard";
    first->setDots(40);
    EXPECT_EQ(first->dot_list, expected);
    EXPECT_EQ(other->dot_list.front().id, 0);
}

TEST_F(InitTest, GenerateLeavesTheFreePointsInTheList) {
    Init* init = Make("cellblock");
    init->number_of_dots = 60;
    init->scaleFactor = 10;
    // At -1 no split is admitted, so the concave outline is the convex one and the inner dots stay
    // free.
    init->concavity = -1;
    // Generate runs once on an empty list, so ids don't repeat and the comparison by id below
    // identifies a single dot.
    init->Generate();
    const std::size_t edges = init->hull.hull_concave_edges.size();
    EXPECT_GE(edges, 3u);
    // A convex outline of k edges has k vertices, none of them left in the list.
    for (const Line& edge : init->hull.hull_concave_edges)
        for (const Node& end : edge.nodes)
            EXPECT_TRUE(std::none_of(init->dot_list.begin(), init->dot_list.end(),
                                     [&](const Node& n) { return n.id == end.id; }));
}

}  // namespace
}  // namespace ConcaveHull
