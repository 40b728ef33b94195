#pragma once
// NavMeshAgentSystem: the navigation-agent system, the second system of the match's list.
// Each tick it searches the paths the agents asked for and moves and turns every agent's
// transform along its path, through the frame's INavMeshHost. A frame that is not a
// navigation host is left alone.

#include <memory>

#include "platform/sim/SystemBase.h"

namespace Lockstep {

class NavMeshAgentSystem : public SystemBase {
public:
    NavMeshAgentSystem();
    ~NavMeshAgentSystem() override;

    void Update(FrameBase& frame) override;

private:
    struct Scratch;
    std::unique_ptr<Scratch> _scratch;
};

}  // namespace Lockstep
