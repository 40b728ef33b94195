#pragma once
// The frame measurer's first component: its callbacks run before every other behaviour's in
// each phase, and its routines (the end of the frame, then the end of each fixed step) wait
// from its creation. Its routines end for good once they find it disabled.

#include <memory>

#include "framework/diagnostics/profiling/FrameWatches.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace Framework::Diagnostics {

class FrameMeasurerFirst : public Engine::Behaviour {
public:
    int ExecutionOrder() const override { return FirstPlace; }
    // The measurer's watches, shared with the last component.
    std::shared_ptr<FrameWatches> watches;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    Engine::Routine EndOfFrameRoutine();
    Engine::Routine AfterStepRoutine();
};

}  // namespace Framework::Diagnostics
