#pragma once
// cellblock-debug frames: headless frames under the frame-stage measurer and a profiler
// session, each frame running a set number of fixed steps and one behaviour busy a set number
// of microseconds in its update; prints the last frame's record, the session's averages and
// its frame rate.

#include <cstdint>
#include <ostream>

namespace DebugApp {

struct FramesOptions {
    std::int32_t frames = 60;
    std::int32_t fixedSteps = 1;
    std::int32_t workMicroseconds = 1000;
};

void RunFrames(const FramesOptions& options, std::ostream& out);

}  // namespace DebugApp
