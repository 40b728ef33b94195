#pragma once
// NavMeshAgentSystem: the navigation-agent system, the second system of the match's list.
// Each tick, for every agent the frame lists (INavMeshHost, slot order):
//   1. When a search is due (a new target, ForceRepath, or the end of a truncated path):
//      search the path on the agent's mesh, avoiding the agent's inactive regions and the
//      frame's; on failure the agent stops where it is (keeping its target, so ForceRepath
//      tries again) and OnNavMeshSearchFailed is called.
//   2. Walk: the speed grows by Acceleration x dt up to Speed; the agent walks speed x dt
//      along its corners, passing as many as that reaches (OnNavMeshWaypointReached for
//      each). Within StoppingDistance of the last corner, or on reaching it, the target is
//      reached: the agent stops (speed 0, no path) and OnNavMeshTargetReached is called.
//   3. With UpdateRotation, the transform turns towards the walking direction by at most
//      AngularSpeed x dt (the shorter way round).
// A notification that sets resetAgent stops the agent and drops its target. Agents move
// straight along the mesh: they do not avoid each other. A frame that is not a navigation
// host is left alone.

#include <memory>

#include "platform/sim/SystemBase.h"

namespace Lockstep {

class NavMeshAgentSystem : public SystemBase {
public:
    NavMeshAgentSystem();
    ~NavMeshAgentSystem() override;

    void Update(FrameBase& frame) override;

    // Working memory of the updates (the agent list and the path finder).
    struct Scratch;

private:
    std::unique_ptr<Scratch> _scratch;
};

}  // namespace Lockstep
