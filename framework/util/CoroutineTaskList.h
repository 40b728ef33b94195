#pragma once
// Runs several routines side by side on one shared host and lets a caller wait until all of
// them have ended.
//
//   CoroutineTaskList list;
//   list.AddTask(LoadProfile());
//   list.AddTask(LoadInventory());
//   co_await list.WaitEnd();
//
// Main thread only. The list must outlive the routine WaitEnd returns.

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace Framework {

class CoroutineTaskList {
public:
    class CoroutineTask {
    public:
        // Set once the task's routine has ended (also when it ended by an error, which is logged).
        bool isFinished = false;

        // Starts `enumerator` at once on the shared host.
        static std::shared_ptr<CoroutineTask> Start(Engine::Routine enumerator);
    };

    // The host every task's routine runs on, shared by all lists; nullptr when none is set.
    static Engine::Behaviour* runner();
    static void SetRunner(Engine::Behaviour* host);

    // An empty list. Without a live host, the update-loop component becomes the host.
    CoroutineTaskList();

    // Starts the routine now, side by side with the others, and keeps its task.
    void AddTask(Engine::Routine enumerator);
    // The tasks in the list (finished ones included until WaitEnd removes them).
    int Count() const { return static_cast<int>(tasks.size()); }
    // Each frame: ends when no task is left, else removes the finished tasks and waits a
    // frame. So it ends one frame after the pass that removed the last task, and at once for
    // a list that is empty from the start.
    Engine::Routine WaitEnd();

private:
    std::vector<std::shared_ptr<CoroutineTask>> tasks;
};

}  // namespace Framework
