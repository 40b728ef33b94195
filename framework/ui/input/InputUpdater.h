#pragma once
// The one owner of the input order of a frame: the gesture recogniser's update (which ends
// with the pinch tracker), then the touch hub's touch step, then its pinch step. Place it
// once, next to the recogniser and the hub; either may be missing.

#include <memory>

#include "platform/engine/Behaviour.h"

namespace Framework::UI {

class InputUpdater : public Engine::Behaviour {
public:
    // The same order, for a program that drives frames itself.
    static void RunFrame();

    void Update() override { RunFrame(); }
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<InputUpdater>(); }
};

}  // namespace Framework::UI
