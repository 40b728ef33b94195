#include "core/TaskQueue.h"

#include "core/internal/UpdaterHost.h"
#include "platform/base/Exception.h"
#include "platform/engine/Waits.h"

namespace Framework {

TaskQueue::TaskQueue(TaskQueueType type) : type(type) {}

TaskQueue::TaskQueue(std::string name, TaskQueueType type) : BaseTask(std::move(name)), type(type) {}

TaskQueue::~TaskQueue() {
    StopWaitingForTask();
    Internal::StopOnUpdater(_routine);  // the routine refers to this queue
}

void TaskQueue::Enqueue(std::shared_ptr<ITask> task) {
    if (task == nullptr) throw Base::ArgumentNullException("task");
    tasks.push_back(std::move(task));
}

ITask* TaskQueue::CurrentTask() const {
    if (state == TaskQueueState::Finished) return nullptr;
    return currentTaskIndex < Count() ? tasks[static_cast<std::size_t>(currentTaskIndex)].get() : nullptr;
}

void TaskQueue::Start() {
    if (tasks.empty()) {
        _onQueueEnd.Raise();
        return;
    }
    if (type == TaskQueueType::Sync) {
        RunSync();
        return;
    }
    _routine = Internal::RequireUpdater().StartCoroutine(Step());
}

void TaskQueue::Cancel() {
    if (ITask* current = CurrentTask()) current->Cancel();
    state = TaskQueueState::Finished;
    // A Sync queue waiting for its task has no next step of its own: it ends here.
    if (_awaitedTask != nullptr && !_syncRunning) {
        StopWaitingForTask();
        _onQueueEnd.Raise();
    }
}

void TaskQueue::Clear() {
    Cancel();
    tasks.clear();
}

float TaskQueue::Progress() const {
    switch (state) {
        case TaskQueueState::Waiting: return 0.0f;
        case TaskQueueState::Finished: return 1.0f;
        case TaskQueueState::Processing: break;
    }
    if (tasks.empty()) return 1.0f;
    const float share = 1.0f / static_cast<float>(tasks.size());
    float sum = 0.0f;
    for (const auto& task : tasks) sum += task->Progress() * share;
    return sum;
}

void TaskQueue::StartCurrent() {
    // Held for the call: a handler may clear the queue meanwhile.
    std::shared_ptr<ITask> task = tasks[static_cast<std::size_t>(currentTaskIndex)];
    _onTaskStart.Raise(*task);
    task->Start();
    if (task->IsFinished()) _onTaskEnd.Raise(*task);
}

Engine::Routine TaskQueue::Step() {
    const bool delayed = type == TaskQueueType::DelayedCoroutine;
    while (true) {
        if (state == TaskQueueState::Finished) {
            _onQueueEnd.Raise();
            co_return;
        }
        if (currentTaskIndex < Count()) {
            bool startNext = false;
            if (state == TaskQueueState::Waiting) {
                state = TaskQueueState::Processing;
                startNext = true;
            } else if (tasks[static_cast<std::size_t>(currentTaskIndex)]->IsFinished()) {
                ++currentTaskIndex;
                startNext = currentTaskIndex < Count();
            }
            if (startNext) {
                if (delayed) {
                    co_await Engine::EndOfFrame{};
                    // Cancelled (or cleared) while waiting: no further task starts.
                    if (state == TaskQueueState::Finished) continue;
                    if (currentTaskIndex >= Count()) continue;
                }
                StartCurrent();
            }
        } else if (state == TaskQueueState::Waiting || state == TaskQueueState::Processing) {
            DoFinish();
        }
        co_await Engine::EndOfFrame{};
    }
}

void TaskQueue::RunSync() {
    // A task finishing inside its own Start raises its event while this loop runs; the loop
    // itself then moves on.
    if (_syncRunning) return;
    _syncRunning = true;
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{_syncRunning};
    while (true) {
        if (state == TaskQueueState::Finished) {
            _onQueueEnd.Raise();
            return;
        }
        bool startNext = false;
        if (currentTaskIndex >= Count()) {
            DoFinish();
            continue;  // Finished now: onQueueEnd follows
        }
        if (state == TaskQueueState::Waiting) {
            state = TaskQueueState::Processing;
            startNext = true;
        } else {
            std::shared_ptr<ITask> current = tasks[static_cast<std::size_t>(currentTaskIndex)];
            if (!current->IsFinished()) {
                // Goes on when the task reports that it has finished.
                _awaitedTask = current;
                _onAwaitedTaskFinished = [this] {
                    StopWaitingForTask();
                    RunSync();
                };
                current->Finished().Add(_onAwaitedTaskFinished);
                return;
            }
            ++currentTaskIndex;
            startNext = currentTaskIndex < Count();
        }
        if (startNext) StartCurrent();
    }
}

void TaskQueue::StopWaitingForTask() {
    if (_awaitedTask == nullptr) return;
    _awaitedTask->Finished().Remove(_onAwaitedTaskFinished);
    _awaitedTask.reset();
    _onAwaitedTaskFinished = nullptr;
}

}  // namespace Framework
