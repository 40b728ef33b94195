#pragma once
// A task made of tasks that all run at once; it finishes when every one of them has.
//
// Start starts every task that has not finished yet, in order. When all have finished by
// then (also with no tasks) the list finishes inside Start; otherwise a routine on the
// update-loop component looks once per frame (from the frame after Start on) and finishes
// the list when all have. A task added to a running list starts at once. Cancel (the base
// one) makes the list Finished; the watching routine then ends without raising Finished.
//
// Main thread only. Destroying the list stops its routine.

#include <memory>
#include <string>
#include <vector>

#include "core/Action.h"
#include "core/BaseTask.h"
#include "core/ITask.h"
#include "platform/engine/Routine.h"

namespace Framework {

class ParallelTaskList : public BaseTask {
public:
    ParallelTaskList() = default;
    explicit ParallelTaskList(std::string name) : BaseTask(std::move(name)) {}
    explicit ParallelTaskList(Action onFinishedHandler) : BaseTask(std::move(onFinishedHandler)) {}
    ParallelTaskList(std::string name, Action onFinishedHandler)
        : BaseTask(std::move(name), std::move(onFinishedHandler)) {}
    ~ParallelTaskList() override;

    // Appends; on a running list a task that is not finished is started at once. No task is
    // refused (argument error "task").
    void AddTask(std::shared_ptr<ITask> task);
    int Count() const { return static_cast<int>(tasks.size()); }

    void Start() override;
    // Every task is finished (true without tasks); the list's own state is not looked at.
    bool IsFinished() const override;
    // 1 without tasks, otherwise the mean of the tasks' progress.
    float Progress() const override;
    // A routine that starts the list and ends once every task has finished (checked once
    // per frame); a caller's routine awaits it to wait for the whole list.
    Engine::Routine WaitFinish();

private:
    Engine::Routine Watch();

    std::vector<std::shared_ptr<ITask>> tasks;
    Engine::RoutineHandle _routine;
};

}  // namespace Framework
