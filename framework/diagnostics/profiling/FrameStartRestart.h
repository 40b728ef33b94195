#pragma once
// Restarts the frame-rate monitor's stopwatch at the start of every frame: its callbacks run
// before those of the default place (-31990). Does nothing without a monitor.

#include "platform/engine/Behaviour.h"

namespace Framework::Diagnostics {

class FrameStartRestart : public Engine::Behaviour {
public:
    static constexpr int Order = -31990;
    int ExecutionOrder() const override { return Order; }

protected:
    void Update() override;
};

}  // namespace Framework::Diagnostics
