// Profiler sessions fed by the frame-end event, and the event's list under concurrent changes.
#include "framework/diagnostics/profiling/KezProfiler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "framework/diagnostics/profiling/FrameMeasurer.h"

namespace Framework::Diagnostics {
namespace {

// Fills two stages and a fixed pass count; the other stages stay 0, so the total is simply
// overhead plus rendering.
FrameDetails KezFrame(std::int64_t overhead, std::int64_t rendering) {
    FrameDetails d;
    d.overheadDuration = overhead;
    d.renderingDuration = rendering;
    d.physicsPassesCount = 2;
    return d;
}

// Raises the static frame-end event directly, so sessions are fed without a measurer or a running
// engine.
void KezCloseFrame(const FrameDetails& d) { FrameMeasurer::FrameEnd().Raise(d); }

// Without the flag, frames are only summed and the averages stay 0 until Stop works them out; with
// it they are also brought up to date at each frame.
TEST(KezProfilerTest, AveragesAreCurrentEachFrameOnlyWithTheFlagAndFinalAfterStop) {
    for (const bool eachFrame : {false, true}) {
        SCOPED_TRACE(eachFrame);
        const auto session = KezProfiler::Start(eachFrame);
        KezCloseFrame(KezFrame(40000, 60000));   // total 100,000 ticks
        KezCloseFrame(KezFrame(100000, 200000));  // total 300,000 ticks
        EXPECT_FLOAT_EQ(session->totalFrameDurationAvg.Average(), eachFrame ? 200000 : 0);
        session->Stop();
        EXPECT_FLOAT_EQ(session->totalFrameDurationAvg.Average(), 200000);
        // (40000 + 100000) / 2 = 70000, and for the rendering (60000 + 200000) / 2 = 130000.
        EXPECT_FLOAT_EQ(session->overheadDurationAvg.Average(), 70000);
        EXPECT_FLOAT_EQ(session->renderingDurationAvg.Average(), 130000);
        EXPECT_FLOAT_EQ(session->physicsPassesCountAvg.Average(), 2);
        EXPECT_FLOAT_EQ(session->gameLogicDurationAvg.Average(), 0);
        // Taken from the average time, 10,000,000 / 200000 = 50, and not from the mean of the two
        // rates, 100 and 33.3, which would be about 66.7.
        EXPECT_EQ(session->averageFPS(), 50.0f);

        KezCloseFrame(KezFrame(900000, 0));  // after Stop: ignored
        // Stopping a stopped session is allowed and leaves the averages as they were.
        session->Stop();
        EXPECT_FLOAT_EQ(session->totalFrameDurationAvg.Average(), 200000);
        session->Start();  // later frames add to the same sums
        KezCloseFrame(KezFrame(500000, 100000));
        session->Stop();
        // Starting again does not clear the sums: (100000 + 300000 + 600000) / 3.
        EXPECT_FLOAT_EQ(session->totalFrameDurationAvg.Average(), 1000000.0f / 3);
    }
    EXPECT_FALSE(FrameMeasurer::FrameEnd().HasHandlers());  // every session left
}

// With no frames the averages are 0 divided by 0, which is not a number, and the rate derived from
// them is not one either. Callers that print them have to expect this.
TEST(KezProfilerTest, ASessionWithoutFramesIsNotANumberAndADestroyedOneIsNoLongerFed) {
    auto session = KezProfiler::Start(true);
    session->Stop();
    EXPECT_TRUE(std::isnan(session->totalFrameDurationAvg.Average()));
    EXPECT_TRUE(std::isnan(session->endOfFrameDurationAvg.Average()));
    EXPECT_TRUE(std::isnan(session->averageFPS()));
    session->Start();
    session.reset();  // unsubscribes while subscribed
    EXPECT_FALSE(FrameMeasurer::FrameEnd().HasHandlers());
    // Raised once more to show that the event no longer reaches the destroyed session.
    KezCloseFrame(KezFrame(1, 1));
}

// The same race as for the measurer's subscriptions, here on the event alone, with Raise called
// directly in place of frames.
TEST(FrameEndEventTest, ThreadsAddingAndRemovingWhileFramesCloseLoseNoHandlerAndCallNoneTwice) {
    FrameEndEvent event;
    std::atomic<int> kept{0};
    std::atomic<int> others{0};
    const std::uint64_t keptKey = event.Add([&](FrameDetails) { ++kept; });
    constexpr int perThread = 200;
    std::vector<std::uint64_t> leftOver[2];
    std::atomic<int> running{2};
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                // Keys are what a handler is removed by, so each worker keeps the keys of the
                // handlers it leaves in, in a list of its own.
                const std::uint64_t key = event.Add([&](FrameDetails) { ++others; });
                if (i % 2 == 0) event.Remove(key);
                else leftOver[t].push_back(key);
            }
            --running;
        });
    int frames = 0;
    while (running.load() > 0) {  // frames close while the threads change the list
        event.Raise(FrameDetails{});
        ++frames;
    }
    for (std::thread& t : threads) t.join();
    // Calls during the race vary with timing; a single raise after the join gives an exact count.
    others = 0;
    event.Raise(FrameDetails{});
    ++frames;
    EXPECT_EQ(kept.load(), frames);  // once per frame, never skipped, never twice
    EXPECT_EQ(others.load(), 2 * (perThread / 2));  // each thread kept half of its handlers: each called once
    // The handlers refer to locals of this test, and once they are all removed the list must be
    // empty.
    for (const auto& keys : leftOver)
        for (std::uint64_t key : keys) event.Remove(key);
    event.Remove(keptKey);
    EXPECT_FALSE(event.HasHandlers());
}

}  // namespace
}  // namespace Framework::Diagnostics
