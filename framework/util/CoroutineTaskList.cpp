/*
 * Starts routines on a shared host and tracks each through a small task object with a finished
 * flag. RunTask wraps the caller's routine and sets the flag, and WaitEnd polls the flags once a
 * frame.
 */
#include "framework/util/CoroutineTaskList.h"

#include <exception>

#include "core/Log.h"
#include "core/SystemUpdaterComponent.h"
#include "platform/base/Exception.h"
#include "platform/engine/Waits.h"

namespace Framework {

namespace {

Engine::Handle<Engine::Behaviour>& RunnerSlot() {
    static Engine::Handle<Engine::Behaviour> runner;
    return runner;
}

// The coroutine holds its own share of the task, so the flag can still be set after the list has
// dropped it.
Engine::Routine RunTask(std::shared_ptr<CoroutineTaskList::CoroutineTask> task, Engine::Routine enumerator) {
    try {
        co_await enumerator;
    } catch (const std::exception& e) {
        Log::Exception(e, "A task of a CoroutineTaskList failed");
    }
    // Reached after a logged error too; otherwise WaitEnd would wait for the failed task without
    // end.
    task->isFinished = true;
}

}  // namespace

Engine::Behaviour* CoroutineTaskList::runner() {
    Engine::Behaviour* host = RunnerSlot().Get();
    // A host scheduled for destruction counts as none, so the next list constructed picks a new
    // one.
    return host != nullptr && !host->IsDestroyScheduled() ? host : nullptr;
}

void CoroutineTaskList::SetRunner(Engine::Behaviour* host) { RunnerSlot() = Engine::Handle<Engine::Behaviour>(host); }

std::shared_ptr<CoroutineTaskList::CoroutineTask> CoroutineTaskList::CoroutineTask::Start(Engine::Routine enumerator) {
    auto task = std::make_shared<CoroutineTask>();
    Engine::Behaviour* host = runner();
    if (host == nullptr) throw Base::InvalidOperationException("No host to run the task on: the update loop does not exist.");
    host->StartCoroutine(RunTask(task, std::move(enumerator)));
    return task;
}

CoroutineTaskList::CoroutineTaskList() {
    if (runner() == nullptr) SetRunner(SystemUpdaterComponent::Instance());
}

// If Start throws for want of a host, nothing is added.
void CoroutineTaskList::AddTask(Engine::Routine enumerator) { tasks.push_back(CoroutineTask::Start(std::move(enumerator))); }

Engine::Routine CoroutineTaskList::WaitEnd() {
    for (;;) {
        if (tasks.empty()) co_return;
        // Going backwards, an erase moves only entries already visited, so none is skipped.
        for (int i = static_cast<int>(tasks.size()) - 1; i >= 0; --i) {
            if (tasks[static_cast<std::size_t>(i)]->isFinished) tasks.erase(tasks.begin() + i);
        }
        co_await Engine::NextFrame{};
    }
}

}  // namespace Framework
