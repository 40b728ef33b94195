#pragma once
// A character controller: an upright collider (the cylinder of its radius over its height
// around its centre, see UprightCollider) moved only by Move, which slides it
// along what it runs into instead of passing through.
//
// Move(motion), when the controller is enabled on an object active in the hierarchy: the
// object goes to position + motion, then is pushed out of every solid collider it overlaps
// (enabled, not a trigger, on an active object, not its own object's, not ignored with
// Physics::IgnoreCollision): out of the top of one its bottom was on or above before the
// move (Below), out of the bottom of one its top was at or under (Above), else sideways
// along the ground contact's normal (Sides); at most four passes. The floor at height 0
// holds it up (Below). Each collider run into, and the floor, reach the behaviours of the
// controller's object once per move through OnControllerColliderHit, in the order met.
// velocity is the move's displacement over the frame time. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/UprightCollider.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/physics/Collision.h"

namespace Engine {

enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(flag)) != 0;
}

class CharacterController final : public UprightCollider {
public:
    CollisionFlags Move(const Vector3& motion);
    // The flags and velocity of the last move.
    CollisionFlags collisionFlags() const { return _flags; }
    const Vector3& velocity() const { return _velocity; }
    bool isGrounded() const { return HasFlag(_flags, CollisionFlags::Below); }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<CharacterController>();
        CopyTo(*copy);
        return copy;
    }

private:
    // Pushes the controller at `position` out of the collider; false when they do not touch.
    bool PushOut(Collider* other, float previousBottom, float previousTop, Vector3& position, CollisionFlags& flags,
                 ControllerColliderHit& hit) const;

    CollisionFlags _flags = CollisionFlags::None;
    Vector3 _velocity;
    std::vector<ControllerColliderHit> _hits;
    std::vector<ControllerColliderHit> _reported;
};

}  // namespace Engine
