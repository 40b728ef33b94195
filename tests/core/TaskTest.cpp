/*
 * Drives tasks through their states and checks the progress figure, the finished event and what a
 * failure leaves behind. Each test calls Start and then ends the task in its own way: by hand, by
 * a callback, by the end of a routine, by Cancel or by destruction. Routines move on only when the
 * fixture steps a frame, so the number of frames is part of each coroutine expectation. Counters
 * and journals captured by reference record what ran and in which order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "UpdateLoopFixture.h"
#include "core/BaseTask.h"
#include "core/CoroutineTask.h"
#include "core/SimpleTask.h"
#include "platform/engine/Waits.h"

namespace UpdateLoopTests {
namespace {

using Framework::Action;
using Framework::BaseTask;
using Framework::CoroutineTask;
using Framework::SimpleTask;
using Framework::TaskQueueState;

using TaskTest = UpdateLoopTest;

// A task with no progress figure of its own, finished from outside.
class ManualTask : public BaseTask {
public:
    ManualTask() = default;
    explicit ManualTask(Action onFinished) : BaseTask(std::move(onFinished)) {}
    void Finish() { DoFinish(); }
};

TEST_F(TaskTest, ABaseTaskReportsProgressByState) {
    ManualTask task;
    EXPECT_EQ(task.Progress(), 0.0f);
    task.Start();
    EXPECT_EQ(task.Progress(), 0.5f);
    EXPECT_FALSE(task.IsFinished());
    task.Finish();
    EXPECT_EQ(task.Progress(), 1.0f);
    EXPECT_TRUE(task.IsFinished());
    EXPECT_FALSE(task.Name().has_value());
}

TEST_F(TaskTest, TheConstructorsCallbackRunsWhenTheTaskFinishes) {
    int finished = 0;
    ManualTask task([&] { ++finished; });
    task.Finished().Add([&] { finished += 10; });
    task.Start();
    EXPECT_EQ(finished, 0);
    task.Finish();
    // The constructor's callback adds 1 and the added handler 10, so 11 shows that each ran
    // exactly once. It says nothing about which came first.
    EXPECT_EQ(finished, 11);
}

TEST_F(TaskTest, CancelFinishesWithoutRaisingFinished) {
    int finished = 0;
    ManualTask task([&] { ++finished; });
    task.Start();
    // A cancelled task counts as finished, but its callbacks stay silent: code that waits for
    // Finished alone does not hear of a cancellation.
    task.Cancel();
    EXPECT_TRUE(task.IsFinished());
    EXPECT_EQ(finished, 0);
}

// ---- SimpleTask ----------------------------------------------------------------------------

TEST_F(TaskTest, ASimpleTaskOfAnActionFinishesInsideStart) {
    std::vector<std::string> journal;
    SimpleTask task("Load", [&] { journal.push_back("work"); });
    task.Finished().Add([&] { journal.push_back("finished"); });
    task.Start();
    EXPECT_TRUE(task.IsFinished());
    // The action runs to its end before the task raises Finished, and both happen before Start
    // returns, so no frame is needed.
    EXPECT_EQ(journal, (std::vector<std::string>{"work", "finished"}));
    EXPECT_EQ(task.Name(), "Load");
}

TEST_F(TaskTest, ASimpleTaskWithACallbackFinishesWhenCalledBack) {
    Action done;
    // The task hands its completion callback to the function, and the test keeps it. Until it is
    // called the task stays Processing, however long ago the function returned.
    auto task = std::make_shared<SimpleTask>([&](Action onComplete) { done = std::move(onComplete); });
    task->Start();
    EXPECT_EQ(task->State(), TaskQueueState::Processing);
    done();
    EXPECT_TRUE(task->IsFinished());
    // A callback called after its task is gone does nothing.
    task.reset();
    done();
}

TEST_F(TaskTest, ASimpleTaskLetsItsFailureReachTheCaller) {
    SimpleTask task([] { throw std::runtime_error("boom"); });
    EXPECT_THROW(task.Start(), std::runtime_error);
    // The exception passes straight through Start and leaves the state as it was during the work:
    // neither finished nor back to waiting.
    EXPECT_EQ(task.State(), TaskQueueState::Processing);
}

// ---- CoroutineTask -------------------------------------------------------------------------

TEST_F(TaskTest, ACoroutineTaskWithoutARoutineFinishesInsideStart) {
    int finished = 0;
    CoroutineTask task(CoroutineTask::Process{});
    task.Finished().Add([&] { ++finished; });
    task.Start();
    EXPECT_TRUE(task.IsFinished());
    EXPECT_EQ(finished, 1);
}

TEST_F(TaskTest, ACoroutineTaskFinishesRightAfterItsRoutineEnds) {
    std::vector<std::string> journal;
    CoroutineTask task("Saves", [&](CoroutineTask& self) -> Engine::Routine {
        // Runs inside Start, as the routine goes on at once to its first wait; that is why 0.25
        // can be read below before any frame.
        self.SetProgress(0.25f);
        co_await Engine::NextFrame{};
        // With two waits the first frame only reaches the second one, and the second frame runs
        // the last step and ends the routine.
        co_await Engine::NextFrame{};
        journal.push_back("last step@" + Now());
    });
    task.Finished().Add([&] { journal.push_back("finished@" + Now()); });
    task.Start();
    EXPECT_EQ(task.Progress(), 0.25f);
    Frame();
    EXPECT_FALSE(task.IsFinished());
    Frame();
    EXPECT_TRUE(task.IsFinished());
    // Finishing overrides the 0.25 that the routine set last.
    EXPECT_EQ(task.Progress(), 1.0f);
    // Both stamps are F2 without " end": the task finishes in the same routine step as its last
    // statement, not at the end of the frame or in the next one.
    EXPECT_EQ(journal, (std::vector<std::string>{"last step@F2", "finished@F2"}));
}

TEST_F(TaskTest, CancellingACoroutineTaskStopsItsRoutine) {
    int steps = 0;
    int finished = 0;
    // A lambda's captures live in the closure and not in the coroutine's frame, so the callable
    // has to stay alive as long as the routine can be resumed.
    CoroutineTask task([&]() -> Engine::Routine {
        while (true) {
            ++steps;
            co_await Engine::NextFrame{};
        }
    });
    task.Finished().Add([&] { ++finished; });
    task.Start();
    Frame();
    task.Cancel();
    Frames(3);
    // One step comes from Start and one from the single frame before Cancel; the three frames
    // after it add none.
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(task.IsFinished());
    EXPECT_EQ(finished, 0);
}

TEST_F(TaskTest, AFailingRoutineLeavesTheTaskProcessing) {
    int finished = 0;
    CoroutineTask task([]() -> Engine::Routine {
        co_await Engine::NextFrame{};
        throw std::runtime_error("routine boom");
    });
    task.Finished().Add([&] { ++finished; });
    task.Start();
    Frames(2);
    // The routine throws in the first frame, and the exception does not come out of Frames. Unlike
    // a failing SimpleTask, whose caller sees the error, this one just stays Processing and never
    // raises Finished.
    EXPECT_EQ(task.State(), TaskQueueState::Processing);
    EXPECT_EQ(finished, 0);
}

TEST_F(TaskTest, ProgressIsSetUnclampedAndAddedClamped) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, float>> steps;  // (add?, value)
        float expected;
    };
    // Adding 0.7 twice would give 1.4 and is held at 1, and adding -2 is held at 0, while setting
    // 1.5 is kept as it is.
    const Case cases[] = {
        {"add 0.7 twice", {{true, 0.7f}, {true, 0.7f}}, 1.0f},
        {"add -2", {{true, -2.0f}}, 0.0f},
        {"set 1.5", {{false, 1.5f}}, 1.5f},
        {"set 0.2, add 0.3", {{false, 0.2f}, {true, 0.3f}}, 0.5f},
    };
    for (const Case& c : cases) {
        // The condition never holds, so the task stays Processing while its figure is read; a
        // finished task would report 1 whatever was set.
        CoroutineTask task([]() -> Engine::Routine { co_await Engine::WaitUntil([] { return false; }); });
        EXPECT_EQ(task.Progress(), 0.0f) << c.name;  // waiting
        task.Start();
        for (auto [add, value] : c.steps) add ? task.AddProgress(value) : task.SetProgress(value);
        EXPECT_FLOAT_EQ(task.Progress(), c.expected) << c.name;
        task.Cancel();
    }
}

TEST_F(TaskTest, DestroyingARunningCoroutineTaskStopsItsRoutine) {
    int steps = 0;
    auto task = std::make_unique<CoroutineTask>([&]() -> Engine::Routine {
        while (true) {
            ++steps;
            co_await Engine::NextFrame{};
        }
    });
    task->Start();
    task.reset();
    Frames(2);
    // The only step is the one taken inside Start; the frames after the reset resume nothing.
    EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace UpdateLoopTests
