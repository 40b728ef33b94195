/*
 * Sends the three trigger contacts through the same detector call, each with its own function
 * name, so one can stay unset while the others work.
 */
#include "framework/util/ui/UITriggerDetector.h"

#include "framework/util/ui/internal/DetectorCall.h"

namespace Framework {

void UITriggerDetector::OnTriggerEnter2D(Engine::Collider2D* other) {
    Internal::CallDetectorFunction(element, functionToCallOnEnter, Any(other));
}

void UITriggerDetector::OnTriggerStay2D(Engine::Collider2D* other) {
    Internal::CallDetectorFunction(element, functionToCallOnStay, Any(other));
}

void UITriggerDetector::OnTriggerExit2D(Engine::Collider2D* other) {
    Internal::CallDetectorFunction(element, functionToCallOnExit, Any(other));
}

}  // namespace Framework
