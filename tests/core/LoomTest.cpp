/*
 * Tests a main-thread action queue and a pool of background jobs with a limited number of slots.
 * Actions queued from any thread wait until a frame runs them on the main thread, at once or after
 * a delay in game time; jobs run on workers and occupy a slot until they end. The tests step
 * frames by hand and use latches to fix the order between threads, so nothing depends on sleeping.
 * Slot count and limit are static and shared by all tests.
 */
#include "core/Loom.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "UpdateLoopFixture.h"
#include "platform/base/CountdownLatch.h"
#include "platform/base/Thread.h"
#include "platform/engine/Waits.h"

namespace UpdateLoopTests {
namespace {

class LoomTest : public UpdateLoopTest {
protected:
    void TearDown() override {
        // No job of this test may still hold a slot when the next one begins.
        while (Loom::numThreads() != 0) std::this_thread::yield();
        // One test lowers the limit to 1, so it is put back once every slot is free.
        Loom::maxThreads = 8;
        UpdateLoopTest::TearDown();
    }
    // Kept in the fixture rather than in the test bodies, so it is still alive for anything that
    // runs during tear-down.
    std::vector<std::string> journal;
};

TEST_F(LoomTest, CurrentMakesOneSurvivingObjectNamedLoom) {
    Loom* loom = Loom::Current();
    ASSERT_NE(loom, nullptr);
    EXPECT_EQ(loom->gameObject()->name(), "Loom");
    EXPECT_TRUE(loom->gameObject()->survivesSceneChanges());
    EXPECT_EQ(Loom::Current(), loom);
}

TEST_F(LoomTest, AnActionQueuedFromAWorkerRunsOnTheMainThreadInTheNextFrame) {
    Loom::QueueOnMainThread([&] { journal.push_back("queued first@" + Now()); });
    Base::CountdownLatch queued(1);
    std::atomic<bool> onMain{false};
    Loom::RunAsync([&] {
        Loom::QueueOnMainThread([&] {
            onMain = Base::MainThread::IsCurrent();
            journal.push_back("from worker@" + Now());
        });
        queued.CountDown();
    });
    // Without this wait the frame could run before the worker has queued its action.
    queued.Wait();
    EXPECT_TRUE(journal.empty());
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"queued first@F1", "from worker@F1"}));
    EXPECT_TRUE(onMain);
}

TEST_F(LoomTest, WhatARunningActionQueuesRunsOneFrameLater) {
    Loom::QueueOnMainThread([&] {
        journal.push_back("outer@" + Now());
        // Actions queued during a frame are left for the following one, so an action that queues
        // itself again cannot hold up the current frame.
        Loom::QueueOnMainThread([&] { journal.push_back("inner@" + Now()); });
    });
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"outer@F1", "inner@F2"}));
}

TEST_F(LoomTest, AFailingActionIsLoggedUnderItsCategoryAndTheOthersStillRun) {
    Loom::QueueOnMainThread([] { throw std::runtime_error("save boom"); }, 0, "Saves");
    Loom::QueueOnMainThread([] { throw std::runtime_error("plain boom"); });
    Loom::QueueOnMainThread([&] { journal.push_back("after@" + Now()); });
    // A frame advances game time by 0.25, so a delay of 0.1 is already over in the first frame.
    // This covers the failure handling of delayed actions too.
    Loom::QueueOnMainThread([] { throw std::runtime_error("late boom"); }, 0.1f);
    Loom::QueueOnMainThread([&] { journal.push_back("late@" + Now()); }, 0.1f);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"after@F1", "late@F1"}));
    EXPECT_EQ(LoggedWith("[Saves]"), 1);
    // "plain boom" and "late boom" were queued without a category and fall under "Loom".
    EXPECT_EQ(LoggedWith("[Loom]"), 2);
    EXPECT_EQ(LoggedWith("QueueOnMainThread"), 3);
    for (const char* text : {"save boom", "plain boom", "late boom"}) EXPECT_EQ(LoggedWith(text), 1) << text;
}

TEST_F(LoomTest, ADelayedActionRunsInTheFirstFrameItsGameTimeIsReached) {
    Frame();  // game time 0.25
    // Queued at 0.25 with a delay of 2.0, the action is due at 2.25. Seven more frames reach only
    // 2.0; the ninth frame overall reaches 2.25.
    Loom::QueueOnMainThread([&] { journal.push_back(Now()); }, 2.0f);
    Frames(7);  // up to 2.0
    EXPECT_TRUE(journal.empty());
    Frame();  // 2.25
    EXPECT_EQ(journal, (std::vector<std::string>{"F9"}));
}

// With one slot, the second job can only be handed over once the failing first one has
// freed its slot, and its failure has been logged by then.
TEST_F(LoomTest, AFailingJobIsLoggedAndFreesItsSlot) {
    Loom::maxThreads = 1;
    Loom::RunAsync([] { throw std::runtime_error("job boom"); }, "Scripts");
    Base::CountdownLatch ran(1);
    Loom::RunAsync([&] { ran.CountDown(); });
    ran.Wait();
    EXPECT_EQ(LoggedWith("[Scripts]"), 1);
    EXPECT_EQ(LoggedWith("job boom"), 1);
}

TEST_F(LoomTest, ANinthJobWaitsUntilOneOfEightRunningJobsEnds) {
    ASSERT_EQ(Loom::maxThreads.load(), 8);
    std::vector<std::unique_ptr<Base::CountdownLatch>> gates;
    for (int i = 0; i < 8; ++i) gates.push_back(std::make_unique<Base::CountdownLatch>(1));
    Base::CountdownLatch started(8);
    Base::CountdownLatch allDone(9);
    std::atomic<int> ended{0};
    for (int i = 0; i < 8; ++i)
        Loom::RunAsync([&, i] {
            started.CountDown();
            gates[static_cast<std::size_t>(i)]->Wait();
            // Counted before the job returns and so before its slot is freed, which is what lets
            // the ninth job see at least 1.
            ++ended;
            allDone.CountDown();
        });
    started.Wait();
    EXPECT_EQ(Loom::numThreads(), 8);

    std::atomic<int> endedWhenNinthRan{-1};
    Base::CountdownLatch ninthReturned(1);
    // RunAsync blocks its caller while every slot is taken. Called from the test's own thread, it
    // would never get to opening a gate.
    std::thread caller([&] {
        Loom::RunAsync([&] {
            endedWhenNinthRan = ended.load();
            allDone.CountDown();
        });
        ninthReturned.CountDown();
    });
    EXPECT_EQ(ninthReturned.Count(), 1);  // every slot is taken
    gates[3]->CountDown();
    ninthReturned.Wait();
    for (auto& gate : gates) gate->CountDown();
    // The jobs use latches and counters of this test by reference, so all nine must be past them
    // before the body returns.
    allDone.Wait();
    caller.join();
    // More than 1 is possible, because the remaining gates open as soon as the ninth job is handed
    // over, perhaps before it runs.
    EXPECT_GE(endedWhenNinthRan.load(), 1);
}

TEST_F(LoomTest, TheLoomHostsRoutines) {
    // The journal is passed as a parameter and not captured: the lambda object is gone after this
    // statement, while a coroutine keeps its parameters in its own frame.
    Loom::Current()->StartCoroutine([](std::vector<std::string>& j) -> Engine::Routine {
        co_await Engine::NextFrame{};
        j.push_back("resumed@" + Now());
    }(journal));
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"resumed@F1"}));
}

}  // namespace
}  // namespace UpdateLoopTests
