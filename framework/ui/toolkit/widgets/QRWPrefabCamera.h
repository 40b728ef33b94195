#pragma once
// The component on the camera of an object view inside a window (the camera that draws one
// 3D object into an element's picture). Code that looks for the camera drawing the scene
// leaves cameras carrying it out.

#include <memory>

#include "platform/engine/Behaviour.h"

namespace Framework::QuorWin {

class QRWPrefabCamera : public Engine::Behaviour {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<QRWPrefabCamera>(); }
};

}  // namespace Framework::QuorWin
