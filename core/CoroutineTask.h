#pragma once
// A task that runs a resumable routine on the update-loop component and finishes when the
// routine has ended: its finished handlers run right after the routine's last step.
//
//   auto task = std::make_shared<Framework::CoroutineTask>("Saves", [](Framework::CoroutineTask& self)
//       -> Engine::Routine {
//       co_await Engine::NextFrame{};
//       self.AddProgress(0.5f);
//       ...
//   });
//   task->Start();   // the routine's first step runs here
//
// Without a routine maker the task finishes inside Start. A routine that throws ends (the
// engine logs it) and the task stays Processing. Destroying the task stops its routine.
// Start needs the update loop (SystemUpdater::Initialize); before it, invalid operation.

#include <functional>
#include <string>

#include "core/BaseTask.h"
#include "platform/engine/Routine.h"

namespace Framework {

class CoroutineTask : public BaseTask {
public:
    // Makes the task's routine.
    using Process = std::function<Engine::Routine()>;
    // Makes the task's routine, which may report progress on its own task.
    using ProcessTask = std::function<Engine::Routine(CoroutineTask& ownerTask)>;

    explicit CoroutineTask(Process method);
    explicit CoroutineTask(ProcessTask method);
    CoroutineTask(std::string name, Process method);
    CoroutineTask(std::string name, ProcessTask method);
    ~CoroutineTask() override;

    // State Processing; starts StartCoroutine() on the update-loop component.
    void Start() override;
    // Stops the routine started by Start (if any); state Finished, no finished event.
    void Cancel() override;
    // The progress reported while processing; 0 while waiting, 1 when finished.
    float Progress() const override;

    // The routine that runs the task: the task's own routine as a nested part, then state
    // Finished and the finished event. Queues may await it directly instead of calling Start.
    Engine::Routine StartCoroutine();

    // Unclamped.
    void SetProgress(float value) { progress = value; }
    // Clamped to 0..1.
    void AddProgress(float value);

private:
    Process WrapProcessTask(ProcessTask method);

    const Process process;
    Engine::RoutineHandle routineHandle;
    float progress = 0;
};

}  // namespace Framework
