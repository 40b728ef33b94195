#pragma once
// The shape a 3D collider takes in the world for overlaps: its outline on the ground plane
// (world x and z, as the fixed-point 2D geometry of the simulation package sees it) raised
// between two heights (world y). A box collider is the box of size × the object's scale
// around its centre, turned on the ground by the object's heading (tilts are not applied); a
// sphere collider is the upright cylinder of its radius × the object's largest scale and of
// that diameter in height; a capsule collider and a character controller the upright
// cylinder of their radius × the larger ground scale over their height × the height scale.
// The outline is also kept as the 2D world's shape and place (the ground world's footprint).

#include <cstdint>
#include <optional>

#include "platform/engine/Collider.h"
#include "platform/engine/Vector3.h"
#include "platform/sim/internal/Collide2D.h"

namespace Engine {
class CharacterController;
}

namespace Engine::Internal {

enum class ColliderKind : std::uint8_t { None, Box, Sphere, Upright };

struct ColliderShape {
    Lockstep::detail::WorldShape2D ground;
    Lockstep::Shape2DConfig outline;
    Lockstep::Transform2D place;
    float bottom = 0;
    float top = 0;
    // For a box: how far the box seen from above reaches out of its outline (a box tilted
    // off the upright does); 0 for the other shapes.
    float tiltReach = 0;
};

// A world length or coordinate in the fixed point of the ground geometry.
Lockstep::FP GroundFixed(double value);
// A world point's place on the ground (x, z).
Lockstep::FPVector2 GroundPoint(const Vector3& point);
// Back to world units.
inline float GroundFloat(Lockstep::FP value) {
    return static_cast<float>(static_cast<double>(value.RawValue) / static_cast<double>(Lockstep::FP::RawOne));
}

// Which of the shapes the collider takes.
ColliderKind KindOf(const Collider& collider);
// The shape of a box or sphere collider (or of a capsule collider or a character
// controller); empty for any other collider.
std::optional<ColliderShape> ShapeOf(const Collider& collider);
// The same for a collider whose kind is known.
std::optional<ColliderShape> ShapeOf(const Collider& collider, ColliderKind kind);
// The shape of the controller were its object at `position`.
ColliderShape ControllerShapeAt(const CharacterController& controller, const Vector3& position);
// The upright cylinder that stands for a sphere around `center`.
ColliderShape SphereShape(const Vector3& center, float radius);
// The upright cylinder of that radius between the two heights around `center`.
ColliderShape CylinderShape(const Vector3& center, float radius, float height);
// Whether the shapes overlap or touch.
bool Overlaps(const ColliderShape& a, const ColliderShape& b);

}  // namespace Engine::Internal
