#pragma once
// What a reported 2D collision tells the behaviours of one object taking part: its own
// collider (otherCollider, as the engine names it from the other side), the collider it
// touches (collider) and that collider's rigid body, and how fast the two approach.

#include "platform/engine/Collider2D.h"
#include "platform/engine/Vector2.h"

namespace Engine {

struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Vector2 relativeVelocity;
};

}  // namespace Engine
