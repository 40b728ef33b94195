#pragma once
// Forwards the 2D collisions of a window element's scene object to the element's script:
// when a collision begins, the element's function `functionToCall` is called with the
// engine's collision record as its one argument. Nothing is called once the element is
// gone, or while no function name is set.

#include <memory>
#include <string>

#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/engine/Behaviour.h"

namespace Framework {

class UICollisionDetecor final : public Engine::Behaviour {
public:
    std::weak_ptr<QuorWin::QRWElement> element;
    std::string functionToCall;

protected:
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
};

}  // namespace Framework
