#pragma once
// The base of the framework's tasks: a name, a state and the finished event.
//
// Waiting -> (Start) -> Processing -> (DoFinish) -> Finished; Cancel moves any state to
// Finished without raising the event. Start has no guard: calling it again starts the work
// again. Tasks catch nothing: what their work throws reaches whoever started it.
//
// Main thread, except where a queue starts a task on a worker thread (its finished
// handlers then run there). No lock.

#include <memory>
#include <optional>
#include <string>

#include "core/Action.h"
#include "core/HandlerList.h"
#include "core/ITask.h"
#include "core/TaskQueueState.h"

namespace Framework {

class BaseTask : public ITask, public std::enable_shared_from_this<BaseTask> {
public:
    ~BaseTask() override = default;
    BaseTask(const BaseTask&) = delete;
    BaseTask& operator=(const BaseTask&) = delete;

    // Adding combines: a handler added twice runs twice.
    EventAccess<> Finished() override { return {onFinished, EventAccess<>::Adding::Combine}; }
    // State Processing.
    void Start() override;
    // State Finished; the finished event is not raised.
    void Cancel() override;
    bool IsFinished() const override { return state == TaskQueueState::Finished; }
    // 0 while waiting, 0.5 while processing, 1 when finished.
    float Progress() const override;
    const std::optional<std::string>& Name() const override { return name; }

    TaskQueueState State() const { return state; }

protected:
    BaseTask() = default;
    explicit BaseTask(std::string name) : name(std::move(name)) {}
    explicit BaseTask(Action onFinishedHandler);
    BaseTask(std::string name, Action onFinishedHandler);

    // State Finished, then the finished event (when it has handlers).
    void DoFinish();

    HandlerList<> onFinished;
    std::optional<std::string> name;
    TaskQueueState state = TaskQueueState::Waiting;
};

}  // namespace Framework
