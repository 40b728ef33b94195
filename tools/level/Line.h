#pragma once
// An edge of an outline: its start and end node, fixed at creation.

#include <array>

#include "tools/level/Node.h"

namespace ConcaveHull {

struct Line {
    std::array<Node, 2> nodes;

    Line(const Node& start, const Node& end) : nodes{start, end} {}

    // The squared distance between the two nodes, in single precision.
    static float GetLength(const Node& a, const Node& b) {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        return dx * dx + dy * dy;
    }
};

}  // namespace ConcaveHull
