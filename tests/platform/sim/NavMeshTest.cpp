/*
 * Checks navigation on a grid of 4 by 3 rooms joined by doorways, from building the triangles up
 * to finding paths through them. The GridMesh fixture builds a fresh mesh for each test, and a
 * doorway is closed by passing its region's bit in an inactive mask, so one mesh serves open and
 * closed queries alike. Tests outside the fixture feed hand-made areas or asset text into the
 * build to see what is logged, left out or linked. The last test folds the raw corners of its
 * paths into one hash, so a small numeric change shows up too.
 */
#include <gtest/gtest.h>

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/Crc64.h"
#include "platform/sim/Log.h"
#include "platform/sim/NavMesh.h"
#include "platform/sim/NavMeshAssetClasses.h"
#include "platform/sim/NavMeshPathfinder.h"
#include "tests/platform/sim/GridTestMap.h"
#include "tests/platform/sim/TestPrinters.h"

namespace Lockstep {
namespace {

using namespace Testing;

FPVector2 At(FP x, FP y) { return {x, y}; }
FPVector2 At(int32_t x, int32_t y) { return {FP::FromInt(x), FP::FromInt(y)}; }
// The 1 is 64 bits wide before the shift, because regions run up to 63 and a plain int could not
// hold the higher bits. The region must lie in 0 to 63: an index of -1, which a triangle without a
// region has, must not be passed.
uint64_t Bit(int32_t region) { return uint64_t{1} << region; }

class GridMesh : public ::testing::Test {
protected:
    GridMesh() { BuildGridNavMesh(mesh, 4, 3); }

    // The length of the path through its corners.
    static double Length(FPVector2 start, const std::vector<FPVector2>& corners) {
        // Summed in double, which is good enough for comparing two lengths with a wide margin but
        // not for results that must match bit for bit. The corner list leaves out the start, so
        // the first leg is measured from the start parameter.
        double length = 0;
        FPVector2 from = start;
        for (const FPVector2& corner : corners) {
            length += FPVector2::Distance(from, corner).ToDoubleForDisplay();
            from = corner;
        }
        return length;
    }

    NavMesh mesh;
    NavMeshPathfinder finder;
};

TEST_F(GridMesh, BuildsTwoTrianglesPerRectangleAndLinksTheDoorways) {
    // 12 rooms and 17 doorways, two triangles each.
    ASSERT_EQ(mesh.TriangleCount(), 58);
    // Links are counted from both sides, so one shared edge adds two to the total.
    int32_t links = 0;
    for (int32_t t = 0; t < mesh.TriangleCount(); ++t) {
        links += static_cast<int32_t>(mesh.Links(t).size());
        const NavMeshTriangle& tri = mesh.Triangle(t);
        // The cross product of two edges from the first corner is positive only for a
        // counter-clockwise turn: (0,0), (1,0), (0,1) gives 1, and swapping the last two gives -1.
        // Zero would mean a triangle without area.
        EXPECT_GT(FPVector2::Cross(tri.Vertices[1] - tri.Vertices[0], tri.Vertices[2] - tri.Vertices[0]), FP::Zero) << "counter-clockwise";
    }
    // Each rectangle's diagonal (both ways) and each doorway's two ends (both ways).
    EXPECT_EQ(links, 29 * 2 + 17 * 2 * 2);
    EXPECT_EQ(mesh.RegionIndex("3"), 3);
    // The 17 doorways take the names 0 to 16, so 17 is the first name that is not there.
    EXPECT_FALSE(mesh.RegionIndex("17"));
    EXPECT_EQ(mesh.MeshName(), "");
}

TEST_F(GridMesh, ContainsTellsWalkableFromWallAndBorder) {
    const uint64_t none = 0;
    struct Case {
        const char* name;
        FPVector2 point;
        uint64_t inactive;
        bool inclusive;
        bool expected;
    };
    // Points on an edge are the delicate cases. The mouth at x = 9.5 is where room and doorway
    // touch: while the doorway is active the edge is interior and counts even in exclusive mode,
    // and once it is switched off the same edge becomes a border and is refused.
    const Case cases[] = {
        {"room centre", GridRoomCenter(0, 0), none, false, true},
        {"in the wall gap", At(11, 2), none, false, false},
        {"in a doorway", At(11, 5), none, false, true},
        {"doorway switched off", At(11, 5), Bit(GridRightDoor(4, 0, 0)), false, false},
        {"other doorway switched off", At(11, 5), Bit(GridRightDoor(4, 1, 0)), false, true},
        {"room border, exclusive", At(0.5_FP, FP::FromInt(3)), none, false, false},
        {"room border, inclusive", At(0.5_FP, FP::FromInt(3)), none, true, true},
        {"room diagonal", At(3, 3), none, false, true},
        {"doorway mouth", At(9.5_FP, FP::FromInt(5)), none, false, true},
        {"mouth of a switched off doorway", At(9.5_FP, FP::FromInt(5)), Bit(GridRightDoor(4, 0, 0)), false, false},
        {"far away", At(-50, 3), none, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mesh.Contains(c.point, c.inactive, c.inclusive), c.expected) << c.name;
    }
}

TEST_F(GridMesh, FindClosestTriangleKeepsAwayFromTheBorder) {
    // Starts at an impossible index, so the check below shows that the call really wrote the
    // triangle it found.
    int32_t triangle = -1;
    // From the wall between the first two rooms, nearer the first: its side at x = 9.5.
    const std::optional<FPVector2> snapped = mesh.FindClosestTriangle(At(10.5_FP, FP::Two), FP::Zero, 10, 0, &triangle);
    ASSERT_TRUE(snapped);
    EXPECT_EQ(*snapped, At(9.5_FP, FP::Two));
    EXPECT_GE(triangle, 0);
    // With a border of one half the result should land at x = 9.5 - 0.5 = 9.0. The bounds below
    // allow two raw units above that for fixed-point rounding and a tenth below it for a snap that
    // goes slightly deeper.
    const std::optional<FPVector2> inside = mesh.FindClosestTriangle(At(10.5_FP, FP::Two), FP::Half, 10, 0);
    ASSERT_TRUE(inside);
    EXPECT_TRUE(mesh.Contains(*inside, 0, false));
    EXPECT_LE(inside->X, 9.0_FP + FP::FromRaw(2));
    EXPECT_GE(inside->X, 8.9_FP);
    // A point already on the mesh, away from the border, stays where it is.
    EXPECT_EQ(mesh.FindClosestTriangle(At(3, 3), FP::Half, 10, 0), At(3, 3));
    // Out of reach of the cells searched, and on switched off regions only.
    EXPECT_FALSE(mesh.FindClosestTriangle(At(-200, 5), FP::Half, 10, 0));
    // A reach of -1 lifts the limit on the cells searched, so the point refused with a reach of 10
    // now finds the mesh.
    EXPECT_TRUE(mesh.FindClosestTriangle(At(-200, 5), FP::Half, -1, 0));
    // The point is the middle of the doorway being closed, so the nearest triangle by distance is
    // inactive and the search has to settle for another one.
    const std::optional<FPVector2> avoiding = mesh.FindClosestTriangle(At(11, 5), FP::Zero, 10, Bit(GridRightDoor(4, 0, 0)));
    ASSERT_TRUE(avoiding);
    EXPECT_FALSE(mesh.Contains(At(11, 5), Bit(GridRightDoor(4, 0, 0))));
    EXPECT_NE(*avoiding, At(11, 5));
}

TEST_F(GridMesh, PathTwoRoomsAwayRunsThroughTheDoorways) {
    std::vector<FPVector2> corners;
    const FPVector2 start = GridRoomCenter(0, 0);
    const FPVector2 goal = GridRoomCenter(2, 0);
    ASSERT_TRUE(finder.FindPath(mesh, start, goal, 0, corners));
    // The doorways are level with the centres: a straight line.
    ASSERT_EQ(corners.size(), 1u);
    // The list ends with the goal and does not repeat the start, hence one entry for a straight
    // walk.
    EXPECT_EQ(corners[0], goal);

    // The point (2, 1.5) lies low in the first room while the doorway is at y = 5, so the path has
    // to bend at least once before the goal.
    const FPVector2 corner = At(FP::FromInt(2), 0.5_FP + FP::One);
    ASSERT_TRUE(finder.FindPath(mesh, corner, GridRoomCenter(2, 0), 0, corners));
    EXPECT_GE(corners.size(), 2u);
    EXPECT_EQ(corners.back(), GridRoomCenter(2, 0));
    for (const FPVector2& c : corners) {
        // Inclusive, because a path bends around the ends of doorways and those corners lie
        // exactly on the border.
        EXPECT_TRUE(mesh.Contains(c, 0, true)) << c.ToString();
    }
}

TEST_F(GridMesh, InactiveRegionForcesADetourOrAStop) {
    std::vector<FPVector2> direct;
    const FPVector2 start = GridRoomCenter(0, 0);
    const FPVector2 goal = GridRoomCenter(2, 0);
    ASSERT_TRUE(finder.FindPath(mesh, start, goal, 0, direct));
    std::vector<FPVector2> detour;
    const uint64_t blocked = Bit(GridRightDoor(4, 0, 0));
    ASSERT_TRUE(finder.FindPath(mesh, start, goal, blocked, detour));
    // The margin of 10 keeps a small wiggle around the closed doorway from passing as a detour.
    EXPECT_GT(Length(start, detour), Length(start, direct) + 10);
    // The detour climbs to the second row of rooms.
    bool upstairs = false;
    for (const FPVector2& c : detour) {
        // The first row of rooms lies below y = 10, so a corner above it proves the route left
        // that row.
        upstairs = upstairs || c.Y > FP::FromInt(10);
    }
    EXPECT_TRUE(upstairs);
    // Both ways out of the first room closed: no path.
    const uint64_t walledIn = blocked | Bit(GridUpDoor(4, 3, 0, 0));
    EXPECT_FALSE(finder.FindPath(mesh, start, goal, walledIn, detour));
    // The vector still held the detour from the search before, so this also shows that a failed
    // search empties its output.
    EXPECT_TRUE(detour.empty());
}

TEST_F(GridMesh, GoalOffTheMeshIsApproachedAsNearAsTheMeshAllows) {
    std::vector<FPVector2> corners;
    ASSERT_TRUE(finder.FindPath(mesh, GridRoomCenter(0, 0), At(10.5_FP, FP::Two), 0, corners));
    // The goal lies in the wall gap. The path ends at the closest point of the mesh, the same
    // (9.5, 2) that the snapping test gets for this point.
    EXPECT_EQ(corners.back(), At(9.5_FP, FP::Two));
    // A start off the mesh finds its way on.
    ASSERT_TRUE(finder.FindPath(mesh, At(-3, 5), GridRoomCenter(1, 0), 0, corners));
    EXPECT_EQ(corners.back(), GridRoomCenter(1, 0));
    NavMesh empty;
    // Built without areas, the mesh has no triangle to start from, and the search must report
    // failure.
    empty.Build();
    EXPECT_FALSE(finder.FindPath(empty, At(0, 0), At(1, 1), 0, corners));
}

TEST_F(GridMesh, EveryPathStaysOnTheActiveMesh) {
    std::vector<FPVector2> corners;
    int32_t paths = 0;
    for (int32_t a = 0; a < 12; ++a) {
        for (int32_t b = 0; b < 12; ++b) {
            // One of the 17 doorways is closed per pair. A grid of rooms has a way round any
            // single doorway, which is why no pair may fail.
            const uint64_t blocked = Bit((a * 5 + b) % 17);
            // Room a sits in column a % 4 and row a / 4: room 6 is column 2, row 1. The offsets
            // are -4, 0 or 4 here and -4 to 4 in steps of 2 for the goal, so paths also start and
            // end close to the walls. For a = b = 0 both points coincide, and the path must still
            // end with the goal.
            const FPVector2 start = GridRoomCenter(a % 4, a / 4) + FPVector2{FP::FromInt(a % 3 - 1) * 4, FP::FromInt(b % 3 - 1) * 4};
            const FPVector2 goal = GridRoomCenter(b % 4, b / 4) + FPVector2{FP::FromInt(b % 5 - 2) * 2, FP::FromInt(a % 5 - 2) * 2};
            if (!finder.FindPath(mesh, start, goal, blocked, corners)) {
                continue;
            }
            ++paths;
            FPVector2 from = start;
            for (const FPVector2& corner : corners) {
                // Seventeen samples per leg, both ends included, since two valid corners say
                // nothing about the stretch between them.
                for (int32_t k = 0; k <= 16; ++k) {
                    const FPVector2 p = from + (corner - from) * k / 16;
                    // Measures the distance to the active mesh instead of asking Contains: a leg
                    // may run along a border, where rounding in the interpolation can put a sample
                    // a hair outside.
                    const std::optional<FPVector2> nearest = mesh.FindClosestTriangle(p, FP::Zero, -1, blocked);
                    ASSERT_TRUE(nearest);
                    EXPECT_LT(FPVector2::Distance(*nearest, p), 0.001_FP)
                        << "room " << a << " to " << b << ": " << p.ToString() << " is off the mesh";
                }
                from = corner;
            }
            EXPECT_EQ(corners.back(), goal);
        }
    }
    // Failed searches are skipped in the loop, so without this count a pathfinder that finds
    // nothing would pass.
    EXPECT_EQ(paths, 144);
}

TEST(NavMeshRegions, RegionMaskRule) {
    struct Case {
        uint64_t mask;
        uint64_t inactive;
        bool active;
    };
    // A mask of 0 belongs to no region and stays active even with all 64 bits inactive. With
    // several bits set, one inactive region is enough to switch the mask off, as the last case
    // shows with bit 63.
    const Case cases[] = {{0, 0, true}, {0, ~uint64_t{0}, true}, {Bit(3), 0, true}, {Bit(3), Bit(3), false},
                          {Bit(3), Bit(4), true}, {Bit(3) | Bit(63), Bit(63), false}};
    for (const Case& c : cases) {
        EXPECT_EQ(NavMesh::IsRegionMaskActive(c.mask, c.inactive), c.active) << c.mask << " / " << c.inactive;
    }
}

TEST(NavMeshBuild, BadAreasAreLoggedAndLeftOut) {
    std::vector<std::string> errors;
    // The sink refers to the local vector, so it must be removed before the test ends.
    Log::SetSink([&errors](LogLevel, std::string_view message) { errors.emplace_back(message); });
    NavMesh mesh;
    mesh.Name = "Map";
    mesh.Regions = {"0", "1", "0"};
    // One fault per area, in the order of the messages expected below. In area 3 the corner (1, 1)
    // turns the other way: the edges (-3, 1) and (-1, 3) give a cross product of -8, while the
    // corner before it gives 4. Area 4 is valid but clockwise.
    mesh.Areas = {GridRect(FP::Zero, FP::Zero, FP::One, FP::One, "7"),
                  NavMeshArea{{At(0, 0), At(1, 0)}, {}},
                  NavMeshArea{{At(0, 0), At(1, 1), At(2, 2)}, {}},
                  NavMeshArea{{At(0, 0), At(4, 0), At(1, 1), At(0, 4)}, {}},
                  NavMeshArea{{At(10, 0), At(10, 3), At(13, 0)}, "1"}};
    EXPECT_FALSE(mesh.Build());
    // Done before the first ASSERT, which would leave the test early with the sink still pointing
    // at a dead vector.
    Log::SetSink(nullptr);
    const std::vector<std::string> expected = {
        "navigation mesh 'Map': region name '0' is used twice",
        "navigation mesh 'Map': area 0 names the unknown region '7'",
        "navigation mesh 'Map': area 1 has fewer than 3 corners; it is left out",
        "navigation mesh 'Map': area 2 has no area; it is left out",
        "navigation mesh 'Map': area 3 is not convex; it is left out",
    };
    EXPECT_EQ(errors, expected);
    // Area 0 (without its region) and area 4 (clockwise, turned round) remain.
    ASSERT_EQ(mesh.TriangleCount(), 3);
    EXPECT_EQ(mesh.Triangle(0).Region, -1);
    // Triangle 2 comes from area 4, so the areas left out in between take up no triangle indices.
    EXPECT_EQ(mesh.Triangle(2).RegionMask, Bit(1));
    EXPECT_TRUE(mesh.Contains(At(10.5_FP, FP::Half), 0));
}

TEST(NavMeshBuild, LoadsFromAnAssetFile) {
    AssetDatabase database;
    // Must come before the load, which looks up the "$class" name among the registered classes.
    RegisterNavMeshAssetClasses(database);
    const AssetLoadResult result = database.LoadText(R"({
        "$class": "NavMesh", "$path": "PrisonNavMesh", "Name": "Map", "Regions": ["0", "1"], "CellSize": 2,
        "Areas": [
          { "Points": [[0, 0], [10, 0], [10, 10], [0, 10]] },
          { "Points": [[10, 4], [12, 4], [12, 6], [10, 6]], "Region": "1" },
          { "Points": [[12, 0], [22, 0], [22, 10], [12, 10]] } ] })",
                                                     "navmesh.json");
    ASSERT_TRUE(result.Ok()) << result.Errors[0];
    const NavMesh* mesh = database.Find<NavMesh>("PrisonNavMesh");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->MeshName(), "Map");
    // Three rectangles with two triangles each.
    EXPECT_EQ(mesh->TriangleCount(), 6);
    EXPECT_TRUE(mesh->Contains(At(11, 5), 0));
    NavMeshPathfinder finder;
    std::vector<FPVector2> corners;
    // The doorway covers only y = 4 to 6 of room sides that are 10 long, so this path needs links
    // across edges that overlap just in part.
    EXPECT_TRUE(finder.FindPath(*mesh, At(5, 5), At(17, 5), 0, corners));
    // Region 1 is the only bridge between the two rooms; with it inactive they are separate
    // islands.
    EXPECT_FALSE(finder.FindPath(*mesh, At(5, 5), At(17, 5), Bit(*mesh->RegionIndex("1")), corners));
}

// Paths between every pair of rooms of the grid map, bit for bit.
TEST(DeterminismNavMesh, PathsBetweenAllRoomsGiveTheGoldenHash) {
    NavMesh mesh;
    BuildGridNavMesh(mesh, 4, 3);
    NavMeshPathfinder finder;
    std::vector<FPVector2> corners;
    uint64_t crc = 0;
    int32_t found = 0;
    for (int32_t a = 0; a < 12; ++a) {
        for (int32_t b = 0; b < 12; ++b) {
            // From an off-centre point of room a to another of room b, with one doorway closed.
            const FPVector2 start = GridRoomCenter(a % 4, a / 4) + FPVector2{FP::FromRaw(a * 40000), -FP::FromRaw(b * 30000)};
            // The offsets are raw fixed-point amounts that grow with the room numbers, which gives
            // coordinates with fractions and so brings rounding into the hash.
            const FPVector2 goal = GridRoomCenter(b % 4, b / 4) + FPVector2{-FP::FromRaw(b * 35000), FP::FromRaw(a * 25000)};
            if (finder.FindPath(mesh, start, goal, Bit((a + b) % 17), corners)) {
                ++found;
                // The previous value goes in as the seed, so the hash depends on the order of the
                // pairs as well as on the bytes. Changing the loops, the offsets or the closed
                // doorway changes it just as a change in the pathfinder does.
                crc = Crc64::Compute(corners.data(), corners.size() * sizeof(FPVector2), crc);
            }
        }
    }
    // Checked apart from the hash, so a lost path can be told from one that merely runs
    // differently.
    EXPECT_EQ(found, 144);
    EXPECT_EQ(crc, 14067445007248852033u) << std::hex << crc;
}

}  // namespace
}  // namespace Lockstep
