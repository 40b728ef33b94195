#pragma once
// The steps of splitting an outline edge at a free point: the free points near the edge on
// a grid of cells, the widest admissible corner among them, and the crossing test against the
// outline.

#include <array>
#include <vector>

#include "tools/level/Line.h"
#include "tools/level/Node.h"

namespace Assets::src {

class HullFunctions {
public:
    // The nodes, in list order, that stand apart from both ends of the line and whose cell
    // (floor(x / s), floor(y / s)) lies in the line's boundary, edges included. When none
    // does, a second attempt looks again on the grid s × 4 / 3 (integer arithmetic).
    static std::vector<ConcaveHull::Node> GetNearbyPoints(const ConcaveHull::Line& line,
                                                          const std::vector<ConcaveHull::Node>& nodes,
                                                          int scaleFactor);
    // Min cell x, min cell y, max cell x, max cell y of the line's two nodes.
    static std::array<float, 4> GetBoundary(const ConcaveHull::Line& line, int scaleFactor);
    // The line from A to B split at the candidate of the smallest cosine (the first kept wins
    // a tie) among those with a cosine below the concavity whose two new edges cross no
    // outline edge; each kept candidate records its cosine. Empty when none is kept.
    static std::vector<ConcaveHull::Line> GetDividedLine(const ConcaveHull::Line& line,
                                                         std::vector<ConcaveHull::Node>& candidates,
                                                         const std::vector<ConcaveHull::Line>& outline,
                                                         float concavity);
    // The cosine of the angle AOB, rounded to four places, halves to even.
    static float GetCos(const ConcaveHull::Node& a, const ConcaveHull::Node& b, const ConcaveHull::Node& o);
    // Whether an outline edge sharing no node id with the line crosses it.
    static bool LineCollidesWithHull(const ConcaveHull::Line& line, const std::vector<ConcaveHull::Line>& outline);
};

}  // namespace Assets::src
