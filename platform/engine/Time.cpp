#include "platform/engine/Time.h"

#include <cmath>

#include "platform/base/Exception.h"
#include "platform/engine/internal/State.h"

namespace Engine {

using Internal::State;

int Time::frameCount() { return State().clocks.frameCount; }
float Time::deltaTime() { return static_cast<float>(State().clocks.deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(State().clocks.unscaledDeltaTime); }
float Time::time() { return static_cast<float>(State().clocks.time); }
double Time::timeAsDouble() { return State().clocks.time; }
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
    if (!std::isfinite(value) || value < 0)
        throw Base::ArgumentOutOfRangeException("value", "Time scale must be 0 or more.");
    State().clocks.timeScale = value;
}

}  // namespace Engine
