#include "platform/engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/UprightCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SphereCollider.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/CharacterController.h"

namespace Engine::Internal {

Lockstep::FP GroundFixed(double value) {
    return Lockstep::FP::FromRaw(std::llround(value * static_cast<double>(Lockstep::FP::RawOne)));
}

Lockstep::FPVector2 GroundPoint(const Vector3& point) { return {GroundFixed(point.x), GroundFixed(point.z)}; }

ColliderShape CylinderShape(const Vector3& center, float radius, float height) {
    radius = std::fabs(radius);
    const float half = std::max(std::fabs(height) * 0.5f, radius);
    ColliderShape shape;
    shape.ground = Lockstep::detail::MakeCircle(GroundPoint(center), GroundFixed(radius));
    shape.bottom = center.y - half;
    shape.top = center.y + half;
    return shape;
}

ColliderShape SphereShape(const Vector3& center, float radius) {
    return CylinderShape(center, radius, 2 * std::fabs(radius));
}

namespace {

ColliderShape UprightShape(const UprightCollider& collider, const Vector3& position) {
    const Transform* t = collider.gameObject()->transform();
    const Vector3 scale = t->lossyScale();
    const float ground = std::max(std::fabs(scale.x), std::fabs(scale.z));
    const Vector3 center = position + t->rotation() * Vector3::Scale(collider.center(), scale);
    return CylinderShape(center, collider.radius() * ground, collider.height() * std::fabs(scale.y));
}

}  // namespace

ColliderShape ControllerShapeAt(const CharacterController& controller, const Vector3& position) {
    return UprightShape(controller, position);
}

std::optional<ColliderShape> ShapeOf(const Collider& collider) {
    const Transform* t = collider.gameObject()->transform();
    const Quaternion rotation = t->rotation();
    const Vector3 scale = t->lossyScale();
    if (const auto* upright = dynamic_cast<const UprightCollider*>(&collider)) return UprightShape(*upright, t->position());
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
    shape.ground = Lockstep::detail::MakeBox(GroundPoint(center),
                                             {GroundFixed(half.x), GroundFixed(half.z)},
                                             GroundFixed(heading));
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
