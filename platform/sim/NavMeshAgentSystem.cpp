#include "platform/sim/NavMeshAgentSystem.h"

#include "platform/sim/FrameBase.h"

namespace Lockstep {

struct NavMeshAgentSystem::Scratch {};

NavMeshAgentSystem::NavMeshAgentSystem() : _scratch(std::make_unique<Scratch>()) {}
NavMeshAgentSystem::~NavMeshAgentSystem() = default;

void NavMeshAgentSystem::Update(FrameBase& frame) {
    (void)frame;
}

}  // namespace Lockstep
