#pragma once
// A task made of tasks run one after another. The start-up sequence is one.
//
// The routine types (Async, Coroutine, DelayedCoroutine) step on the update-loop component
// once per frame, at the end of the frame:
// - Coroutine and Async start the first task inside Start; at the end of the frame in which
//   the queue first sees the current task finished it starts the next one, so at most one
//   task starts per frame;
// - DelayedCoroutine starts each task at the end of a frame: the first at the end of the
//   frame in which Start was called, each next one at the end of the frame after the one in
//   which the previous task was seen finished;
// - once the last task has been seen finished at the end of frame H, the queue becomes
//   Finished and raises Finished at the end of frame H + 1, and onQueueEnd at the end of
//   frame H + 2.
// A Sync queue steps without waiting: it starts the next task as soon as the current one has
// finished (inside Start for tasks that finish inside their own Start, otherwise from the
// task's finished event), then raises Finished and onQueueEnd.
//
// onTaskStart is raised just before a task starts; onTaskEnd for a task that is already
// finished right after its Start. Start without tasks raises only onQueueEnd (the queue stays
// Waiting). Cancel cancels the current task and makes the queue Finished; the queue then
// raises onQueueEnd (at its next step), never Finished. A cancelled queue starts no further
// task. Tasks' failures are not caught: one thrown by a task's Start ends the stepping.
//
// Main thread only. Destroying the queue stops its routine.

#include <memory>
#include <string>
#include <vector>

#include "core/BaseTask.h"
#include "core/HandlerList.h"
#include "core/ITask.h"
#include "core/TaskQueueType.h"
#include "platform/engine/Routine.h"

namespace Framework {

class TaskQueue : public BaseTask {
public:
    explicit TaskQueue(TaskQueueType type);
    TaskQueue(std::string name, TaskQueueType type);
    ~TaskQueue() override;

    EventAccess<ITask&> onTaskStart() { return {_onTaskStart, EventAccess<ITask&>::Adding::Combine}; }
    EventAccess<ITask&> onTaskEnd() { return {_onTaskEnd, EventAccess<ITask&>::Adding::Combine}; }
    EventAccess<> onQueueEnd() { return {_onQueueEnd, EventAccess<>::Adding::Combine}; }

    // Appends a task (also while the queue runs: it runs in its turn). No task is refused
    // (argument error "task").
    void Enqueue(std::shared_ptr<ITask> task);
    int Count() const { return static_cast<int>(tasks.size()); }
    // None when the queue is finished or has moved past its last task.
    ITask* CurrentTask() const;
    TaskQueueType Type() const { return type; }

    void Start() override;
    void Cancel() override;
    // Cancel, then forget the tasks.
    void Clear();
    // 0 while waiting, 1 when finished; while processing, 1 without tasks, otherwise the sum
    // of each task's progress over the number of tasks.
    float Progress() const override;

private:
    Engine::Routine Step();
    // Starts the task at currentTaskIndex between onTaskStart and, when it finished inside
    // its Start, onTaskEnd.
    void StartCurrent();
    // The Sync queue's stepping: as far as it can go now.
    void RunSync();
    void StopWaitingForTask();

    HandlerList<ITask&> _onTaskStart;
    HandlerList<ITask&> _onTaskEnd;
    HandlerList<> _onQueueEnd;
    const TaskQueueType type;
    std::vector<std::shared_ptr<ITask>> tasks;
    int currentTaskIndex = 0;

    Engine::RoutineHandle _routine;
    // Sync queues: the task whose finished event will step the queue on, and the handler.
    std::shared_ptr<ITask> _awaitedTask;
    Handler<> _onAwaitedTaskFinished;
    bool _syncRunning = false;
};

}  // namespace Framework
