/*
 * Maps screen points onto the plane of a rect layout. ScreenPointToWorldPointInRectangle does the
 * geometry, and the other methods build on it: one moves the layout to the world point, one
 * converts it to local space, and the containment test uses that local point. A failure to hit the
 * plane is passed up as false.
 */
#include "platform/engine/ui/RectLayoutUtility.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Rect.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Transform.h"

namespace Engine::UI {

bool RectLayoutUtility::ScreenPointToWorldPointInRectangle(const RectLayout& rect, const Vector2& screenPoint,
                                                           const Camera* camera, Vector3& worldPoint) {
    const Transform* transform = rect.transform();
    // The object's position lies on the plane, and its rotation turns the local z axis into the
    // normal.
    const Plane plane(transform->rotation() * Vector3(0, 0, -1), transform->position());
    if (camera != nullptr) {
        const Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0));
        float enter = 0;
        if (!plane.Raycast(ray, enter)) return false;
        worldPoint = ray.GetPoint(enter);
        return true;
    }
    // The line (x, y, z) for every z: Dot(n, p) + d = 0 solved for z.
    if (std::fabs(plane.normal.z) < 1e-6f) return false;
    // For a plane through z = 5 with normal (0, 0, -1), distance is 5 and z = -5 / -1 = 5. The
    // check above keeps the divisor away from zero.
    const float z = -(plane.normal.x * screenPoint.x + plane.normal.y * screenPoint.y + plane.distance) / plane.normal.z;
    worldPoint = Vector3(screenPoint.x, screenPoint.y, z);
    return true;
}

bool RectLayoutUtility::PlaceAtScreenPoint(RectLayout& rect, const Vector2& screenPoint, const Camera* camera) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // The target lies on the layout's current plane, so the move slides it within that plane.
    rect.transform()->SetPosition(world);
    return true;
}

bool RectLayoutUtility::ScreenPointToLocalPointInRectangle(const RectLayout& rect, const Vector2& screenPoint,
                                                           const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // Local coordinates are measured from the pivot, as the layout's rectangle is, which lets the
    // two be compared directly.
    const Vector3 local = rect.transform()->InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectLayoutUtility::RectangleContainsScreenPoint(const RectLayout& rect, const Vector2& screenPoint,
                                                     const Camera* camera) {
    Vector2 local;
    // No point on the plane counts as outside.
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect.rect();
    // All four edges count as inside, so a point on the shared edge of two touching rectangles is
    // in both.
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

}  // namespace Engine::UI
