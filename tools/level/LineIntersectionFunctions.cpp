/*
 * Decides whether two segments meet from the turning directions of their four end points, with a
 * bounding box test for collinear cases.
 */
#include "tools/level/LineIntersectionFunctions.h"

#include <algorithm>

namespace Assets::src {

using ConcaveHull::Node;

bool LineIntersectionFunctions::DoIntersect(const Node& p1, const Node& q1, const Node& p2, const Node& q2) {
    const int o1 = Orientation(p1, q1, p2);
    const int o2 = Orientation(p1, q1, q2);
    const int o3 = Orientation(p2, q2, p1);
    const int o4 = Orientation(p2, q2, q1);
    // Each segment's ends lie on different sides of the other, or one lies on its line.
    if (o1 != o2 && o3 != o4) return true;
    if (o1 == 0 && OnSegment(p1, p2, q1)) return true;
    if (o2 == 0 && OnSegment(p1, q2, q1)) return true;
    if (o3 == 0 && OnSegment(p2, p1, q2)) return true;
    return o4 == 0 && OnSegment(p2, q1, q2);
}

int LineIntersectionFunctions::Orientation(const Node& p, const Node& q, const Node& r) {
    const float v = (q.y - p.y) * (r.x - q.x) - (q.x - p.x) * (r.y - q.y);
    if (v == 0) return 0;
    return v > 0 ? 1 : 2;
}

// Proves that q is on the segment only once the three points are known to be collinear.
bool LineIntersectionFunctions::OnSegment(const Node& p, const Node& q, const Node& r) {
    return q.x <= std::max(p.x, r.x) && q.x >= std::min(p.x, r.x) && q.y <= std::max(p.y, r.y) &&
           q.y >= std::min(p.y, r.y);
}

}  // namespace Assets::src
