#pragma once
// What the 3D physics tells behaviours of a contact: the first contact of a collision (its
// point, its normal pointing from the other side toward this one, and the separation, below
// 0 when the shapes overlap), and the hit of a character controller's move.

#include "platform/engine/Vector3.h"

namespace Engine {

class CharacterController;
class Collider;
class Rigidbody;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    // The other side: its collider and its rigid body (null for a static collider or the floor).
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The velocity of this side relative to the other when they met.
    Vector3 relativeVelocity;
    ContactPoint contact;
    int contactCount = 1;
    const ContactPoint& GetContact(int index) const {
        (void)index;
        return contact;
    }
};

struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    // Null for the floor.
    Collider* collider = nullptr;
    Vector3 point;
    // Pointing from the collider toward the controller.
    Vector3 normal;
    Vector3 moveDirection;
    float moveLength = 0;
};

}  // namespace Engine
