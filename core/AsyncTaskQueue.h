#pragma once
// The event-chained queue that starts each task on a worker thread (Loom::RunAsync) and
// raises its finished event on the main thread (see BaseTaskQueue.h). A task whose Start
// fails on the worker is logged under "Loom" and counts as ended: the queue goes on with the
// next task instead of waiting for a finished event that never comes.

#include "core/BaseTaskQueue.h"

namespace Framework {

class AsyncTaskQueue : public BaseTaskQueue {
public:
    AsyncTaskQueue(TaskQueueMode mode, bool preserveTasks) : BaseTaskQueue(mode, preserveTasks) {}

protected:
    void Load() override;
};

}  // namespace Framework
