#pragma once
// Simulator: the ordered list of systems of a match and the stepping of one tick over a
// frame. It owns no frame, so the local driver and the networked runner (which simulates
// predicted and verified frames, and re-simulates after a rollback) share it.

#include <memory>
#include <vector>

#include "platform/sim/SystemBase.h"

namespace Lockstep {

class FrameBase;

class Simulator {
public:
    static constexpr size_t MaxSystems = 256;

    // Gives each system its position as RuntimeIndex. A system may belong to one list only,
    // and a list holds at most 256 systems (the size of the enabled set).
    explicit Simulator(std::vector<std::shared_ptr<SystemBase>> systems);

    const std::vector<std::shared_ptr<SystemBase>>& Systems() const { return _systems; }

    // OnInit of every system, in list order.
    void Init(FrameBase& frame) const;
    // One tick: PreSimulatePrepare, Update of every system the frame has enabled (asked
    // before each system, so a system disabled during the tick is skipped from then on),
    // then PostSimulateCleanup.
    void Simulate(FrameBase& frame) const;

private:
    std::vector<std::shared_ptr<SystemBase>> _systems;
};

}  // namespace Lockstep
