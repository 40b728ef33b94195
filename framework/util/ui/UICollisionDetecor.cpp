/*
 * Wraps the collision record in an Any and hands it to the shared detector call.
 */
#include "framework/util/ui/UICollisionDetecor.h"

#include "framework/util/ui/internal/DetectorCall.h"

namespace Framework {

void UICollisionDetecor::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    Internal::CallDetectorFunction(element, functionToCall, Any(collision));
}

}  // namespace Framework
