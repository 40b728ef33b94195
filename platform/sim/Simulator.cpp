/*
 * Numbers the systems of a simulation and runs them in list order on a frame that the caller
 * passes in, keeping no state of a match itself.
 */
#include "platform/sim/Simulator.h"

#include "platform/sim/Assert.h"
#include "platform/sim/FrameBase.h"

namespace Lockstep {

Simulator::Simulator(std::vector<std::shared_ptr<SystemBase>> systems) : _systems(std::move(systems)) {
    Assert(_systems.size() <= MaxSystems, "Simulator: more than 256 systems");
    for (size_t i = 0; i < _systems.size(); ++i) {
        Assert(_systems[i] != nullptr, "Simulator: a null system in the list");
        // An index of -1 means not listed yet, so a system given twice is caught too: its first
        // place has already numbered it.
        Assert(_systems[i]->_runtimeIndex == -1, "Simulator: a system is already in a list");
        _systems[i]->_runtimeIndex = static_cast<int32_t>(i);
    }
}

void Simulator::Init(FrameBase& frame) const {
    for (const auto& system : _systems) {
        system->OnInit(frame);
    }
}

void Simulator::Simulate(FrameBase& frame) const {
    frame.PreSimulatePrepare();
    for (const auto& system : _systems) {
        if (frame.IsSystemEnabled(system->RuntimeIndex())) {
            system->Update(frame);
        }
    }
    frame.PostSimulateCleanup();
}

}  // namespace Lockstep
