#include "tools/level/Hull.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "tools/level/GrahamScan.h"
#include "tools/level/HullFunctions.h"

namespace ConcaveHull {

namespace {

void RemoveAllWithId(std::vector<Node>& nodes, int id) {
    std::erase_if(nodes, [id](const Node& n) { return n.id == id; });
}

// One pass over the outline: splits the first edge that can be split. True when it did.
bool DivideOnce(std::vector<Line>& outline, std::vector<Node>& unused, float concavity, int scaleFactor) {
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Line line = outline[index];
        std::vector<Node> candidates = Assets::src::HullFunctions::GetNearbyPoints(line, unused, scaleFactor);
        std::vector<Line> parts = Assets::src::HullFunctions::GetDividedLine(line, candidates, outline, concavity);
        if (parts.empty()) continue;
        const int splitId = parts[0].nodes[1].id;
        const auto used =
            std::find_if(unused.begin(), unused.end(), [splitId](const Node& n) { return n.id == splitId; });
        if (used != unused.end()) unused.erase(used);
        outline.push_back(parts[0]);
        outline.push_back(parts[1]);
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
    }
    return false;
}

}  // namespace

std::vector<Line> Hull::GetHull(const std::vector<Node>& nodes) {
    const std::vector<Node> vertices = GrahamScan::convexHull(nodes);
    std::vector<Line> edges;
    if (vertices.empty()) return edges;
    edges.reserve(vertices.size());
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) edges.emplace_back(vertices[i], vertices[i + 1]);
    edges.emplace_back(vertices.front(), vertices.back());
    return edges;
}

void Hull::SetConvexHull(std::vector<Node>& nodes) {
    unused_nodes = &nodes;
    hull_edges.clear();
    hull_edges = GetHull(nodes);
    for (const Line& edge : hull_edges)
        for (const Node& end : edge.nodes) RemoveAllWithId(nodes, end.id);
}

const std::vector<Line>& Hull::SetConcaveHull(float concavity, int scaleFactor) {
    hull_concave_edges.clear();
    if (unused_nodes == nullptr) return hull_concave_edges;
    // The first pass works on the convex hull's own list, as the outline is that list until
    // the first re-sort replaces it.
    std::vector<Line>* outline = &hull_edges;
    bool divided = true;
    while (divided) {
        divided = DivideOnce(*outline, *unused_nodes, concavity, scaleFactor);
        std::vector<Line> sorted = *outline;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Line& a, const Line& b) {
            return Line::GetLength(a.nodes[0], a.nodes[1]) > Line::GetLength(b.nodes[0], b.nodes[1]);
        });
        hull_concave_edges = std::move(sorted);
        outline = &hull_concave_edges;
    }
    return hull_concave_edges;
}

}  // namespace ConcaveHull
