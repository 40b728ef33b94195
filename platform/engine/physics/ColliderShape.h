#pragma once
// The shape a 3D collider takes in the world for overlaps: its outline on the ground plane
// (world x and z, as the fixed-point 2D geometry of the simulation package sees it) raised
// between two heights (world y). A box collider is the box of size × the object's scale
// around its centre, turned on the ground by the object's heading (tilts are not applied); a
// sphere collider is the upright cylinder of its radius × the object's largest scale and of
// that diameter in height; a capsule collider and a character controller the upright
// cylinder of their radius × the larger ground scale over their height × the height scale.

#include <optional>

#include "platform/engine/Collider.h"
#include "platform/engine/Vector3.h"
#include "platform/sim/internal/Collide2D.h"

namespace Engine {
class CharacterController;
}

namespace Engine::Internal {

struct ColliderShape {
    Lockstep::detail::WorldShape2D ground;
    float bottom = 0;
    float top = 0;
};

// A world length or coordinate in the fixed point of the ground geometry.
Lockstep::FP GroundFixed(double value);
// A world point's place on the ground (x, z).
Lockstep::FPVector2 GroundPoint(const Vector3& point);
// Back to world units.
inline float GroundFloat(Lockstep::FP value) {
    return static_cast<float>(static_cast<double>(value.RawValue) / static_cast<double>(Lockstep::FP::RawOne));
}

// The shape of a box or sphere collider; empty for any other collider.
std::optional<ColliderShape> ShapeOf(const Collider& collider);
// The shape of the controller were its object at `position`.
ColliderShape ControllerShapeAt(const CharacterController& controller, const Vector3& position);
// The upright cylinder that stands for a sphere around `center`.
ColliderShape SphereShape(const Vector3& center, float radius);
// The upright cylinder of that radius between the two heights around `center`.
ColliderShape CylinderShape(const Vector3& center, float radius, float height);
// Whether the shapes overlap or touch.
bool Overlaps(const ColliderShape& a, const ColliderShape& b);

}  // namespace Engine::Internal
