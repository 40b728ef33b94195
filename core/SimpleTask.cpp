#include "core/SimpleTask.h"

#include <memory>

namespace Framework {

SimpleTask::SimpleTask(InitializeAction method) : _initializeAction(std::move(method)) {}

SimpleTask::SimpleTask(Action method) : _initializeAction(RunThenComplete(std::move(method))) {}

SimpleTask::SimpleTask(std::string name, Action method)
    : BaseTask(std::move(name)), _initializeAction(RunThenComplete(std::move(method))) {}

SimpleTask::InitializeAction SimpleTask::RunThenComplete(Action method) {
    return [method = std::move(method)](const Action& onComplete) {
        if (method) method();
        onComplete();
    };
}

void SimpleTask::Start() {
    state = TaskQueueState::Processing;
    // The callback finds the task through a weak reference when it can, so one called after
    // the task is gone does nothing.
    std::weak_ptr<BaseTask> weak = weak_from_this();
    Action onComplete;
    if (!weak.expired())
        onComplete = [weak] {
            if (auto self = weak.lock()) static_cast<SimpleTask*>(self.get())->DoFinish();
        };
    else
        onComplete = [this] { DoFinish(); };
    if (_initializeAction) _initializeAction(onComplete);
}

}  // namespace Framework
