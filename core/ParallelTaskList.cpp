/*
 * Starts its tasks together and ends through DoFinish, either inside Start or later from the Watch
 * routine. Start sets the state to Processing before its loop, which is what makes AddTask start a
 * task that arrives midway.
 */
#include "core/ParallelTaskList.h"

#include "core/internal/UpdaterHost.h"
#include "platform/base/Exception.h"
#include "platform/engine/Waits.h"

namespace Framework {

// The routine refers to this list.
ParallelTaskList::~ParallelTaskList() { Internal::StopOnUpdater(_routine); }

void ParallelTaskList::AddTask(std::shared_ptr<ITask> task) {
    if (task == nullptr) throw Base::ArgumentNullException("task");
    tasks.push_back(task);
    if (state == TaskQueueState::Processing && !task->IsFinished()) task->Start();
}

void ParallelTaskList::Start() {
    state = TaskQueueState::Processing;
    // Only the tasks present now: one added by a task's Start is started by AddTask itself.
    const std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copied pointer keeps the task valid if its Start calls AddTask and the vector
        // reallocates.
        std::shared_ptr<ITask> task = tasks[i];
        if (!task->IsFinished()) task->Start();
    }
    if (IsFinished()) {
        DoFinish();
        return;
    }
    _routine = Internal::RequireUpdater().StartCoroutine(Watch());
}

Engine::Routine ParallelTaskList::Watch() {
    while (true) {
        co_await Engine::NextFrame{};
        // Tested before IsFinished, so a cancelled list whose tasks have also finished does not
        // reach DoFinish.
        if (state == TaskQueueState::Finished) co_return;  // cancelled
        if (IsFinished()) {
            DoFinish();
            co_return;
        }
    }
}

bool ParallelTaskList::IsFinished() const {
    for (const auto& task : tasks)
        if (!task->IsFinished()) return false;
    return true;
}

float ParallelTaskList::Progress() const {
    if (tasks.empty()) return 1.0f;
    float sum = 0.0f;
    for (const auto& task : tasks) sum += task->Progress();
    // Tasks at 1.0, 0.5 and 0.0 give 0.5.
    return sum / static_cast<float>(tasks.size());
}

// The wait looks at the tasks, not at the list's state, so cancelling the list alone does not end
// it.
Engine::Routine ParallelTaskList::WaitFinish() {
    Start();
    while (!IsFinished()) co_await Engine::NextFrame{};
}

}  // namespace Framework
