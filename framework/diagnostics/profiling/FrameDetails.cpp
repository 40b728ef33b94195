/*
 * Turns one frame's tick counts into a total, a rate and a text report. The rate and the report's
 * first figure rest on the same total, and all times pass through one conversion to milliseconds.
 */
#include "framework/diagnostics/profiling/FrameDetails.h"

#include "platform/base/Format.h"

namespace Framework::Diagnostics {

std::int64_t FrameDetails::totalFrameTime() const {
    // Sub-stages such as fixedUpdateDuration are left out, as adding them would count their time
    // twice.
    return overheadDuration + physicsDuration + gameLogicDuration + renderingDuration + endOfFrameDuration;
}

// A total of 200,000 ticks is 20 ms and gives 50; a total of 0 gives infinity.
float FrameDetails::frameFps() const { return 1000.0f / TicksToMS(totalFrameTime()); }

// Divides in double and narrows afterwards, since a float holds whole ticks exactly only up to
// 16,777,216, about 1.7 seconds.
float FrameDetails::TicksToMS(std::int64_t ticks) { return static_cast<float>(static_cast<double>(ticks) / 10000.0); }

std::string FrameDetails::TicksToMSFormat(std::int64_t ticks) { return Base::Format("{0:F1}", {TicksToMS(ticks)}); }

std::string FrameDetails::ToString() const {
    std::string text = "Frame details:\n";
    const auto ms = [&text](const char* label, std::int64_t ticks) {
        text += label;
        text += TicksToMSFormat(ticks);
        text += " ms\n";
    };
    ms("duration: ", totalFrameTime());
    text += "Physics update count: " + std::to_string(physicsPassesCount) + "\n";
    ms(" > Overhead: ", overheadDuration);
    ms(" > Physics: ", physicsDuration);
    ms("   > FixedUpdate: ", fixedUpdateDuration);
    ms("   > InternalPhysics: ", internalPhysicsDuration);
    ms("   > WaitForFixedUpdate: ", waitForFixedUpdateDuration);
    ms(" > GameLogc: ", gameLogicDuration);
    ms("   > UpdateDuration: ", updateDuration);
    ms("   > InternalAnimation: ", internalAnimationDuration);
    ms("   > LateUpdate: ", lateUpdateDuration);
    ms(" > Rendering: ", renderingDuration);
    ms(" > EndOfFrame: ", endOfFrameDuration);
    return text;
}

}  // namespace Framework::Diagnostics
