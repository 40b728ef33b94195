/*
 * Tracks a task's state with plain assignments; Start here only marks it as processing, so a
 * subclass does the work and calls DoFinish at its end.
 */
#include "core/BaseTask.h"

namespace Framework {

BaseTask::BaseTask(Action onFinishedHandler) { onFinished.Add(std::move(onFinishedHandler)); }

BaseTask::BaseTask(std::string name, Action onFinishedHandler) : name(std::move(name)) {
    onFinished.Add(std::move(onFinishedHandler));
}

void BaseTask::Start() { state = TaskQueueState::Processing; }

void BaseTask::Cancel() { state = TaskQueueState::Finished; }

float BaseTask::Progress() const {
    switch (state) {
        case TaskQueueState::Finished: return 1.0f;
        case TaskQueueState::Processing: return 0.5f;
        case TaskQueueState::Waiting: break;
    }
    return 0.0f;
}

void BaseTask::DoFinish() {
    // Set before the event, so handlers already see IsFinished true and Progress 1.
    state = TaskQueueState::Finished;
    if (onFinished.HasHandlers()) onFinished.Raise();
}

}  // namespace Framework
