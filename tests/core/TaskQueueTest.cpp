/*
 * Pins down in which frame, and in which part of it, task queues and parallel lists start tasks
 * and raise their events. Tasks and event handlers append lines stamped with Now() to one journal,
 * which is then compared whole or in part. A stamp such as F1 means during the updates of frame 1,
 * while F1 end covers the end of that frame and the time until the next one; F0 end is before the
 * first frame. Handlers are attached before Start, because a synchronous queue raises its events
 * inside that call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UpdateLoopFixture.h"
#include "core/Action.h"
#include "core/CoroutineTask.h"
#include "core/ParallelTaskList.h"
#include "core/SimpleTask.h"
#include "core/TaskQueue.h"
#include "platform/base/Exception.h"
#include "platform/engine/Waits.h"

namespace UpdateLoopTests {
namespace {

using Framework::Action;
using Framework::CoroutineTask;
using Framework::ITask;
using Framework::ParallelTaskList;
using Framework::SimpleTask;
using Framework::TaskQueue;
using Framework::TaskQueueState;
using Framework::TaskQueueType;

// A journal of what the queue and its tasks did, and when.
class TaskQueueTest : public UpdateLoopTest {
protected:
    // A task that notes its start and finishes inside it.
    std::shared_ptr<SimpleTask> Instant(const std::string& name) {
        return std::make_shared<SimpleTask>(name, [this, name] { journal.push_back(name + " start@" + Now()); });
    }
    // A task that finishes when `done` is called.
    std::shared_ptr<SimpleTask> Later(const std::string& name, Action& done) {
        // The task is created without a name, so event handlers see none although the journal line
        // shows one. The completion action is written through a reference, so the caller's
        // variable must outlive the task's start and is empty until then.
        return std::make_shared<SimpleTask>([this, name, &done](Action onComplete) {
            journal.push_back(name + " start@" + Now());
            done = std::move(onComplete);
        });
    }
    void Watch(TaskQueue& queue) {
        queue.Finished().Add([this] { journal.push_back("Finished@" + Now()); });
        queue.onQueueEnd().Add([this] { journal.push_back("onQueueEnd@" + Now()); });
        // An unnamed task, such as one made by Later, would appear as "?".
        queue.onTaskEnd().Add([this](ITask& t) { journal.push_back("onTaskEnd " + t.Name().value_or("?")); });
    }
    // Starts the queue during the next frame's updates.
    void StartInNextFrame(TaskQueue& queue) {
        // Starting from an update hook gives the first step the stamp F1 instead of F0 end, which
        // separates a start during updates from one at the end of the frame. The hook removes
        // itself, so the queue is started once.
        probe->onUpdate = [&queue, this] {
            // Moved out before it is cleared: this closure stays alive until it returns.
            const std::function<void()> self = std::move(probe->onUpdate);
            probe->onUpdate = nullptr;
            queue.Start();
        };
    }

    std::vector<std::string> journal;
};

TEST_F(TaskQueueTest, AHookThatClearsItselfKeepsItsCapturesUntilItReturns) {
    std::string seen;
    // A string of 64 characters is too long for the usual in-object buffer, so the capture owns
    // heap memory. Reading it after the hook is cleared checks that the closure has not been
    // destroyed yet.
    probe->onUpdate = [this, &seen, text = std::string(64, 'x')] {
        probe->onUpdate = nullptr;
        seen = text;
    };
    Frame();
    EXPECT_EQ(seen, std::string(64, 'x'));
    EXPECT_FALSE(probe->onUpdate);
}

TEST_F(TaskQueueTest, StartingAnEmptyQueueRaisesOnlyOnQueueEnd) {
    TaskQueue queue(TaskQueueType::Coroutine);
    Watch(queue);
    queue.Start();
    Frames(3);
    // An empty queue does not count as finished: there is no Finished event, the state stays
    // Waiting and the progress stays 0.
    EXPECT_EQ(journal, (std::vector<std::string>{"onQueueEnd@F0 end"}));
    EXPECT_EQ(queue.State(), TaskQueueState::Waiting);
    EXPECT_EQ(queue.Progress(), 0.0f);
}

TEST_F(TaskQueueTest, ACoroutineQueueStartsOneTaskPerFrame) {
    TaskQueue queue(TaskQueueType::Coroutine);
    for (const char* name : {"a", "b", "c"}) queue.Enqueue(Instant(name));
    Watch(queue);
    StartInNextFrame(queue);
    Frames(6);
    // Start runs a at once, during the updates of frame 1. The queue then moves on at frame ends:
    // b in the same frame, c in the next. Finished follows two frames after c started, and
    // onQueueEnd one frame later.
    EXPECT_EQ(journal, (std::vector<std::string>{"a start@F1", "onTaskEnd a", "b start@F1 end", "onTaskEnd b",
                                                 "c start@F2 end", "onTaskEnd c", "Finished@F4 end",
                                                 "onQueueEnd@F5 end"}));
    EXPECT_TRUE(queue.IsFinished());
}

// The start-up sequence's timing.
TEST_F(TaskQueueTest, ADelayedCoroutineQueueStartsItsTaskAtTheEndOfTheFrame) {
    TaskQueue queue(TaskQueueType::DelayedCoroutine);
    queue.Enqueue(Instant("a"));
    Watch(queue);
    StartInNextFrame(queue);
    Frames(5);
    // Start is called during the updates of frame 1, but a waits for the end of that frame; the
    // plain coroutine type would have stamped it F1.
    EXPECT_EQ(journal, (std::vector<std::string>{"a start@F1 end", "onTaskEnd a", "Finished@F3 end",
                                                 "onQueueEnd@F4 end"}));
}

TEST_F(TaskQueueTest, ADelayedCoroutineQueueStartsTheNextTaskTheFrameAfterItSawTheLastFinish) {
    TaskQueue queue(TaskQueueType::DelayedCoroutine);
    Action finishA;
    queue.Enqueue(Later("a", finishA));
    queue.Enqueue(Instant("b"));
    StartInNextFrame(queue);
    Frames(2);
    finishA();  // between frames 2 and 3: seen at the end of frame 3
    Frames(2);
    // The finish is noticed at the end of frame 3, and the delayed type then waits one more frame,
    // so b starts at the end of frame 4.
    EXPECT_EQ(journal, (std::vector<std::string>{"a start@F1 end", "b start@F4 end"}));
}

TEST_F(TaskQueueTest, OnTaskEndIsRaisedOnlyForATaskFinishedRightAfterItsStart) {
    TaskQueue queue(TaskQueueType::Coroutine);
    Action finishA;
    queue.Enqueue(Later("a", finishA));
    queue.Enqueue(Instant("b"));
    std::vector<std::string> started;
    queue.onTaskStart().Add([&](ITask& t) { started.push_back(t.Name().value_or("unnamed")); });
    Watch(queue);
    queue.Start();
    Frame();
    // By now a has outlived its own start, so its completion lets b run but raises no onTaskEnd.
    finishA();
    Frames(4);
    EXPECT_EQ(started, (std::vector<std::string>{"unnamed", "b"}));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "onTaskEnd b"), 1);
    // Later leaves a unnamed, so an event for it would have been recorded with "?".
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "onTaskEnd ?"), 0);
}

TEST_F(TaskQueueTest, TheProgressOfARunningQueueSumsItsTasksShares) {
    TaskQueue queue(TaskQueueType::Coroutine);
    queue.Enqueue(Instant("a"));
    auto halfway = std::make_shared<CoroutineTask>([](CoroutineTask& self) -> Engine::Routine {
        self.SetProgress(0.5f);
        // This wait never ends, which holds the task at 0.5 while the queue's progress is read.
        co_await Engine::WaitUntil([] { return false; });
    });
    queue.Enqueue(halfway);
    queue.Enqueue(Instant("c"));
    queue.Enqueue(Instant("d"));
    queue.Start();
    Frame();  // the second task starts at the end of the frame
    // The figure below holds only while the second task is the current one.
    ASSERT_EQ(queue.CurrentTask(), halfway.get());
    // Each of the four tasks has a share of 0.25: a gives 0.25, the halfway task 0.5 * 0.25 =
    // 0.125, and c and d nothing yet, 0.375 in total.
    EXPECT_FLOAT_EQ(queue.Progress(), 0.375f);
    queue.Cancel();
    // A cancelled queue reports full progress even though c and d never started.
    EXPECT_EQ(queue.Progress(), 1.0f);
}

TEST_F(TaskQueueTest, CancellingARunningQueueCancelsItsTaskAndEndsWithoutFinished) {
    TaskQueue queue(TaskQueueType::Coroutine);
    Action finishA;
    auto a = Later("a", finishA);
    queue.Enqueue(a);
    queue.Enqueue(Instant("b"));
    Watch(queue);
    queue.Start();
    Frame();
    EXPECT_EQ(queue.CurrentTask(), a.get());
    // The task, the queue's state and CurrentTask change within this call, but onQueueEnd waits
    // for the queue's routine to resume, at the end of frame 2. Finished is not raised and b is
    // not started.
    queue.Cancel();
    EXPECT_TRUE(a->IsFinished());
    EXPECT_TRUE(queue.IsFinished());
    EXPECT_EQ(queue.CurrentTask(), nullptr);
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"a start@F0 end", "onQueueEnd@F2 end"}));
}

// Cancelled while waiting to start its next task: the task is not started.
TEST_F(TaskQueueTest, ACancelledDelayedQueueStartsNoFurtherTask) {
    TaskQueue queue(TaskQueueType::DelayedCoroutine);
    queue.Enqueue(Instant("a"));
    queue.Enqueue(Instant("b"));
    Watch(queue);
    StartInNextFrame(queue);
    Frame();  // a starts at the end of frame 1
    Frame();  // a is seen finished at the end of frame 2: b is to start at the end of frame 3
    // The queue is suspended between choosing b and starting it. It wakes at the end of frame 3,
    // finds itself cancelled and raises onQueueEnd there.
    queue.Cancel();
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"a start@F1 end", "onTaskEnd a", "onQueueEnd@F3 end"}));
}

TEST_F(TaskQueueTest, TasksEnqueuedWhileRunningRunInTheirTurn) {
    TaskQueue queue(TaskQueueType::Coroutine);
    queue.Enqueue(Instant("a"));
    queue.Start();
    // Added after Start, b still takes its normal turn, one frame after a.
    queue.Enqueue(Instant("b"));
    Frames(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"a start@F0 end", "b start@F1 end"}));
    EXPECT_TRUE(queue.IsFinished());
    EXPECT_THROW(queue.Enqueue(nullptr), Base::ArgumentNullException);
}

TEST_F(TaskQueueTest, ClearCancelsAndForgetsTheTasks) {
    TaskQueue queue(TaskQueueType::Coroutine);
    queue.Enqueue(Instant("a"));
    queue.Enqueue(Instant("b"));
    queue.Start();
    // Clear leaves the queue finished as well as empty, unlike a queue that was started with no
    // tasks, which stays Waiting.
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_TRUE(queue.IsFinished());
}

// ---- Sync queues -----------------------------------------------------------------------

TEST_F(TaskQueueTest, ASyncQueueRunsItsTasksInsideStart) {
    TaskQueue queue(TaskQueueType::Sync);
    for (const char* name : {"a", "b", "c"}) queue.Enqueue(Instant(name));
    Watch(queue);
    queue.Start();
    // No frame is run, so every stamp is the same and only the order matters: each task's end
    // comes before the next start, and Finished before onQueueEnd.
    EXPECT_EQ(journal, (std::vector<std::string>{"a start@F0 end", "onTaskEnd a", "b start@F0 end", "onTaskEnd b",
                                                 "c start@F0 end", "onTaskEnd c", "Finished@F0 end",
                                                 "onQueueEnd@F0 end"}));
    EXPECT_TRUE(queue.IsFinished());
}

TEST_F(TaskQueueTest, ASyncQueueGoesOnWhenALaterTaskFinishes) {
    TaskQueue queue(TaskQueueType::Sync);
    Action finishA;
    queue.Enqueue(Later("a", finishA));
    queue.Enqueue(Instant("b"));
    Watch(queue);
    queue.Start();
    Frame();
    // A passing frame does not move a synchronous queue on; it waits for the task's completion
    // action.
    EXPECT_EQ(journal, (std::vector<std::string>{"a start@F0 end"}));
    finishA();
    // The rest runs nested inside finishA, after one frame, hence F1 end. There is no onTaskEnd
    // for a, because it did not finish during its start.
    EXPECT_EQ(journal, (std::vector<std::string>{"a start@F0 end", "b start@F1 end", "onTaskEnd b",
                                                 "Finished@F1 end", "onQueueEnd@F1 end"}));
}

TEST_F(TaskQueueTest, CancellingAWaitingSyncQueueEndsIt) {
    TaskQueue queue(TaskQueueType::Sync);
    Action finishA;
    queue.Enqueue(Later("a", finishA));
    queue.Enqueue(Instant("b"));
    Watch(queue);
    queue.Start();
    // A synchronous queue has no routine to wake, so it raises onQueueEnd here without needing a
    // frame.
    queue.Cancel();
    finishA();  // the cancelled task's late callback moves nothing on
    EXPECT_EQ(journal, (std::vector<std::string>{"a start@F0 end", "onQueueEnd@F0 end"}));
}

// ---- ParallelTaskList ----------------------------------------------------------------------

TEST_F(TaskQueueTest, AParallelListOfInstantTasksFinishesInsideStart) {
    // Zero tasks is a valid list: it finishes in Start, calls back once and reports progress 1,
    // where an empty TaskQueue would stay Waiting at 0.
    for (int n : {0, 3}) {
        int finished = 0;
        ParallelTaskList list([&] { ++finished; });
        for (int i = 0; i < n; ++i) list.AddTask(Instant("t" + std::to_string(i)));
        list.Start();
        EXPECT_TRUE(list.IsFinished()) << n;
        EXPECT_EQ(list.State(), TaskQueueState::Finished) << n;
        EXPECT_EQ(finished, 1) << n;
        EXPECT_EQ(list.Progress(), 1.0f) << n;
    }
}

TEST_F(TaskQueueTest, AParallelListFinishesTheFrameAfterItsLastTask) {
    ParallelTaskList list("parts");
    Action finishA, finishB;
    list.AddTask(Later("a", finishA));
    list.AddTask(Later("b", finishB));
    list.Finished().Add([&] { journal.push_back("list finished@" + Now()); });
    list.Start();
    EXPECT_EQ(journal, (std::vector<std::string>{"a start@F0 end", "b start@F0 end"}));
    // A started task that has reported no progress counts as half done: (0.5 + 0.5) / 2 = 0.5.
    EXPECT_FLOAT_EQ(list.Progress(), 0.5f);
    finishA();
    // Now a counts in full and b still as half: (1 + 0.5) / 2 = 0.75.
    EXPECT_FLOAT_EQ(list.Progress(), 0.75f);
    Frame();
    list.AddTask(Instant("c"));  // running: started at once
    finishB();
    // The last task is done, yet the list has not raised Finished: it notices in the updates of
    // the next frame, hence F2 below.
    EXPECT_EQ(journal.back(), "c start@F1 end");
    Frames(2);
    EXPECT_EQ(journal.back(), "list finished@F2");
}

TEST_F(TaskQueueTest, ACancelledParallelListNeverRaisesFinished) {
    ParallelTaskList list;
    Action finishA;
    list.AddTask(Later("a", finishA));
    int finished = 0;
    list.Finished().Add([&] { ++finished; });
    list.Start();
    list.Cancel();
    // The late completion is followed by two frames, enough for an uncancelled list to have raised
    // Finished.
    finishA();
    Frames(2);
    EXPECT_EQ(finished, 0);
}

TEST_F(TaskQueueTest, ARoutineAwaitsAParallelListWithWaitFinish) {
    ParallelTaskList list;
    Action finishA;
    list.AddTask(Later("a", finishA));
    // The list and journal are passed as parameters, not captured: the temporary lambda is
    // destroyed at the end of this statement while the routine is still suspended, so captures
    // would dangle. Both referenced objects must outlive the routine.
    updater->StartCoroutine([](ParallelTaskList& l, std::vector<std::string>& j) -> Engine::Routine {
        co_await l.WaitFinish();
        j.push_back("waited@" + Now());
    }(list, journal));
    Frame();
    finishA();
    Frames(2);
    // The list is completed after frame 1, so the waiting routine resumes during the updates of
    // frame 2.
    EXPECT_EQ(journal, (std::vector<std::string>{"a start@F0 end", "waited@F2"}));
}

}  // namespace
}  // namespace UpdateLoopTests
