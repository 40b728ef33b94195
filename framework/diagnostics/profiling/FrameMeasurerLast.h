#pragma once
// The frame measurer's last component, on the main camera's object: its callbacks run after
// every other behaviour's in each phase, and its routines (the end of each fixed step, the
// end of the frame, and the wait on a routine that lands after the next-frame routines,
// before the animation step) wait from its creation. On an object without a camera it
// reports an engine error and measures all the same.

#include <memory>

#include "framework/diagnostics/profiling/FrameWatches.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace Framework::Diagnostics {

class FrameMeasurerLast : public Engine::Behaviour {
public:
    static constexpr const char* MissingCameraError = "This component should have a Camera which render nothing attached to it.";
    int ExecutionOrder() const override { return LastPlace; }
    std::shared_ptr<FrameWatches> watches;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    Engine::Routine AfterStepRoutine();
    Engine::Routine EndOfFrameRoutine();
    Engine::Routine NestedWaitRoutine();
};

}  // namespace Framework::Diagnostics
