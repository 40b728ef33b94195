#pragma once
// Whether two segments meet, by the orientation test (collinear overlaps and touching ends
// count).

#include "tools/level/Node.h"

namespace Assets::src {

class LineIntersectionFunctions {
public:
    // Whether segments p1q1 and p2q2 meet.
    static bool DoIntersect(const ConcaveHull::Node& p1, const ConcaveHull::Node& q1, const ConcaveHull::Node& p2,
                            const ConcaveHull::Node& q2);
    // 0 collinear, 1 clockwise, 2 counter-clockwise.
    static int Orientation(const ConcaveHull::Node& p, const ConcaveHull::Node& q, const ConcaveHull::Node& r);
    // Whether q lies in the bounding box of p and r.
    static bool OnSegment(const ConcaveHull::Node& p, const ConcaveHull::Node& q, const ConcaveHull::Node& r);
};

}  // namespace Assets::src
