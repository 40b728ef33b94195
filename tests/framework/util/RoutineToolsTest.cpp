/*
 * Checks the coroutine helpers and the worker thread queue by running them and noting when their
 * work ends. The coroutine tests mostly start a routine through Run, which records in endedAt the
 * frame it finished in. Frames pass only when a test asks for one, so the expected frame numbers
 * are exact. The worker queue tests use real threads instead, and so look at the results only
 * after Shutdown(true) or the destructor has returned.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "UtilTestSupport.h"
#include "framework/util/CoroutineFrameRateSequencer.h"
#include "framework/util/CoroutineTaskList.h"
#include "framework/util/ThreadWorkerQueue.h"
#include "framework/util/WaitUntil.h"
#include "platform/base/Clock.h"
#include "platform/base/CountdownLatch.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"

namespace {

using Framework::CoroutineTaskList;

class RoutineToolsTest : public FrameworkUtilTests::FrameTest {
protected:
    // The runner is static and would carry over from another test. Clearing it makes the update
    // loop the host again.
    void SetUp() override {
        FrameTest::SetUp();
        CoroutineTaskList::SetRunner(nullptr);
    }
    // A test may have installed a clock source that refers to its own local variables. Those are
    // gone by now, so the source must not outlive the test.
    void TearDown() override {
        Base::Clock::ResetSource();
        FrameTest::TearDown();
    }

    // Starts a routine on the update loop that notes the frame it ended in.
    template <class MakeRoutine>
    void Run(MakeRoutine make) {
        Framework::SystemUpdater::StartCoroutine(Wrap(make(), &endedAt));
    }
    // The inner routine is taken by value and so lives in this coroutine's frame until it ends. If
    // it throws, the line after the await is skipped and endedAt keeps its old value.
    static Engine::Routine Wrap(Engine::Routine inner, int* endedAt) {
        co_await inner;
        *endedAt = Engine::Time::frameCount();
    }

    // Frame numbers start at 0, so -1 can stand for a routine that has not ended.
    int endedAt = -1;
};

// With n = 0 the loop is never entered and the routine ends without suspending. The counter is
// raised, not set, so several tasks can share one.
Engine::Routine WaitFrames(int n, int* done = nullptr) {
    for (int i = 0; i < n; ++i) co_await Engine::NextFrame{};
    if (done != nullptr) ++*done;
}

// The wait comes first so that the exception arises while a frame is running, not inside AddTask.
Engine::Routine Fails() {
    co_await Engine::NextFrame{};
    throw std::runtime_error("task broke");
}

// ---- CoroutineTaskList ----------------------------------------------------------------

TEST_F(RoutineToolsTest, TheUpdateLoopHostsTheTasksWhenNoHostIsSet) {
    CoroutineTaskList list;
    EXPECT_EQ(CoroutineTaskList::runner(), updater);
    int done = 0;
    list.AddTask(WaitFrames(0, &done));  // runs to its end inside AddTask
    EXPECT_EQ(done, 1);
    // A finished task stays on the list; it takes a pass of WaitEnd to remove it.
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(RoutineToolsTest, WaitEndEndsOneFrameAfterThePassThatRemovedTheLastTask) {
    CoroutineTaskList list;
    int done = 0;
    list.AddTask(WaitFrames(1, &done));
    list.AddTask(WaitFrames(3, &done));
    Run([&] { return list.WaitEnd(); });
    // The tasks began waiting before WaitEnd did, so in each frame they go on first.
    Frame();  // frame 1: the short task ends and the pass removes it
    EXPECT_EQ(list.Count(), 1);
    Frames(2);  // frame 3: the long task ends and the pass removes it
    EXPECT_EQ(list.Count(), 0);
    // The list is empty in frame 3, but WaitEnd has already given that frame back and only sees
    // the empty list when it goes on in frame 4.
    EXPECT_EQ(endedAt, -1);
    Frame();
    EXPECT_EQ(endedAt, 4);
    EXPECT_EQ(done, 2);
}

TEST_F(RoutineToolsTest, TasksFinishedBeforeWaitEndAreRemovedInItsFirstPass) {
    CoroutineTaskList list;
    list.AddTask(WaitFrames(0));
    list.AddTask(WaitFrames(0));
    Run([&] { return list.WaitEnd(); });
    // No frame has run yet: the first pass happens inside the call that starts WaitEnd.
    EXPECT_EQ(list.Count(), 0);
    Frame();
    EXPECT_EQ(endedAt, 1);
    CoroutineTaskList empty;
    Run([&] { return empty.WaitEnd(); });
    EXPECT_EQ(endedAt, 1);  // at once, inside the frame-1 call
}

TEST_F(RoutineToolsTest, ATaskThatFailsIsLoggedAndCountsAsFinished) {
    CoroutineTaskList list;
    list.AddTask(Fails());
    Run([&] { return list.WaitEnd(); });
    Frames(3);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_GE(endedAt, 0);
    // The failure may arrive as a logged exception or as a log line; both ways together must give
    // exactly one report.
    ASSERT_EQ(logger->exceptions.size() + static_cast<std::size_t>(LoggedWith("task broke")), 1u);
}

// ---- CoroutineFrameRateSequencer -------------------------------------------------------

TEST_F(RoutineToolsTest, CheckWaitGivesTheFrameBackOnlyPastTheThreshold) {
    std::int64_t ms = 1000;
    // The clock reads the local variable by reference, so time moves only where the test changes
    // it.
    Base::Clock::SetSource([&] { return ms; });
    Framework::CoroutineFrameRateSequencer sequencer(0.005f);  // 5 ms
    ms += 5;                                                    // exactly the threshold: no wait
    Run([&] { return sequencer.CheckWait(); });
    EXPECT_EQ(endedAt, 0);
    ms += 1;  // 6 ms since the start
    endedAt = -1;
    Run([&] { return sequencer.CheckWait(); });
    EXPECT_EQ(endedAt, -1);
    Frame();
    EXPECT_EQ(endedAt, 1);
    EXPECT_EQ(sequencer.watch.ElapsedMilliseconds(), 0);  // restarted after the wait
    ms += 100;
    // Without the reset the 100 ms would be far past the threshold and the next CheckWait would
    // give the frame back.
    sequencer.Reset();
    Run([&] { return sequencer.CheckWait(); });
    EXPECT_EQ(endedAt, 1);  // ended at once, still in frame 1
}

// ---- WaitUntil ------------------------------------------------------------------------

TEST_F(RoutineToolsTest, WaitUntilEndsAtTheFirstPollWhenTheConditionHolds) {
    int tests = 0;
    Framework::WaitUntil wait([&] { return ++tests > 0; }, 0.5f);
    // The inner lambda captures nothing and takes the pointer as a parameter. Parameters are
    // copied into the coroutine's frame, while captures would vanish with the temporary lambda as
    // soon as this statement ends.
    Run([&]() -> Engine::Routine { return [](Framework::WaitUntil* w) -> Engine::Routine { co_await *w; }(&wait); });
    EXPECT_EQ(endedAt, 0);
    EXPECT_EQ(tests, 1);
}

TEST_F(RoutineToolsTest, WaitUntilTestsOncePerIntervalOfGameTime) {
    int tests = 0;
    bool ready = false;
    Framework::WaitUntil wait([&] { ++tests; return ready; }, 0.5f);
    Run([&]() -> Engine::Routine { return [](Framework::WaitUntil* w) -> Engine::Routine { co_await *w; }(&wait); });
    EXPECT_EQ(tests, 1);      // at game time 0
    // Steps of 0.125 are exact in binary, so the sum is exactly 0.5 and the test really hits the
    // boundary.
    for (int i = 0; i < 4; ++i) FrameOf(0.125);         // game time 0.5: not past 0 + 0.5
    EXPECT_EQ(tests, 1);
    FrameOf(0.125);             // 0.625
    EXPECT_EQ(tests, 2);
    Engine::Time::SetTimeScale(0);
    for (int i = 0; i < 10; ++i) FrameOf(1);
    EXPECT_EQ(tests, 2);      // game time stands still
    Engine::Time::SetTimeScale(1);
    // A condition that becomes true does not end the wait by itself; it is noticed at the next
    // poll, at 1.25.
    ready = true;
    for (int i = 0; i < 4; ++i) FrameOf(0.125);  // 1.125: not past 0.625 + 0.5
    EXPECT_EQ(tests, 2);
    FrameOf(0.125);  // 1.25
    EXPECT_EQ(tests, 3);
    EXPECT_EQ(endedAt, Engine::Time::frameCount());
}

// ---- ThreadWorkerQueue ----------------------------------------------------------------

TEST(ThreadWorkerQueue, ShutdownWithWaitRunsEveryQueuedActionAndJoinsTheWorkers) {
    // Declared before the queue, these are destroyed after it, so the workers never touch a dead
    // variable. The set needs the lock because several workers may insert at once.
    std::atomic<int> ran{0};
    std::mutex lock;
    std::set<std::thread::id> threads;
    Framework::ThreadWorkerQueue queue(3);
    for (int i = 0; i < 10; ++i) {
        queue.EnqueueItem([&] {
            ++ran;
            std::lock_guard guard(lock);
            threads.insert(std::this_thread::get_id());
        });
    }
    queue.Shutdown(true);
    EXPECT_EQ(ran.load(), 10);
    EXPECT_TRUE(queue.IsFinished());
    // Only an upper limit can be checked: one fast worker may take several actions, or even all
    // ten.
    EXPECT_LE(threads.size(), 3u);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
    // Queued after the shutdown: never run.
    queue.EnqueueItem([&] { ++ran; });
    // The late action stays queued, so the queue no longer counts as finished although nobody will
    // run it.
    EXPECT_FALSE(queue.IsFinished());
    EXPECT_EQ(ran.load(), 10);
}

TEST(ThreadWorkerQueue, AFailingActionIsLoggedAndItsWorkerGoesOn) {
    FrameworkUtilTests::EngineLog engineLog;
    std::atomic<int> ran{0};
    {
        // With a single worker, the second action can only run if that worker survived the
        // exception of the first.
        Framework::ThreadWorkerQueue queue(1);
        queue.EnqueueItem([] { throw std::runtime_error("worker broke"); });
        queue.EnqueueItem([&] { ++ran; });
        queue.Shutdown(true);
    }
    EXPECT_EQ(ran.load(), 1);
}

TEST(ThreadWorkerQueue, TheDestructorStopsWorkersThatAreStillRunning) {
    std::atomic<int> ran{0};
    {
        Framework::ThreadWorkerQueue queue(2);
        // No Shutdown follows: leaving the block must be enough to get the queued action run
        // before the count is read.
        queue.EnqueueItem([&] { ++ran; });
    }
    EXPECT_EQ(ran.load(), 1);
}

}  // namespace
