#include "core/util/IntervalTimer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>

namespace IntervalTimerTest {

using Varnok::Core::IntervalTimer;

// A clock read from a script of readings (the last one repeats) and a counted action.
class IntervalTimerFixture : public ::testing::Test {
protected:
    IntervalTimer Make(std::int64_t interval, std::int64_t start) {
        return IntervalTimer([this] { return Read(); }, interval, start, [this] { ++fired; });
    }
    std::int64_t Read() {
        if (readings.size() > 1) {
            const std::int64_t r = readings.front();
            readings.pop_front();
            return r;
        }
        return readings.front();
    }
    void Next(std::initializer_list<std::int64_t> r) { readings.assign(r); }

    std::deque<std::int64_t> readings{0};
    int fired = 0;
};

TEST_F(IntervalTimerFixture, FiresOnceDueAndCountsTheNextIntervalFromAFreshReading) {
    IntervalTimer timer = Make(1000, 0);
    Next({5000});
    timer.Restart();
    Next({5999});
    timer.Update();
    EXPECT_EQ(fired, 0);
    // The update reads 6000 to decide, then 6010 as the start of the next interval.
    Next({6000, 6010});
    timer.Update();
    EXPECT_EQ(fired, 1);
    Next({7009});
    timer.Update();
    EXPECT_EQ(fired, 1);
    Next({7010});
    timer.Update();
    EXPECT_EQ(fired, 2);
    // Many intervals late: one firing.
    Next({20000});
    timer.Update();
    EXPECT_EQ(fired, 3);
}

TEST_F(IntervalTimerFixture, AStoppedTimerFiresOnlyAfterRestart) {
    IntervalTimer timer = Make(1000, 0);
    timer.Stop();
    Next({5000});
    timer.Update();
    EXPECT_EQ(fired, 0);
    timer.Restart();
    timer.Update();
    EXPECT_EQ(fired, 0);
    Next({6000});
    timer.Update();
    EXPECT_EQ(fired, 1);
}

TEST_F(IntervalTimerFixture, TheShortFormStartsAtZeroWithoutAction) {
    // Without an action a firing shows as the second reading that starts the next interval.
    int reads = 0;
    IntervalTimer timer(
        [&] {
            ++reads;
            return Read();
        },
        1000);
    Next({999});
    timer.Update();
    EXPECT_EQ(reads, 1);
    Next({1000});
    timer.Update();
    EXPECT_EQ(reads, 3);
    timer.Update();  // the next interval counts from 1000
    EXPECT_EQ(reads, 4);
}

}  // namespace IntervalTimerTest
