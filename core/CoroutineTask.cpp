/*
 * Runs a task as a coroutine: Start launches StartCoroutine on the updater, which awaits the
 * supplied routine and then calls DoFinish. Cancel and the destructor stop the launched routine
 * through its saved handle. Both forms of routine maker end up as one stored Process.
 */
#include "core/CoroutineTask.h"

#include <algorithm>

#include "core/internal/UpdaterHost.h"

namespace Framework {

CoroutineTask::CoroutineTask(Process method) : process(std::move(method)) {}

CoroutineTask::CoroutineTask(ProcessTask method) : process(WrapProcessTask(std::move(method))) {}

CoroutineTask::CoroutineTask(std::string name, Process method) : BaseTask(std::move(name)), process(std::move(method)) {}

CoroutineTask::CoroutineTask(std::string name, ProcessTask method)
    : BaseTask(std::move(name)), process(WrapProcessTask(std::move(method))) {}

// The routine refers to this task.
CoroutineTask::~CoroutineTask() { Internal::StopOnUpdater(routineHandle); }

CoroutineTask::Process CoroutineTask::WrapProcessTask(ProcessTask method) {
    // An empty maker must stay empty: a lambda wrapped around it would pass the test in
    // StartCoroutine and then throw std::bad_function_call.
    if (!method) return {};
    return [this, method = std::move(method)] { return method(*this); };
}

void CoroutineTask::Start() {
    // Fetched before the state changes, so a missing update loop throws and leaves the state as it
    // was.
    SystemUpdaterComponent& updater = Internal::RequireUpdater();
    state = TaskQueueState::Processing;
    routineHandle = updater.StartCoroutine(StartCoroutine());
}

void CoroutineTask::Cancel() {
    Internal::StopOnUpdater(routineHandle);
    state = TaskQueueState::Finished;
}

float CoroutineTask::Progress() const {
    switch (state) {
        case TaskQueueState::Processing: return progress;
        case TaskQueueState::Finished: return 1.0f;
        case TaskQueueState::Waiting: break;
    }
    return 0.0f;
}

// At 0.7, adding 0.5 gives 1; at 0.2, adding -0.5 gives 0.
void CoroutineTask::AddProgress(float value) { progress = std::clamp(progress + value, 0.0f, 1.0f); }

Engine::Routine CoroutineTask::StartCoroutine() {
    if (process) co_await process();
    DoFinish();
}

}  // namespace Framework
