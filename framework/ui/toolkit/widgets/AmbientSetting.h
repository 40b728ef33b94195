#pragma once
// The ambient light an object view swaps around its camera's renders: one colour, the
// scene's ambient sky colour while it is applied.

#include "platform/engine/Color.h"

namespace Framework::QuorWin {

struct AmbientSetting {
    AmbientSetting() = default;
    explicit AmbientSetting(const Engine::Color& ambientColor) : AmbientColor(ambientColor) {}

    Engine::Color AmbientColor{0, 0, 0, 0};
};

}  // namespace Framework::QuorWin
