/*
 * Turns colliders into upright shapes, a fixed-point outline on the ground between two float
 * heights, and tests such shapes for overlap. KindOf sorts a collider by type, and ShapeOf applies
 * the object's position, rotation and scale for that kind. Cylinders all go through CylinderShape,
 * while boxes are built in ShapeOf itself. ControllerShapeAt takes the position as an argument, so
 * a place can be tried without moving the object.
 */
#include "platform/engine/physics/ColliderShape.h"
#include "platform/engine/ComponentCast.h"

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
    // Rounds to the nearest raw step instead of cutting off, so the error is the same for negative
    // and positive coordinates. A value of 0.5 becomes half of RawOne.
    return Lockstep::FP::FromRaw(std::llround(value * static_cast<double>(Lockstep::FP::RawOne)));
}

Lockstep::FPVector2 GroundPoint(const Vector3& point) { return {GroundFixed(point.x), GroundFixed(point.z)}; }

ColliderShape CylinderShape(const Vector3& center, float radius, float height) {
    radius = std::fabs(radius);
    // The cylinder is never lower than its diameter: radius 0.5 with height 0.6 gives a half
    // height of 0.5, not 0.3.
    const float half = std::max(std::fabs(height) * 0.5f, radius);
    ColliderShape shape;
    shape.outline = Lockstep::Shape2DConfig::Circle(GroundFixed(radius));
    shape.place.Position = GroundPoint(center);
    // Outline and position must be set before this, as the placed shape is computed from them.
    shape.ground = Lockstep::detail::PlaceShape(shape.outline, shape.place);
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
    // A scale of (1, 3, 2) doubles the radius and triples the height, since the outline has to
    // stay a circle.
    const float ground = std::max(std::fabs(scale.x), std::fabs(scale.z));
    // The rotation only carries the centre offset round the object; the cylinder itself stays
    // upright.
    const Vector3 center = position + t->rotation() * Vector3::Scale(collider.center(), scale);
    return CylinderShape(center, collider.radius() * ground, collider.height() * std::fabs(scale.y));
}

}  // namespace

ColliderShape ControllerShapeAt(const CharacterController& controller, const Vector3& position) {
    return UprightShape(controller, position);
}

ColliderKind KindOf(const Collider& collider) {
    // Testing for the base type also covers CharacterController, which derives from it.
    if (ComponentCast<UprightCollider>(&collider) != nullptr) return ColliderKind::Upright;
    if (ComponentCast<SphereCollider>(&collider) != nullptr) return ColliderKind::Sphere;
    if (ComponentCast<BoxCollider>(&collider) != nullptr) return ColliderKind::Box;
    return ColliderKind::None;
}

std::optional<ColliderShape> ShapeOf(const Collider& collider) { return ShapeOf(collider, KindOf(collider)); }

namespace {

// How far the corners of the box (half sizes `half` turned by `rotation`) reach out of the
// outline of half sizes (half.x, half.z) turned by `heading` on the ground.
float ShapeTiltReach(const Quaternion& rotation, const Vector3& half, double heading) {
    const float c = static_cast<float>(std::cos(heading)), s = static_cast<float>(std::sin(heading));
    float reach = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the counter choose the signs: corner 5 is (+x, -y, +z).
        const Vector3 local((corner & 1) != 0 ? half.x : -half.x, (corner & 2) != 0 ? half.y : -half.y,
                            (corner & 4) != 0 ? half.z : -half.z);
        const Vector3 p = rotation * local;
        // The corner is turned back by the heading so it can be compared with the half sizes.
        // Sticking out by 0.3 along one side and 0.4 along the other makes a reach of 0.5; a
        // corner inside counts as 0.
        const float u = std::max(std::fabs(p.x * c + p.z * s) - half.x, 0.0f);
        const float v = std::max(std::fabs(-p.x * s + p.z * c) - half.z, 0.0f);
        reach = std::max(reach, std::sqrt(u * u + v * v));
    }
    return reach;
}

}  // namespace

std::optional<ColliderShape> ShapeOf(const Collider& collider, ColliderKind kind) {
    // The kind must be the one KindOf gives for this collider, because the casts below do not
    // check the type.
    if (kind == ColliderKind::None) return std::nullopt;
    const Transform* t = collider.gameObject()->transform();
    if (kind == ColliderKind::Upright) return UprightShape(static_cast<const UprightCollider&>(collider), t->position());
    const Quaternion rotation = t->rotation();
    const Vector3 scale = t->lossyScale();
    if (kind == ColliderKind::Sphere) {
        const auto& sphere = static_cast<const SphereCollider&>(collider);
        // A scale of (1, 3, 2) makes a radius of 0.5 into 1.5, in height as well as on the ground.
        const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        const Vector3 center = t->position() + rotation * Vector3::Scale(sphere.center(), scale);
        return SphereShape(center, sphere.radius() * largest);
    }
    const auto& box = static_cast<const BoxCollider&>(collider);
    const Vector3 center = t->position() + rotation * Vector3::Scale(box.center(), scale);
    // Taken as absolute values, so a mirrored scale does not yield a negative half size.
    const Vector3 half = Vector3(std::fabs(box.size().x * scale.x), std::fabs(box.size().y * scale.y),
                                 std::fabs(box.size().z * scale.z)) * 0.5f;
    // The heading: where the box's own x axis points on the ground.
    const Vector3 axis = rotation * Vector3(1, 0, 0);
    // The angle runs from world x towards world z: an axis of (0, 0, 1) gives a quarter turn.
    const double heading = std::atan2(static_cast<double>(axis.z), static_cast<double>(axis.x));
    ColliderShape shape;
    shape.outline = Lockstep::Shape2DConfig::Box({GroundFixed(half.x), GroundFixed(half.z)});
    shape.place.Position = GroundPoint(center);
    shape.place.Rotation = GroundFixed(heading);
    shape.ground = Lockstep::detail::PlaceShape(shape.outline, shape.place);
    // The heights come from the unturned half size, so a tilt shows only in tiltReach.
    shape.bottom = center.y - half.y;
    shape.top = center.y + half.y;
    shape.tiltReach = ShapeTiltReach(rotation, half, heading);
    return shape;
}

bool Overlaps(const ColliderShape& a, const ColliderShape& b) {
    // The comparisons are strict so that shapes which only touch in height go on to the ground
    // test.
    if (a.bottom > b.top || b.bottom > a.top) return false;
    Lockstep::detail::Contact2D contact;
    return Lockstep::detail::Collide(a.ground, b.ground, contact);
}

}  // namespace Engine::Internal
