/*
 * Drives the queue with coroutines: Load starts LoadRoutine, which takes the next task and either
 * awaits its coroutine in place or posts it to be started through StartAndWait.
 */
#include "core/CoroutineTaskQueue.h"

#include "core/CoroutineTask.h"
#include "core/Loom.h"
#include "core/SystemUpdater.h"
#include "platform/base/Exception.h"
#include "platform/engine/Waits.h"

namespace Framework {

void CoroutineTaskQueue::Load() {
    Loom* loom = Loom::Current();
    if (loom == nullptr) throw Base::InvalidOperationException("The main-thread queue (Loom) does not exist.");
    loom->StartCoroutine(LoadRoutine());
}

Engine::Routine CoroutineTaskQueue::LoadRoutine() {
    // Declared before the lock and so destroyed after it: the monitor can't go away while it is
    // still held.
    std::shared_ptr<BaseTaskQueue> keep = KeepAlive();
    Base::MonitorLock lock(SyncRoot());  // held until the routine ends
    const Next next = TakeNext(false);
    if (next == Next::Finished) {
        Loom::QueueOnMainThread([this, keep] { OnFinished(); });
        co_return;
    }
    if (next == Next::Emptied) co_return;
    std::shared_ptr<ITask> task = Current;
    if (auto* coroutineTask = dynamic_cast<CoroutineTask*>(task.get())) {
        // The task's finished event is raised inside this await, so the next Load can begin while
        // the lock is held; the monitor's re-entrancy allows that on the same thread.
        co_await coroutineTask->StartCoroutine();
        co_return;
    }
    Loom::QueueOnMainThread([task] { SystemUpdater::StartCoroutine(StartAndWait(task)); });
}

// Taken by value, so the coroutine keeps the task alive across the wait.
Engine::Routine CoroutineTaskQueue::StartAndWait(std::shared_ptr<ITask> task) {
    task->Start();
    co_await Engine::NextFrame{};
}

}  // namespace Framework
