#pragma once
// The event-chained task queues: each task's finished event makes the queue take the next
// one (Load), on the thread and at the moment the task finishes. The kinds differ in how
// they start a task and where they raise their own finished event:
// - SyncTaskQueue starts it at once and raises Finished at once (tasks that finish inside
//   their Start thus run, nested, inside the first Start);
// - AsyncTaskQueue starts it on a worker thread (Loom::RunAsync) and raises Finished on the
//   main thread (Loom::QueueOnMainThread); a task whose Start fails there is logged and the
//   queue goes on with the next task;
// - CoroutineTaskQueue runs a CoroutineTask's routine nested in a routine on the Loom
//   component, and starts any other task from a routine on the update loop; Finished is
//   raised on the main thread.
//
// Finite queues finish when they run empty and refuse tasks once started ("Failed to add
// task when queue use Finite mode and has been started"); Continuous queues go back to
// Waiting when empty and start again by themselves when a task is queued.
//
// The queue's state, waiting tasks and current task are guarded by SyncRoot, a re-entrant
// monitor (a nested Load on the same thread enters it again). A queue must outlive the work
// it started; one held by a std::shared_ptr is kept alive by that work.

#include <deque>
#include <memory>
#include <vector>

#include "core/HandlerList.h"
#include "core/ITask.h"
#include "core/TaskQueueMode.h"
#include "core/TaskQueueState.h"
#include "platform/base/Monitor.h"

namespace Framework {

class BaseTaskQueue : public std::enable_shared_from_this<BaseTaskQueue> {
public:
    virtual ~BaseTaskQueue();
    BaseTaskQueue(const BaseTaskQueue&) = delete;
    BaseTaskQueue& operator=(const BaseTaskQueue&) = delete;

    // Appends a task. No task: argument error "task"; a started Finite queue: invalid
    // operation. A Continuous queue then starts.
    void Queue(std::shared_ptr<ITask> task);
    // From Waiting only: Processing, then the first Load.
    void Start();

    TaskQueueState State() const;
    TaskQueueMode Mode() const { return _mode; }
    // The tasks moved past so far, in order, when the queue preserves them (empty otherwise).
    std::vector<std::shared_ptr<ITask>> ProcessedTasks() const;

    // The queue's finished event; handlers get the queue. Adding combines.
    EventAccess<BaseTaskQueue&> Finished() { return {_finished, EventAccess<BaseTaskQueue&>::Adding::Combine}; }

protected:
    BaseTaskQueue(TaskQueueMode mode, bool preserveTasks);

    // Moves on to the next task (per kind).
    virtual void Load() = 0;
    // Raises Finished with this queue.
    void OnFinished();
    // Keeps the task when the queue preserves its tasks.
    void PreserveTask(std::shared_ptr<ITask> task);

    // What Load found, after the shared first part of every kind's Load.
    enum class Next { Task, Emptied, Finished };
    // Under the lock: lets go of Current (kept through PreserveTask when `preserve`), then
    // takes the next task into Current and subscribes Load to its finished event (Task), or,
    // with no task left, sets Waiting (Continuous: Emptied) or Finished (Finite: Finished).
    Next TakeNext(bool preserve);
    // Keeps the queue alive for work that outlives the call, when it is held by a shared_ptr.
    std::shared_ptr<BaseTaskQueue> KeepAlive() { return weak_from_this().lock(); }

    Base::Monitor& SyncRoot() const { return _lock; }
    std::deque<std::shared_ptr<ITask>>& TasksQueue() { return _tasks; }
    void SetState(TaskQueueState state) { _state = state; }

    std::shared_ptr<ITask> Current;

private:
    const TaskQueueMode _mode;
    TaskQueueState _state = TaskQueueState::Waiting;
    std::deque<std::shared_ptr<ITask>> _tasks;
    const bool _preserveTasks;
    std::vector<std::shared_ptr<ITask>> _processedTasks;
    mutable Base::Monitor _lock;
    HandlerList<BaseTaskQueue&> _finished;
    Handler<> _load;  // this queue's Load, as subscribed to Current's finished event
};

}  // namespace Framework
