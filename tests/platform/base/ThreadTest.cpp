/*
 * Runs the thread pool, thread ids, the monitor and the countdown latch with real threads.
 * Latches, joins and the monitor's own waits set the order of events, so no test relies on
 * sleeping for long enough. Plain variables written by a helper thread are read only after its
 * join or while holding the monitor.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/CountdownLatch.h"
#include "platform/base/Exception.h"
#include "platform/base/Monitor.h"
#include "platform/base/Thread.h"
#include "platform/base/ThreadPool.h"

using namespace Base;

namespace {
constexpr int kPatienceMs = 20000;  // only reached when something is broken
}

TEST(ThreadPoolTest, EightJobsRunAtOnce) {
    CountdownLatch started(8);
    CountdownLatch release(1);
    CountdownLatch finished(8);
    for (int i = 0; i < 8; ++i) {
        ThreadPool::Queue([&] {
            started.CountDown();
            // Every job stays here until the test opens release, so started reaches zero only if
            // eight jobs are running at the same time. With seven workers it would stop at 1 and
            // the wait would time out.
            release.Wait();
            finished.CountDown();
        });
    }
    EXPECT_TRUE(started.WaitFor(kPatienceMs));
    release.CountDown();
    EXPECT_TRUE(finished.WaitFor(kPatienceMs));
    EXPECT_GE(ThreadPool::WorkerCount(), 8);
}

TEST(ThreadPoolTest, AThrowingJobDoesNotStopItsWorker) {
    const int workers = ThreadPool::WorkerCount();
    // The <= queues one throwing job more than there are workers. With 8 workers, 9 jobs throw,
    // and the 8 queued after them must still be run.
    for (int i = 0; i <= workers; ++i) ThreadPool::Queue([] { throw std::runtime_error("job failed on purpose"); });
    CountdownLatch done(workers);
    for (int i = 0; i < workers; ++i) ThreadPool::Queue([&] { done.CountDown(); });
    EXPECT_TRUE(done.WaitFor(kPatienceMs));
}

TEST(ThreadFacts, IdsAndTheMainThread) {
    const int here = CurrentThreadId();
    EXPECT_EQ(CurrentThreadId(), here);
    MainThread::Set();
    EXPECT_TRUE(MainThread::IsCurrent());
    // Both start at values that would fail the checks, so the thread must really have set them.
    int there = 0;
    bool mainThere = true;
    std::thread other([&] {
        there = CurrentThreadId();
        mainThere = MainThread::IsCurrent();
    });
    other.join();
    EXPECT_NE(there, here);
    EXPECT_GT(there, 0);
    EXPECT_FALSE(mainThere);
}

TEST(MonitorTest, IsReentrantAndExclusive) {
    Monitor m;
    m.Enter();
    m.Enter();
    EXPECT_TRUE(m.IsEntered());
    bool otherGotIt = true;
    // The attempt needs another thread, as the owner may enter again and would succeed. Joining in
    // the same statement makes otherGotIt ready to read.
    std::thread([&] { otherGotIt = m.TryEnter(); }).join();
    EXPECT_FALSE(otherGotIt);
    m.Exit();
    std::thread([&] { otherGotIt = m.TryEnter(); }).join();  // still held once
    EXPECT_FALSE(otherGotIt);
    m.Exit();
    EXPECT_FALSE(m.IsEntered());
    std::thread([&] {
        otherGotIt = m.TryEnter();
        // Only the thread that entered can leave, so the helper must exit before it ends.
        if (otherGotIt) m.Exit();
    }).join();
    EXPECT_TRUE(otherGotIt);
}

TEST(MonitorTest, MisuseByANonOwnerIsRefused) {
    Monitor m;
    EXPECT_THROW(m.Exit(), InvalidOperationException);
    EXPECT_THROW(m.Pulse(), InvalidOperationException);
    EXPECT_THROW(m.Wait(), InvalidOperationException);
    {
        MonitorLock lock(m);
        EXPECT_FALSE(m.Wait(1));  // nobody pulses: the time runs out, the lock is held again
        EXPECT_TRUE(m.IsEntered());
    }
    EXPECT_FALSE(m.IsEntered());
}

// Two waiters, the first with the monitor entered twice: a pulse wakes the oldest waiter
// only; PulseAll wakes the rest. Waiting releases every level of the lock, or the pulsing
// thread could never enter.
TEST(MonitorTest, PulseWakesTheOldestWaiterAndPulseAllTheRest) {
    Monitor m;
    int waiting = 0;
    std::vector<std::string> woke;
    auto waiter = [&](const char* name, int depth) {
        for (int i = 0; i < depth; ++i) m.Enter();
        // Counted while holding the monitor, which only Wait lets go of. Whoever sees the new
        // count under the lock therefore knows that this thread is already waiting, so a pulse
        // can't come too early.
        ++waiting;
        m.Wait();
        --waiting;
        woke.emplace_back(name);
        for (int i = 0; i < depth; ++i) m.Exit();
    };
    // Checks the condition under the lock and gives the lock up for a moment between checks, so
    // the waiters can get in. When it returns, this thread is no longer waiting itself and can't
    // take the pulse meant for A.
    auto waitUntil = [&](auto condition) {
        while (true) {
            MonitorLock lock(m);
            if (condition()) return;
            m.Wait(1);
        }
    };
    std::thread a(waiter, "A", 2);
    waitUntil([&] { return waiting == 1; });
    std::thread b(waiter, "B", 1);
    waitUntil([&] { return waiting == 2; });

    {
        MonitorLock lock(m);
        m.Pulse();
    }
    // Joined with the lock released: A has to take the monitor again before its Wait can return.
    a.join();
    {
        MonitorLock lock(m);
        EXPECT_EQ(woke, std::vector<std::string>{"A"});
        EXPECT_EQ(waiting, 1);
        m.PulseAll();
    }
    b.join();
    EXPECT_EQ(woke, (std::vector<std::string>{"A", "B"}));
}

TEST(CountdownLatchTest, OpensAtZeroAndStaysOpen) {
    CountdownLatch latch(2);
    EXPECT_FALSE(latch.WaitFor(0));
    latch.CountDown();
    EXPECT_EQ(latch.Count(), 1);
    std::thread([&] { latch.CountDown(); }).join();
    EXPECT_TRUE(latch.WaitFor(0));
    // One count too many is ignored: the count stays at 0 instead of going to -1, and the Wait
    // below returns at once.
    latch.CountDown();
    EXPECT_EQ(latch.Count(), 0);
    latch.Wait();
}
