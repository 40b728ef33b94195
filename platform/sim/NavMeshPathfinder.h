#pragma once
// NavMeshPathfinder: the path search over a navigation mesh. A* over the mesh's triangles
// (a step costs the distance between the points where the path enters them: the start, then
// the middles of the shared stretches crossed; ties go to the lower triangle number), then
// string pulling (the funnel over the stretches crossed) for the corners of the shortest
// path through those triangles.
//
// The start and the goal are taken on the active mesh: a point off it (or in an inactive
// region) is replaced by the nearest point of the active mesh, so an agent pushed off the
// mesh finds its way back and a target beyond a wall is approached as near as the mesh
// allows. The search fails when there is no active triangle, or when the goal's triangle
// cannot be reached from the start's through active triangles.
//
// One finder keeps its working memory between searches (no allocation once it has grown);
// it serves one search at a time.

#include <cstdint>
#include <vector>

#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"

namespace Lockstep {

class NavMesh;

class NavMeshPathfinder {
public:
    // On success `corners` holds the path's corners after the start, the last being the goal
    // (as taken on the mesh); a start and goal in one triangle give just the goal.
    bool FindPath(const NavMesh& mesh, FPVector2 start, FPVector2 goal, uint64_t inactiveRegions, std::vector<FPVector2>& corners);

private:
    struct Node {
        FP Cost;
        FPVector2 Point;
        int32_t Parent = -1;
        int32_t ParentLink = -1;
        uint32_t Visit = 0;
        bool Closed = false;
    };
    struct Open {
        FP Priority;
        int32_t Triangle;
    };

    void StringPull(FPVector2 start, FPVector2 goal, std::vector<FPVector2>& corners);

    std::vector<Node> _nodes;
    std::vector<Open> _open;
    std::vector<int32_t> _triangles;
    std::vector<FPVector2> _lefts;
    std::vector<FPVector2> _rights;
    uint32_t _visit = 0;
};

}  // namespace Lockstep
