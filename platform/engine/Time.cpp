/*
 * Answers each query from the shared State().clocks and caches nothing here; the two setters are
 * the writes. Inside a fixed step, deltaTime and time switch to the fixed values, while the
 * unscaled ones stay those of the frame. The real-time pair asks the clock itself, so its answer
 * can move within a frame.
 */
#include "platform/engine/Time.h"

#include <cmath>

#include "platform/base/Exception.h"
#include "platform/engine/internal/State.h"

namespace Engine {

using Internal::State;

int Time::frameCount() { return State().clocks.frameCount; }
float Time::deltaTime() {
    const Internal::Clocks& clocks = State().clocks;
    // With a time scale of 0.5 and a 0.04 s frame this gives 0.02 between fixed steps, and
    // fixedDeltaTime inside one.
    return static_cast<float>(clocks.inFixedStep ? clocks.fixedDeltaTime : clocks.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(State().clocks.unscaledDeltaTime); }
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() {
    const Internal::Clocks& clocks = State().clocks;
    return clocks.inFixedStep ? clocks.fixedTime : clocks.time;
}
float Time::timeSinceLevelLoad() {
    const Internal::Clocks& clocks = State().clocks;
    return static_cast<float>(clocks.time - clocks.levelLoadTime);
}
float Time::unscaledTime() { return static_cast<float>(State().clocks.unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }

double Time::realtimeSinceStartupAsDouble() {
    Internal::Clocks& clocks = State().clocks;
    return clocks.clock->Now() - clocks.startNow;
}

float Time::timeScale() { return State().clocks.timeScale; }

void Time::SetTimeScale(float value) {
    // The finite test is needed as well as the comparison: NaN < 0 is false, so NaN would pass.
    if (!std::isfinite(value) || value < 0)
        throw Base::ArgumentOutOfRangeException("value", "Time scale must be 0 or more.");
    State().clocks.timeScale = value;
}

float Time::fixedDeltaTime() { return static_cast<float>(State().clocks.fixedDeltaTime); }

void Time::SetFixedDeltaTime(float value) {
    // Unlike the time scale, 0 is refused here too.
    if (!std::isfinite(value) || value <= 0)
        throw Base::ArgumentOutOfRangeException("value", "Fixed time step must be more than 0.");
    State().clocks.fixedDeltaTime = value;
}

float Time::fixedTime() { return static_cast<float>(State().clocks.fixedTime); }
bool Time::inFixedTimeStep() { return State().clocks.inFixedStep; }

}  // namespace Engine
