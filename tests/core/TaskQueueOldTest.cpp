/*
 * Checks the older task queue in its synchronous, worker-thread and coroutine forms through a
 * journal that tasks write as they run. Synchronous cases assert straight after a call, because
 * the work is nested in it; the other forms need frames to be driven before their results can be
 * read. Tasks capture the fixture or test locals, so both have to stay alive until the work has
 * ended.
 */
#include "core/TaskQueueOld.h"

#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "UpdateLoopFixture.h"
#include "core/CoroutineTask.h"
#include "core/SimpleTask.h"
#include "platform/base/Exception.h"
#include "platform/base/Thread.h"
#include "platform/engine/Waits.h"

namespace UpdateLoopTests {
namespace {

using Framework::Action;
using Framework::CoroutineTask;
using Framework::ITask;
using Framework::SimpleTask;
using Framework::TaskQueueMode;
using Framework::TaskQueueOld;
using Framework::TaskQueueState;
using Framework::TaskQueueType;

class TaskQueueOldTest : public UpdateLoopTest {
protected:
    // Worker threads may still be inside a task that calls Note on this fixture, so the thread
    // count must reach zero before the base teardown and the destruction of the journal.
    void TearDown() override {
        while (Loom::numThreads() != 0) std::this_thread::yield();
        UpdateLoopTest::TearDown();
    }
    std::shared_ptr<SimpleTask> Instant(const std::string& name) {
        return std::make_shared<SimpleTask>(name, [this, name] { Note(name); });
    }
    // Called from worker threads in the async test, hence the lock.
    void Note(const std::string& what) {
        std::lock_guard guard(_lock);
        journal.push_back(what);
    }
    // Returns a copy made under the lock, so the caller can compare it while workers go on
    // writing.
    std::vector<std::string> Journal() {
        std::lock_guard guard(_lock);
        return journal;
    }
    // Runs frames until `done` holds (the work runs on worker threads meanwhile).
    template <class Done>
    void FramesUntil(Done done) {
        // The bound turns a queue that never ends into a failed assertion instead of a hang. The
        // condition is evaluated again after the loop, so it must stay true once it has become
        // true.
        for (int i = 0; i < 100000 && !done(); ++i) {
            Frame();
            std::this_thread::yield();
        }
        ASSERT_TRUE(done());
    }

    std::mutex _lock;
    std::vector<std::string> journal;
};

TEST_F(TaskQueueOldTest, ASyncQueueRunsItsTasksNestedInsideStart) {
    // The 42 comes back as the callback's argument, and the final true makes the queue keep its
    // processed tasks.
    TaskQueueOld queue(TaskQueueMode::Finite, TaskQueueType::Sync, std::any(42), true);
    auto a = Instant("a"), b = Instant("b"), c = Instant("c");
    queue.Enqueue(a).Enqueue(b).Enqueue(c);
    int data = 0;
    queue.SetCallback([&](const std::any& d) { data = std::any_cast<int>(d); });
    queue.Start();
    // Read without the lock: the tasks ran on this thread, inside Start.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(data, 42);
    EXPECT_EQ(queue.Queue()->State(), TaskQueueState::Finished);
    EXPECT_EQ(queue.ProcessedTasks(), (std::vector<std::shared_ptr<ITask>>{a, b, c}));
}

TEST_F(TaskQueueOldTest, TasksAreKeptOnlyWhenAsked) {
    TaskQueueOld queue;
    queue.Enqueue(Instant("a"));
    queue.Start();
    EXPECT_TRUE(queue.ProcessedTasks().empty());
}

TEST_F(TaskQueueOldTest, AStartedFiniteQueueRefusesTasks) {
    TaskQueueOld queue;
    Action finish;
    // The task stores its completion action instead of calling it, so the queue is still busy when
    // the next Enqueue comes.
    queue.Enqueue(std::make_shared<SimpleTask>([&](Action done) { finish = std::move(done); }));
    queue.Start();
    try {
        queue.Enqueue(Instant("late"));
        FAIL() << "no error";
    } catch (const Base::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Failed to add task when queue use Finite mode and has been started");
    }
    try {
        // A fresh queue that was not started, so the refusal tested above cannot be what throws
        // here.
        TaskQueueOld other;
        other.Enqueue(nullptr);
        FAIL() << "no error";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "task");
    }
    // Completing the single pending task moves the queue to Finished within this call.
    finish();
    EXPECT_EQ(queue.Queue()->State(), TaskQueueState::Finished);
}

TEST_F(TaskQueueOldTest, AContinuousQueueStartsByItselfAndWaitsWhenEmpty) {
    TaskQueueOld queue(TaskQueueMode::Continuous);
    int callbacks = 0;
    queue.SetCallback([&] { ++callbacks; });
    Action finish;
    // No Start call is needed: the first task runs inside Enqueue and holds the queue in
    // Processing until its action is called.
    queue.Enqueue(std::make_shared<SimpleTask>([&](Action done) {
        Note("first");
        finish = std::move(done);
    }));
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
    EXPECT_EQ(queue.Queue()->State(), TaskQueueState::Processing);
    // With nothing left to run, the queue goes back to Waiting rather than Finished, which is why
    // it can still take the second task.
    finish();
    EXPECT_EQ(queue.Queue()->State(), TaskQueueState::Waiting);
    queue.Enqueue(Instant("second"));
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(queue.Queue()->State(), TaskQueueState::Waiting);
    EXPECT_EQ(callbacks, 0);  // only Finite queues call back
}

TEST_F(TaskQueueOldTest, ADelayedCoroutineTypeIsRefused) {
    try {
        // The constructor itself throws, so the type is refused before a task can be added.
        TaskQueueOld queue(TaskQueueMode::Finite, TaskQueueType::DelayedCoroutine);
        FAIL() << "no error";
    } catch (const Base::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Invalid type provided");
    }
}

// The tasks start on worker threads, the callback comes on the main thread; a task whose
// Start fails on its worker is logged and the queue goes on.
TEST_F(TaskQueueOldTest, AnAsyncQueueRunsOnWorkersAndGoesOnPastAFailure) {
    TaskQueueOld queue(TaskQueueMode::Finite, TaskQueueType::Async);
    std::atomic<int> onMain{0};
    auto worker = [&](const std::string& name) {
        return std::make_shared<SimpleTask>(name, [&, name] {
            // Counts runs on the main thread; the test expects none.
            if (Base::MainThread::IsCurrent()) ++onMain;
            Note(name);
        });
    };
    queue.Enqueue(worker("a"));
    queue.Enqueue(std::make_shared<SimpleTask>([] { throw std::runtime_error("task boom"); }));
    queue.Enqueue(worker("c"));
    std::atomic<bool> calledBack{false};
    bool callbackOnMain = false;
    queue.SetCallback([&] {
        callbackOnMain = Base::MainThread::IsCurrent();
        calledBack = true;
    });
    queue.Start();
    // Frames have to keep running here, since the callback is delivered on the main thread.
    FramesUntil([&] { return calledBack.load(); });
    // The failed task leaves no entry, and c after a shows that the queue continued in order.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(onMain.load(), 0);
    EXPECT_TRUE(callbackOnMain);
    EXPECT_EQ(LoggedWith("[Loom]"), 1);
    EXPECT_EQ(LoggedWith("task boom"), 1);
    EXPECT_EQ(queue.Queue()->State(), TaskQueueState::Finished);
}

// A routine task runs nested in the queue's routine on the Loom, without its Start; another
// task is started by a routine on the update loop, from the main-thread queue.
TEST_F(TaskQueueOldTest, ACoroutineQueueRunsRoutineTasksNestedAndOthersOnTheUpdateLoop) {
    TaskQueueOld queue(TaskQueueMode::Finite, TaskQueueType::Coroutine);
    auto routine = std::make_shared<CoroutineTask>([this]() -> Engine::Routine {
        Note("routine step 1@" + Now());
        co_await Engine::NextFrame{};
        Note("routine step 2@" + Now());
    });
    queue.Enqueue(routine);
    queue.Enqueue(std::make_shared<SimpleTask>([this] { Note("simple@" + Now()); }));
    queue.SetCallback([this] { Note("callback@" + Now()); });
    queue.Start();
    // The routine's first step is stamped before frame 1, yet the state is still Waiting because
    // the queue bypassed the task's Start.
    EXPECT_EQ(routine->State(), TaskQueueState::Waiting);
    Frames(4);
    EXPECT_TRUE(routine->IsFinished());
    // Each hand-over costs a frame: step 1 runs before any frame, NextFrame resumes step 2 in
    // frame 1, the simple task runs in frame 2 and the callback in frame 3.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"routine step 1@F0 end", "routine step 2@F1", "simple@F2",
                                                   "callback@F3"}));
}

}  // namespace
}  // namespace UpdateLoopTests
