#pragma once
// The event-chained queue driven by routines (see BaseTaskQueue.h): each Load is a routine
// on the Loom component that holds the queue's lock until it ends. A CoroutineTask's routine
// runs nested in it (the task's Start is not called, so it stays Waiting until it
// finishes); any other task is started, from the main-thread queue, by a routine on the
// update loop that calls its Start and then waits one frame. The finished event is raised
// on the main thread. Needs the Loom (play mode) and, for other tasks, the update loop.

#include <memory>

#include "core/BaseTaskQueue.h"
#include "platform/engine/Routine.h"

namespace Framework {

class CoroutineTaskQueue : public BaseTaskQueue {
public:
    CoroutineTaskQueue(TaskQueueMode mode, bool preserveTasks) : BaseTaskQueue(mode, preserveTasks) {}

protected:
    void Load() override;

private:
    Engine::Routine LoadRoutine();
    static Engine::Routine StartAndWait(std::shared_ptr<ITask> task);
};

}  // namespace Framework
