#pragma once
// One frame's stage durations, in stopwatch ticks of 100 ns, copied by value wherever it goes.
// Physics and game logic hold their sub-stages; the total adds only the five stages.

#include <cstdint>
#include <string>

namespace Framework::Diagnostics {

struct FrameDetails {
    std::int64_t overheadDuration = 0;
    std::int32_t physicsPassesCount = 0;
    std::int64_t physicsDuration = 0;
    std::int64_t fixedUpdateDuration = 0;
    std::int64_t internalPhysicsDuration = 0;
    std::int64_t waitForFixedUpdateDuration = 0;
    std::int64_t gameLogicDuration = 0;
    std::int64_t updateDuration = 0;
    std::int64_t internalAnimationDuration = 0;
    std::int64_t lateUpdateDuration = 0;
    std::int64_t renderingDuration = 0;
    std::int64_t endOfFrameDuration = 0;

    // Overhead, physics, game logic, rendering and end of frame.
    std::int64_t totalFrameTime() const;
    // 1000 / the total in milliseconds (single precision).
    float frameFps() const;
    // The ticks in milliseconds with one decimal, rounded, in the current culture ("16.7").
    static std::string TicksToMSFormat(std::int64_t ticks);
    // Fourteen lines: the total, the pass count, then each stage and sub-stage in milliseconds.
    std::string ToString() const;

private:
    static float TicksToMS(std::int64_t ticks);
};

}  // namespace Framework::Diagnostics
