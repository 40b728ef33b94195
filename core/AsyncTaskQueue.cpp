/*
 * Advances the queue by one task per Load: the next task is taken under the lock, then started on
 * a worker, or the finished event is posted to the main thread.
 */
#include "core/AsyncTaskQueue.h"

#include "core/Loom.h"
#include "core/internal/Guarded.h"

namespace Framework {

void AsyncTaskQueue::Load() {
    std::shared_ptr<ITask> task;
    Next next;
    {
        Base::MonitorLock lock(SyncRoot());
        next = TakeNext(true);
        // Copied while the lock is held, because Current may already be another task when the
        // worker runs.
        task = Current;
    }
    std::shared_ptr<BaseTaskQueue> keep = KeepAlive();
    switch (next) {
        case Next::Finished: Loom::QueueOnMainThread([this, keep] { OnFinished(); }); break;
        case Next::Task:
            // Handed over outside the lock: RunAsync may wait for a free worker.
            Loom::RunAsync([this, keep, task] {
                if (!Internal::Guarded(Loom::defaultCategory, "RunAsync", [&] { task->Start(); })) Load();
            });
            break;
        case Next::Emptied: break;
    }
}

}  // namespace Framework
