#include "platform/engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SphereCollider.h"
#include "platform/engine/Transform.h"

namespace Engine::Internal {

namespace {

Lockstep::FP ColliderShapeFixed(double value) {
    return Lockstep::FP::FromRaw(std::llround(value * static_cast<double>(Lockstep::FP::RawOne)));
}

Lockstep::FPVector2 ColliderShapeGround(const Vector3& point) {
    return {ColliderShapeFixed(point.x), ColliderShapeFixed(point.z)};
}

}  // namespace

ColliderShape SphereShape(const Vector3& center, float radius) {
    radius = std::fabs(radius);
    ColliderShape shape;
    shape.ground = Lockstep::detail::MakeCircle(ColliderShapeGround(center), ColliderShapeFixed(radius));
    shape.bottom = center.y - radius;
    shape.top = center.y + radius;
    return shape;
}

std::optional<ColliderShape> ShapeOf(const Collider& collider) {
    const Transform* t = collider.gameObject()->transform();
    const Quaternion rotation = t->rotation();
    const Vector3 scale = t->lossyScale();
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        const Vector3 center = t->position() + rotation * Vector3::Scale(sphere->center(), scale);
        return SphereShape(center, sphere->radius() * largest);
    }
    const auto* box = dynamic_cast<const BoxCollider*>(&collider);
    if (box == nullptr) return std::nullopt;
    const Vector3 center = t->position() + rotation * Vector3::Scale(box->center(), scale);
    const Vector3 half = Vector3(std::fabs(box->size().x * scale.x), std::fabs(box->size().y * scale.y),
                                 std::fabs(box->size().z * scale.z)) * 0.5f;
    // The heading: where the box's own x axis points on the ground.
    const Vector3 axis = rotation * Vector3(1, 0, 0);
    const double heading = std::atan2(static_cast<double>(axis.z), static_cast<double>(axis.x));
    ColliderShape shape;
    shape.ground = Lockstep::detail::MakeBox(ColliderShapeGround(center),
                                             {ColliderShapeFixed(half.x), ColliderShapeFixed(half.z)},
                                             ColliderShapeFixed(heading));
    shape.bottom = center.y - half.y;
    shape.top = center.y + half.y;
    return shape;
}

bool Overlaps(const ColliderShape& a, const ColliderShape& b) {
    if (a.bottom > b.top || b.bottom > a.top) return false;
    Lockstep::detail::Contact2D contact;
    return Lockstep::detail::Collide(a.ground, b.ground, contact);
}

}  // namespace Engine::Internal
