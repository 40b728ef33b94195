#include "core/TaskQueueOld.h"

#include "core/AsyncTaskQueue.h"
#include "core/CoroutineTaskQueue.h"
#include "core/SyncTaskQueue.h"
#include "core/SystemCoreBase.h"
#include "platform/base/Exception.h"

namespace Framework {

TaskQueueOld::TaskQueueOld(TaskQueueMode mode, TaskQueueType type, std::any data, bool preserveTasks)
    : _data(std::move(data)) {
    CreateQueue(type, mode, preserveTasks);
}

TaskQueueOld::~TaskQueueOld() {
    // The queue may outlive this front (work in flight keeps it alive).
    if (_queue != nullptr && _onQueueFinished) _queue->Finished().Remove(_onQueueFinished);
}

void TaskQueueOld::CreateQueue(TaskQueueType type, TaskQueueMode mode, bool preserveTasks) {
    switch (type) {
        case TaskQueueType::Sync: _queue = std::make_shared<SyncTaskQueue>(mode, preserveTasks); break;
        case TaskQueueType::Coroutine: _queue = std::make_shared<CoroutineTaskQueue>(mode, preserveTasks); break;
        case TaskQueueType::Async:
            if (SystemCoreBase::Instance()->AllowThreadBlock())
                _queue = std::make_shared<AsyncTaskQueue>(mode, preserveTasks);
            else
                _queue = std::make_shared<SyncTaskQueue>(mode, preserveTasks);
            break;
        default: throw Base::InvalidOperationException("Invalid type provided");
    }
    if (mode == TaskQueueMode::Finite) {
        _onQueueFinished = [this](BaseTaskQueue&) { OnQueueFinished(); };
        _queue->Finished().Add(_onQueueFinished);
    }
}

void TaskQueueOld::OnQueueFinished() {
    _queue->Finished().Remove(_onQueueFinished);
    if (_callback) _callback(_data);
}

TaskQueueOld& TaskQueueOld::Enqueue(std::shared_ptr<ITask> task) {
    _queue->Queue(std::move(task));
    return *this;
}

void TaskQueueOld::Start() { _queue->Start(); }

void TaskQueueOld::SetCallback(Action callback) {
    if (!callback) {
        _callback = nullptr;
        return;
    }
    _callback = [callback = std::move(callback)](const std::any&) { callback(); };
}

void TaskQueueOld::SetCallback(Callback callback) { _callback = std::move(callback); }

std::vector<std::shared_ptr<ITask>> TaskQueueOld::ProcessedTasks() const { return _queue->ProcessedTasks(); }

}  // namespace Framework
