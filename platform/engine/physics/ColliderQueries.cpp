/*
 * Answers where a collider is closest to a point and what box encloses it, both from the shape
 * that ShapeOf gives, so tilts of a box are not reflected.
 */
#include <algorithm>
#include <optional>

#include "platform/engine/Collider.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/ColliderShape.h"

namespace Engine {

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    const std::optional<Internal::ColliderShape> shape = Internal::ShapeOf(*this);
    if (!shape) return position;
    Lockstep::FPVector2 point, normal;
    Lockstep::detail::ClosestPoint(shape->ground, Internal::GroundPoint(position), point, normal);
    // The height is clamped apart from the ground point: between 0 and 2, a y of 5 becomes 2 and
    // 1.3 stays.
    return {Internal::GroundFloat(point.X), std::clamp(position.y, shape->bottom, shape->top),
            Internal::GroundFloat(point.Y)};
}

Bounds Collider::bounds() const {
    const std::optional<Internal::ColliderShape> shape = Internal::ShapeOf(*this);
    // Without a shape the box has no size.
    if (!shape) return Bounds(gameObject()->transform()->position(), Vector3::zero());
    Bounds box;
    box.SetMinMax({Internal::GroundFloat(shape->ground.Min.X), shape->bottom, Internal::GroundFloat(shape->ground.Min.Y)},
                  {Internal::GroundFloat(shape->ground.Max.X), shape->top, Internal::GroundFloat(shape->ground.Max.Y)});
    return box;
}

}  // namespace Engine
