#pragma once
// LocalFrameDriver: runs a simulation on one machine with nobody to wait for, as the
// offline and tutorial matches do. Every frame it simulates is verified.
//
// Start runs OnInit of every system once on the frame and delivers the events raised
// there. Each Step then advances the frame number by one and simulates that tick
// (PreSimulatePrepare, the enabled systems' Updates, PostSimulateCleanup), then delivers
// the tick's events. After each delivery the frame is Reset, since the same frame object
// serves the next tick (the game's frame releases its delivered events there). The driver is
// the game object the events are raised with.

#include <cstdint>

#include "platform/sim/FrameBase.h"
#include "platform/sim/GameBase.h"
#include "platform/sim/Simulator.h"

namespace Lockstep {

class LocalFrameDriver : public GameBase {
public:
    LocalFrameDriver(const Simulator& simulator, FrameBase& frame);

    bool Started() const { return _started; }
    // Once, before the first Step (the assertion fails on a second call).
    void Start();
    // One tick; starts first when Start has not run.
    void Step();
    // Steps `ticks` times.
    void Run(int32_t ticks);

    FrameBase& Frame() const { return _frame; }

private:
    const Simulator& _simulator;
    FrameBase& _frame;
    bool _started = false;
};

}  // namespace Lockstep
