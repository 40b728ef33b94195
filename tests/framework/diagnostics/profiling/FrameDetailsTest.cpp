/*
 * Checks the arithmetic and the text of a frame record, using a sample whose stage lengths are set
 * by hand. Durations are ticks of 100 ns, so 10,000 make a millisecond and 10,000,000 a second;
 * the total, the rate and the printed text are all derived from them.
 */
#include "framework/diagnostics/profiling/FrameDetails.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Framework::Diagnostics {
namespace {

// One fixed step; overhead 2 ms, physics 3 ms (1 + 1.5 + 0.5), game logic 6 ms (4 + 0.5 +
// 1.5), rendering 5 ms, end of frame 0.6667 ms.
FrameDetails FrameDetailsSample() {
    FrameDetails d;
    d.overheadDuration = 20000;
    d.physicsPassesCount = 1;
    // Set to the sum of its three sub-stages, 10000 + 15000 + 5000, because the total counts this
    // field and not the parts.
    d.physicsDuration = 30000;
    d.fixedUpdateDuration = 10000;
    d.internalPhysicsDuration = 15000;
    d.waitForFixedUpdateDuration = 5000;
    d.gameLogicDuration = 60000;
    d.updateDuration = 40000;
    d.internalAnimationDuration = 5000;
    d.lateUpdateDuration = 15000;
    d.renderingDuration = 50000;
    d.endOfFrameDuration = 6667;
    return d;
}

TEST(FrameDetailsTest, TheTotalAddsTheFiveStagesAndTheTextShowsEveryStageInMilliseconds) {
    const FrameDetails d = FrameDetailsSample();
    // 20000 + 30000 + 60000 + 50000 + 6667; the rate is then 10,000,000 / 166667, just under 60.
    EXPECT_EQ(d.totalFrameTime(), 166667);
    EXPECT_NEAR(d.frameFps(), 59.9999f, 0.0001f);
    EXPECT_EQ(d.ToString(),
              "Frame details:\n"
              "duration: 16.7 ms\n"
              "Physics update count: 1\n"
              " > Overhead: 2.0 ms\n"
              " > Physics: 3.0 ms\n"
              "   > FixedUpdate: 1.0 ms\n"
              "   > InternalPhysics: 1.5 ms\n"
              "   > WaitForFixedUpdate: 0.5 ms\n"
              " > GameLogc: 6.0 ms\n"
              "   > UpdateDuration: 4.0 ms\n"
              "   > InternalAnimation: 0.5 ms\n"
              "   > LateUpdate: 1.5 ms\n"
              " > Rendering: 5.0 ms\n"
              " > EndOfFrame: 0.7 ms\n");
}

// 1250 ticks are 0.125 ms and give 0.1, while -1500 ticks are -0.15 ms, an exact half at one
// decimal, and go outwards to -0.2.
TEST(FrameDetailsTest, MillisecondsHaveOneDecimalRoundedHalfAwayFromZero) {
    const struct {
        std::int64_t ticks;
        const char* text;
    } cases[] = {{0, "0.0"}, {4999, "0.5"}, {250, "0.0"}, {1250, "0.1"}, {-1500, "-0.2"}, {123456789, "12345.7"}};
    for (const auto& c : cases) EXPECT_EQ(FrameDetails::TicksToMSFormat(c.ticks), c.text) << c.ticks;
    EXPECT_TRUE(std::isinf(FrameDetails{}.frameFps()));  // a frame that took no time
}

}  // namespace
}  // namespace Framework::Diagnostics
