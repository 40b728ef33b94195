#pragma once
// The concave passes of Hull::SetConcaveHull, kept fast on large clouds with the same result
// as walking the whole outline and every free point on each pass:
// - free points are found through a grid of their cells (one per search scale), in list order;
// - an edge's candidates are tried widest corner first, so the first one whose two new edges
//   cross nothing is the split;
// - an edge that could not be split keeps that verdict until something it depended on changes:
//   a free point in its search box is taken, or an outline edge that blocked one of its
//   candidates goes; every other change to the outline only adds edges, which blocks more;
// - outline edges are found for the crossing test through a grid of the cells their boxes
//   cover, and only edges whose boxes meet the new edge's box are tested.

#include <vector>

#include "tools/level/Line.h"
#include "tools/level/Node.h"

namespace ConcaveHull::Internal {

// Runs the passes over `outline` (the convex hull's edges, in their order; changed by the first
// pass as Hull documents) and `unused` (the free points, which lose each split point), and
// returns the final outline, longest first.
std::vector<Line> RunConcavePasses(std::vector<Line>& outline, std::vector<Node>& unused, float concavity,
                                   int scaleFactor);

}  // namespace ConcaveHull::Internal
