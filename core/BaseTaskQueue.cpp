/*
 * Chains waiting tasks through one stored handler, _load, which is subscribed to the current
 * task's finished event. Start makes the first Load; a kind's Load calls TakeNext, which lets go
 * of the ended task and subscribes to the following one.
 */
#include "core/BaseTaskQueue.h"

#include "platform/base/Exception.h"

namespace Framework {

BaseTaskQueue::BaseTaskQueue(TaskQueueMode mode, bool preserveTasks)
    : _mode(mode), _preserveTasks(preserveTasks), _load([this] { Load(); }) {}

BaseTaskQueue::~BaseTaskQueue() {
    // The handler captures this, so a task that outlives the queue must not keep it.
    if (Current != nullptr) Current->Finished().Remove(_load);
}

void BaseTaskQueue::Queue(std::shared_ptr<ITask> task) {
    if (task == nullptr) throw Base::ArgumentNullException("task");
    {
        Base::MonitorLock lock(_lock);
        if (_state != TaskQueueState::Waiting && _mode == TaskQueueMode::Finite)
            throw Base::InvalidOperationException("Failed to add task when queue use Finite mode and has been started");
        _tasks.push_back(std::move(task));
    }
    // While a task is being processed this returns at once, and the running chain reaches the new
    // task later.
    if (_mode == TaskQueueMode::Continuous) Start();
}

void BaseTaskQueue::Start() {
    {
        Base::MonitorLock lock(_lock);
        if (_state != TaskQueueState::Waiting) return;
        _state = TaskQueueState::Processing;
    }
    Load();
}

TaskQueueState BaseTaskQueue::State() const {
    Base::MonitorLock lock(_lock);
    return _state;
}

std::vector<std::shared_ptr<ITask>> BaseTaskQueue::ProcessedTasks() const {
    Base::MonitorLock lock(_lock);
    return _processedTasks;
}

void BaseTaskQueue::OnFinished() { _finished.Raise(*this); }

void BaseTaskQueue::PreserveTask(std::shared_ptr<ITask> task) {
    if (_preserveTasks) _processedTasks.push_back(std::move(task));
}

BaseTaskQueue::Next BaseTaskQueue::TakeNext(bool preserve) {
    Base::MonitorLock lock(_lock);
    if (Current != nullptr) {
        // Without this, a task queued twice in a row would carry the handler twice and cause two
        // Loads per finish.
        Current->Finished().Remove(_load);
        if (preserve) PreserveTask(Current);
        Current.reset();
    }
    if (_tasks.empty()) {
        if (_mode == TaskQueueMode::Continuous) {
            // Set under the same lock as the emptiness test: a task pushed earlier is taken here,
            // and one pushed later finds Waiting and restarts the queue.
            _state = TaskQueueState::Waiting;
            return Next::Emptied;
        }
        _state = TaskQueueState::Finished;
        return Next::Finished;
    }
    Current = std::move(_tasks.front());
    _tasks.pop_front();
    Current->Finished().Add(_load);
    return Next::Task;
}

}  // namespace Framework
