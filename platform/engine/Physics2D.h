#pragma once
// The 2D world: queries against the enabled 2D colliders of objects active in the
// hierarchy, a global gravity, and contact reports. There is no solver: nothing moves,
// nothing collides by itself; a program (or a test) reports the contacts it wants the
// behaviours to hear.
//
// Shapes: a box collider is the axis-aligned box of size × the object's scale around
// position + offset × scale; a circle collider is the circle of radius × the larger of the
// object's x and y scales around the same centre (the object's rotation is not applied).
// Both lie in the plane z = the object's world z.

#include <limits>
#include <vector>

#include "platform/engine/Collider2D.h"
#include "platform/engine/Collision2D.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Vector2.h"

namespace Engine {

class GameObject;

// What a 2D ray hit; all zero (no collider) on a miss.
struct RaycastHit2D {
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    Collider2D* collider = nullptr;
};

enum class ContactPhase2D { Enter, Stay, Exit };

class Physics2D {
public:
    static constexpr int AllLayers = ~0;

    // The nearest collider along the ray from `origin` in the x-y plane; a zero direction
    // finds a collider that holds the origin itself.
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction);
    // The nearest collider on a layer of `layerMask` where the 3D ray crosses its plane
    // within `distance` (distance measured along the ray); all zero on a miss.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = std::numeric_limits<float>::infinity(),
                                           int layerMask = AllLayers);
    // Every such collider, nearest first.
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray,
                                                           float distance = std::numeric_limits<float>::infinity(),
                                                           int layerMask = AllLayers);

    // The global gravity (default (0, -9.81)); Runtime::Reset puts it back.
    static Vector2 gravity();
    static void SetGravity(const Vector2& value);

    // Reports a contact to the behaviours of `object` (none of a template, none with a
    // destroy scheduled; the object must be active in the hierarchy), in the order they were
    // added: the collision hooks with `collision`, or the trigger hooks with `other`.
    static void ReportCollision(GameObject* object, ContactPhase2D phase, const Collision2D& collision);
    static void ReportTrigger(GameObject* object, ContactPhase2D phase, Collider2D* other);
};

}  // namespace Engine
