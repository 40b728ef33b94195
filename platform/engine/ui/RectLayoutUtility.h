#pragma once
// Screen points on rectangle-based UI: where a screen point falls in a rect layout's own
// space. The layout's plane is the plane of its object (through its position, facing along
// its forward axis). With a camera, the point is where the camera's ray through the screen
// point meets that plane in front of the camera; without one (a UI drawn over the screen, in
// screen pixels), the screen point (x, y) is itself a world point on the line along z that
// meets the plane.

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Engine {
class Camera;
class RectLayout;
}  // namespace Engine

namespace Engine::UI {

class RectLayoutUtility {
public:
    // The world point of the layout's plane under the screen point; false (and `worldPoint`
    // untouched) when the ray or line runs along the plane, or the plane is behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectLayout& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same point in the layout's local space (x and y; its rectangle is RectLayout::rect).
    static bool ScreenPointToLocalPointInRectangle(const RectLayout& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // Whether the screen point falls inside the layout's rectangle.
    static bool RectangleContainsScreenPoint(const RectLayout& rect, const Vector2& screenPoint, const Camera* camera);
    // Puts the layout's pivot (its object's position) at the world point of its plane under
    // the screen point; false (the layout left where it is) when there is no such point.
    static bool PlaceAtScreenPoint(RectLayout& rect, const Vector2& screenPoint, const Camera* camera);
};

}  // namespace Engine::UI
