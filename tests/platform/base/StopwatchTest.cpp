#include "platform/base/Stopwatch.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

std::int64_t stopwatchNow = 0;  // the ticks the test's source reports

class StopwatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        stopwatchNow = 1000;
        Stopwatch::SetTickSource([] { return stopwatchNow; });
    }
    void TearDown() override { Stopwatch::SetTickSource(nullptr); }
};

TEST_F(StopwatchTest, RunningStretchesAddUpAndResetOrRestartStartFromZero) {
    Stopwatch watch;
    EXPECT_EQ(watch.ElapsedTicks(), 0);
    watch.Start();
    stopwatchNow += 25000;
    EXPECT_EQ(watch.ElapsedTicks(), 25000);  // read while running
    EXPECT_EQ(watch.ElapsedMilliseconds(), 2);
    watch.Stop();
    stopwatchNow += 7;  // stopped: not counted
    watch.Stop();
    watch.Start();
    watch.Start();  // already running: the stretch goes on
    stopwatchNow += 5000;
    watch.Stop();
    EXPECT_EQ(watch.ElapsedTicks(), 30000);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 3);
    watch.Restart();
    stopwatchNow += 9;
    EXPECT_EQ(watch.ElapsedTicks(), 9);
    EXPECT_TRUE(watch.IsRunning());
    watch.Reset();
    EXPECT_FALSE(watch.IsRunning());
    EXPECT_EQ(watch.ElapsedTicks(), 0);
    const Stopwatch started = Stopwatch::StartNew();
    stopwatchNow += 3;
    EXPECT_EQ(started.ElapsedTicks(), 3);
}

TEST(StopwatchClockTest, TheSteadyClockNeverGoesBack) {
    const std::int64_t a = Stopwatch::GetTimestamp();
    const std::int64_t b = Stopwatch::GetTimestamp();
    EXPECT_GE(b, a);
}

}  // namespace
}  // namespace Base
