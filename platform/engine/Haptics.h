#pragma once
// The device's haptic feedback. There is no motor: each pulse asked for is counted, and the
// count is read back. Main thread only.

namespace Engine {

class Haptics {
public:
    // One short haptic pulse.
    static void Pulse();
    // The pulses asked for since the last reset.
    static int pulseCount();
    // Sets the count back to 0. Runtime::Reset calls it.
    static void Reset();
};

}  // namespace Engine
