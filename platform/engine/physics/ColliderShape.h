#pragma once
// The shape a 3D collider takes in the world for overlaps: its outline on the ground plane
// (world x and z, as the fixed-point 2D geometry of the simulation package sees it) raised
// between two heights (world y). A box collider is the box of size × the object's scale
// around its centre, turned on the ground by the object's heading (tilts are not applied); a
// sphere collider is the upright cylinder of its radius × the object's largest scale and of
// that diameter in height.

#include <optional>

#include "platform/engine/Collider.h"
#include "platform/engine/Vector3.h"
#include "platform/sim/internal/Collide2D.h"

namespace Engine::Internal {

struct ColliderShape {
    Lockstep::detail::WorldShape2D ground;
    float bottom = 0;
    float top = 0;
};

// The shape of a box or sphere collider; empty for any other collider.
std::optional<ColliderShape> ShapeOf(const Collider& collider);
// The upright cylinder that stands for a sphere around `center`.
ColliderShape SphereShape(const Vector3& center, float radius);
// Whether the shapes overlap or touch.
bool Overlaps(const ColliderShape& a, const ColliderShape& b);

}  // namespace Engine::Internal
