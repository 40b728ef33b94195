#pragma once
// The event-chained queue that starts each task at once, on the thread that loaded it, and
// raises its finished event at once (see BaseTaskQueue.h).

#include "core/BaseTaskQueue.h"

namespace Framework {

class SyncTaskQueue : public BaseTaskQueue {
public:
    SyncTaskQueue(TaskQueueMode mode, bool preserveTasks) : BaseTaskQueue(mode, preserveTasks) {}

protected:
    void Load() override;
};

}  // namespace Framework
