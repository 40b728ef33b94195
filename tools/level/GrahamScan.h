#pragma once
// The convex hull of a point cloud by Graham scan.
//
// The pivot is the first point in list order with the smallest y (x never breaks a tie). The
// other points are sorted by their angle seen from the pivot, in single-precision degrees,
// by a top-down merge sort whose merge takes the left element only when its angle is
// strictly smaller (so on equal angles the right half's element comes first). The hull
// starts with the pivot and the first two sorted points, taken without a turn test; each
// further point drops the last hull points while they do not make a left turn, then is
// appended. The result runs counter-clockwise from the pivot. Fewer than three distinct
// points give no hull.

#include <vector>

#include "tools/level/Node.h"

namespace ConcaveHull {

class GrahamScan {
public:
    static constexpr int TURN_LEFT = 1;
    static constexpr int TURN_RIGHT = -1;
    static constexpr int TURN_NONE = 0;

    static std::vector<Node> convexHull(const std::vector<Node>& nodes);
    // The sign of (q - p) × (r - p).
    static int getTurn(const Node& p, const Node& q, const Node& r);
};

}  // namespace ConcaveHull
