#pragma once
// A frame driver for tests and tools: while installed, the stopwatch tick source (Base::Stopwatch)
// reads the driver's own tick count, and each frame phase the runtime reports (FramePhase)
// moves that count on by the ticks set for the phase, so stage timings come out exactly as
// scripted. Main thread for the settings; the count is read atomically from any thread.

#include <cstdint>

#include "platform/engine/Runtime.h"

namespace Engine {

class FrameDriver {
public:
    // Installs the tick source and the phase hook; the count starts again at 0 and every
    // phase's ticks at 0.
    static void Install();
    // Puts back the steady clock and removes the phase hook.
    static void Uninstall();
    static void SetPhaseTicks(FramePhase phase, std::int64_t ticks);
    // Moves the count on (for work the phases do not cover).
    static void Advance(std::int64_t ticks);
    static std::int64_t Now();
};

}  // namespace Engine
