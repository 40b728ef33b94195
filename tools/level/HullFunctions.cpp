/*
 * Provides the pieces of one edge split: GetNearbyPoints collects candidates, and GetDividedLine
 * measures each with GetCos, tests its two new edges with LineCollidesWithHull and returns the
 * replacement pair. The functions are static and keep no state, but GetDividedLine writes into the
 * candidates it is given.
 */
#include "tools/level/HullFunctions.h"

#include <algorithm>
#include <cmath>

#include "framework/util/MathHelper.h"
#include "tools/level/LineIntersectionFunctions.h"

namespace Assets::src {

using ConcaveHull::Line;
using ConcaveHull::Node;

namespace {

bool SamePlace(const Node& a, const Node& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

// A line from (12, 5) to (31, 18) at scale 10 covers cells 1 to 3 in x and 0 to 1 in y.
std::array<float, 4> HullFunctions::GetBoundary(const Line& line, int scaleFactor) {
    const float s = static_cast<float>(scaleFactor);
    const Node& a = line.nodes[0];
    const Node& b = line.nodes[1];
    return {std::floor(std::min(a.x, b.x) / s), std::floor(std::min(a.y, b.y) / s), std::floor(std::max(a.x, b.x) / s),
            std::floor(std::max(a.y, b.y) / s)};
}

std::vector<Node> HullFunctions::GetNearbyPoints(const Line& line, const std::vector<Node>& nodes, int scaleFactor) {
    std::vector<Node> found;
    for (int attempt = 0; attempt < 2 && found.empty(); ++attempt) {
        const std::array<float, 4> boundary = GetBoundary(line, scaleFactor);
        const float s = static_cast<float>(scaleFactor);
        for (const Node& node : nodes) {
            // A node at an end of the line would make a zero length, and GetCos divides by the
            // lengths.
            if (SamePlace(node, line.nodes[0]) || SamePlace(node, line.nodes[1])) continue;
            const float cellX = std::floor(node.x / s);
            const float cellY = std::floor(node.y / s);
            if (cellX >= boundary[0] && cellX <= boundary[2] && cellY >= boundary[1] && cellY <= boundary[3])
                found.push_back(node);
        }
        // Scale 10 becomes 13 for the second attempt, while 1 stays 1 through integer division.
        scaleFactor = scaleFactor * 4 / 3;
    }
    return found;
}

float HullFunctions::GetCos(const Node& a, const Node& b, const Node& o) {
    const float aa = Line::GetLength(a, o);
    const float bb = Line::GetLength(b, o);
    const float cc = Line::GetLength(a, b);
    // This is the law of cosines on squared lengths. Ends (1, 0) and (0, 1) seen from the origin
    // give (1 + 1 - 2) / 2 = 0, a right angle; a straight angle gives -1, so a smaller value means
    // a wider corner.
    const float cos = (aa + bb - cc) / (2 * std::sqrt(aa * bb));
    return Framework::MathHelper::Round(cos, 4);
}

bool HullFunctions::LineCollidesWithHull(const Line& line, const std::vector<Line>& outline) {
    for (const Line& edge : outline) {
        bool shares = false;
        for (const Node& end : line.nodes)
            for (const Node& other : edge.nodes) shares = shares || end.id == other.id;
        // Edges joined at a node touch there by design, so without this skip the neighbours of a
        // new edge would count as collisions.
        if (shares) continue;
        if (LineIntersectionFunctions::DoIntersect(line.nodes[0], line.nodes[1], edge.nodes[0], edge.nodes[1]))
            return true;
    }
    return false;
}

std::vector<Line> HullFunctions::GetDividedLine(const Line& line, std::vector<Node>& candidates,
                                                const std::vector<Line>& outline, float concavity) {
    const Node& a = line.nodes[0];
    const Node& b = line.nodes[1];
    const Node* widest = nullptr;
    for (Node& m : candidates) {
        const float c = GetCos(a, b, m);
        // Written as a negation so that a NaN cosine is rejected too.
        if (!(c < concavity)) continue;
        if (LineCollidesWithHull(Line(a, m), outline) || LineCollidesWithHull(Line(m, b), outline)) continue;
        m.cos = c;
        if (widest == nullptr || m.cos < widest->cos) widest = &m;
    }
    if (widest == nullptr) return {};
    return {Line(a, *widest), Line(*widest, b)};
}

}  // namespace Assets::src
