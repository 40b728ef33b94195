#pragma once
// Forwards the 2D trigger contacts of a window element's scene object to the element's
// script: when another collider enters the trigger, stays in it (each physics step) and
// leaves it, the matching function is called with that other collider as its one argument.
// Nothing is called once the element is gone, or for a function name that is not set.

#include <memory>
#include <string>

#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/engine/Behaviour.h"

namespace Framework {

class UITriggerDetector final : public Engine::Behaviour {
public:
    std::weak_ptr<QuorWin::QRWElement> element;
    std::string functionToCallOnEnter;
    std::string functionToCallOnStay;
    std::string functionToCallOnExit;

protected:
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnTriggerStay2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;
};

}  // namespace Framework
