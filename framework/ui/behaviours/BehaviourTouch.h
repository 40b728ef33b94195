#pragma once
// Small readings of the touch hub's reports shared by the gesture behaviours: whether a
// touch position lies on an element's screen rectangle, the scene object of a raycast hit,
// and a hub position as the 2D vector the scripts receive.

#include "core/util/Rect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Framework::QuorWin {
class QRWElement;
}

namespace Framework::UI {

struct BehaviourTouch {
    // The element's screen rectangle in pixels from the bottom left of the screen.
    static Geometry::Rect PixelRect(QuorWin::QRWElement& element);
    // The position (pixels from the bottom left) lies in PixelRect: the lower edges belong
    // to it, the upper edges do not.
    static bool InsideScreenRect(QuorWin::QRWElement& element, const Engine::Vector3& position);
    // The scene object that owns the hit's collider; nullptr without a collider.
    static Engine::GameObject* ObjectOf(const Engine::RaycastHit& hit) {
        return hit.collider != nullptr ? hit.collider->gameObject() : nullptr;
    }
    static Engine::Vector2 Flat(const Engine::Vector3& v) { return {v.x, v.y}; }
};

}  // namespace Framework::UI
