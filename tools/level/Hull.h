#pragma once
// Hull: the outline of a point cloud, first convex, then made concave by splitting its
// longest edges at free points near them.
//
// One Hull object holds the whole state of an outlining; the caller owns it and the list of
// nodes it outlines. SetConvexHull takes that list itself as the free nodes (not a copy):
// the nodes of the convex hull are removed from it, and every split removes its point from
// it, so the caller's list ends up holding the points left free.
//
// SetConcaveHull splits at most one edge per pass, the first in longest-first order that can
// be split (the first pass walks the convex hull's own list, which it changes; each pass then
// replaces the outline by a new list sorted by squared length, longest first, equal lengths
// keeping their order), until a pass splits nothing. A concavity of -1 admits no split.

#include <vector>

#include "tools/level/Line.h"
#include "tools/level/Node.h"

namespace ConcaveHull {

class Hull {
public:
    // The caller's list given to SetConvexHull; null before.
    std::vector<Node>* unused_nodes = nullptr;
    std::vector<Line> hull_edges;
    std::vector<Line> hull_concave_edges;

    // The convex hull's edges: (h0, h1), ..., (hk-2, hk-1), then (h0, hk-1). Empty for fewer
    // than three distinct points.
    static std::vector<Line> GetHull(const std::vector<Node>& nodes);
    void SetConvexHull(std::vector<Node>& nodes);
    const std::vector<Line>& SetConcaveHull(float concavity, int scaleFactor);
};

}  // namespace ConcaveHull
