#pragma once
// 2D ray casts against the enabled 2D box colliders of objects active in the hierarchy, as
// axis-aligned boxes of size × the object's scale around position + offset × scale (the
// object's rotation is not applied).

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Vector2.h"

namespace Engine {

// What a 2D ray hit; all zero (no collider) on a miss.
struct RaycastHit2D {
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    BoxCollider2D* collider = nullptr;
};

class Physics2D {
public:
    // The nearest box along the ray from `origin`; a zero direction finds a box that holds
    // the origin itself.
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction);
};

}  // namespace Engine
