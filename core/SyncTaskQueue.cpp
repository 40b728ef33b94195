#include "core/SyncTaskQueue.h"

namespace Framework {

void SyncTaskQueue::Load() {
    Base::MonitorLock lock(SyncRoot());
    switch (TakeNext(true)) {
        case Next::Finished: OnFinished(); break;
        case Next::Task: {
            // Held for the call: a task finishing inside its Start loads the next one, which
            // replaces Current.
            std::shared_ptr<ITask> task = Current;
            task->Start();
            break;
        }
        case Next::Emptied: break;
    }
}

}  // namespace Framework
