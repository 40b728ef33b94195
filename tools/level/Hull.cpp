/*
 * Turns a node list into outline edges and keeps the state between the two steps. SetConvexHull
 * must run first: it stores a pointer to the caller's list, which has to stay alive until
 * SetConcaveHull has used it.
 */
#include "tools/level/Hull.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "tools/level/GrahamScan.h"
#include "tools/level/internal/ConcavePass.h"

namespace ConcaveHull {

namespace {

// Removes every node that carries one of the ids.
void RemoveAllWithIds(std::vector<Node>& nodes, std::vector<int> ids) {
    // Sorted for the binary search; ids listed twice do no harm.
    std::sort(ids.begin(), ids.end());
    std::erase_if(nodes, [&ids](const Node& n) { return std::binary_search(ids.begin(), ids.end(), n.id); });
}

}  // namespace

std::vector<Line> Hull::GetHull(const std::vector<Node>& nodes) {
    const std::vector<Node> vertices = GrahamScan::convexHull(nodes);
    std::vector<Line> edges;
    if (vertices.empty()) return edges;
    edges.reserve(vertices.size());
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) edges.emplace_back(vertices[i], vertices[i + 1]);
    // The closing edge starts at the first vertex: three vertices give (h0, h1), (h1, h2), (h0,
    // h2).
    edges.emplace_back(vertices.front(), vertices.back());
    return edges;
}

void Hull::SetConvexHull(std::vector<Node>& nodes) {
    unused_nodes = &nodes;
    hull_edges.clear();
    // The edges hold copies of their nodes, so removing those nodes below leaves them intact.
    hull_edges = GetHull(nodes);
    std::vector<int> ids;
    ids.reserve(hull_edges.size() * 2);
    for (const Line& edge : hull_edges)
        for (const Node& end : edge.nodes) ids.push_back(end.id);
    RemoveAllWithIds(nodes, std::move(ids));
}

const std::vector<Line>& Hull::SetConcaveHull(float concavity, int scaleFactor) {
    hull_concave_edges.clear();
    if (unused_nodes == nullptr) return hull_concave_edges;
    hull_concave_edges = Internal::RunConcavePasses(hull_edges, *unused_nodes, concavity, scaleFactor);
    return hull_concave_edges;
}

}  // namespace ConcaveHull
