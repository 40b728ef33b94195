#pragma once
// The older front of the event-chained queues: builds the kind of queue the type names and
// calls back with its data when a Finite queue finishes.
//
//   Framework::TaskQueueOld queue(TaskQueueMode::Finite, TaskQueueType::Sync);
//   queue.Enqueue(a).Enqueue(b);
//   queue.SetCallback([] { ... });
//   queue.Start();
//
// Sync makes a SyncTaskQueue, Coroutine a CoroutineTaskQueue, Async an AsyncTaskQueue when
// threads may block (a SyncTaskQueue otherwise); DelayedCoroutine is refused ("Invalid type
// provided").

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "core/Action.h"
#include "core/BaseTaskQueue.h"
#include "core/HandlerList.h"
#include "core/ITask.h"
#include "core/TaskQueueMode.h"
#include "core/TaskQueueType.h"

namespace Framework {

class TaskQueueOld {
public:
    using Callback = std::function<void(const std::any& data)>;

    // Nothing reads it.
    static inline bool AsyncAllowed = true;

    TaskQueueOld() : TaskQueueOld(TaskQueueMode::Finite, TaskQueueType::Sync) {}
    explicit TaskQueueOld(TaskQueueMode mode) : TaskQueueOld(mode, TaskQueueType::Sync) {}
    TaskQueueOld(TaskQueueMode mode, TaskQueueType type) : TaskQueueOld(mode, type, std::any(), false) {}
    TaskQueueOld(TaskQueueMode mode, TaskQueueType type, std::any data, bool preserveTasks);
    ~TaskQueueOld();
    TaskQueueOld(const TaskQueueOld&) = delete;
    TaskQueueOld& operator=(const TaskQueueOld&) = delete;

    TaskQueueOld& Enqueue(std::shared_ptr<ITask> task);
    void Start();
    // Called when a Finite queue finishes; the action form ignores the data.
    void SetCallback(Action callback);
    void SetCallback(Callback callback);
    std::vector<std::shared_ptr<ITask>> ProcessedTasks() const;

    // The queue built for the type.
    const std::shared_ptr<BaseTaskQueue>& Queue() const { return _queue; }

private:
    void CreateQueue(TaskQueueType type, TaskQueueMode mode, bool preserveTasks);
    void OnQueueFinished();

    std::shared_ptr<BaseTaskQueue> _queue;
    Callback _callback;
    const std::any _data;
    Handler<BaseTaskQueue&> _onQueueFinished;
};

}  // namespace Framework
