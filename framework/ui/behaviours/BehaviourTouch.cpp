/*
 * Tests touches against an element by converting its screen rectangle to viewport form and asking
 * whether that contains the position's x and y; z plays no part.
 */
#include "framework/ui/behaviours/BehaviourTouch.h"

#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"

namespace Framework::UI {

Geometry::Rect BehaviourTouch::PixelRect(QuorWin::QRWElement& element) {
    return QuorWin::QRWUtils::GetRectScreenToViewport(element.GetScreenRect(), false, Geometry::Rect::zero());
}

bool BehaviourTouch::InsideScreenRect(QuorWin::QRWElement& element, const Engine::Vector3& position) {
    return PixelRect(element).Contains({position.x, position.y});
}

}  // namespace Framework::UI
