/*
 * Takes one frame object through the start and then tick after tick, in a fixed order: mark it
 * verified, run the simulator, deliver the events, reset it.
 */
#include "platform/sim/LocalFrameDriver.h"

#include "platform/sim/Assert.h"

namespace Lockstep {

LocalFrameDriver::LocalFrameDriver(const Simulator& simulator, FrameBase& frame) : _simulator(simulator), _frame(frame) {}

void LocalFrameDriver::Start() {
    Assert(!_started, "LocalFrameDriver: started twice");
    _started = true;
    _frame.SetVerified(true);
    _simulator.Init(_frame);
    _frame.DeliverEvents(*this);
    _frame.Reset();
}

void LocalFrameDriver::Step() {
    if (!_started) {
        Start();
    }
    // The number moves first, so the first tick runs one above the number OnInit saw.
    _frame.SetNumber(_frame.Number() + 1);
    _frame.SetVerified(true);
    _simulator.Simulate(_frame);
    _frame.DeliverEvents(*this);
    _frame.Reset();
}

void LocalFrameDriver::Run(int32_t ticks) {
    for (int32_t i = 0; i < ticks; ++i) {
        Step();
    }
}

}  // namespace Lockstep
