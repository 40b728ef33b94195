#pragma once
// The base of the 3D colliders: an enabled switch and a trigger flag, with the tag and layer
// of their object. Ray casts and overlaps read them (Physics); trigger contacts are found on
// the fixed step (physics/PhysicsStep.h).

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"

namespace Engine {

class Rigidbody;
namespace Internal {
class PhysicsScene;
}

class Collider : public Component {
public:
    // Takes itself out of the ignored pairs of the colliders it was paired with.
    ~Collider() override;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value) { _enabled = value; }
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool value) { _isTrigger = value; }
    const std::string& tag() const { return gameObject()->tag(); }
    bool CompareTag(std::string_view tag) const { return gameObject()->CompareTag(tag); }
    int layer() const { return gameObject()->layer(); }
    // The rigid body of the collider's object or of its nearest ancestor that has one, or
    // nullptr.
    Rigidbody* attachedRigidbody() const;
    // The point of the collider's shape (physics/ColliderShape.h) nearest to the position:
    // the position itself when inside; the position for a collider without a shape.
    Vector3 ClosestPoint(const Vector3& position) const;
    // The world box around the shape; zero size at the object's position without a shape.
    Bounds bounds() const;

protected:
    Collider() = default;
    void CopyTo(Collider& other) const {
        other._enabled = _enabled;
        other._isTrigger = _isTrigger;
    }

private:
    friend class Physics;
    friend class Internal::PhysicsScene;
    bool Ignores(const Collider* other) const;
    void AddIgnored(const Collider* other) const;
    void ForgetIgnored(const Collider* other) const;
    bool _enabled = true;
    // It moved once while it had no rigid body and no character controller above it, so the
    // ground world keeps it among its moving footprints (Internal::PhysicsScene).
    bool _movedOnGround = false;
    bool _isTrigger = false;
    // The colliders it no longer meets (Physics::IgnoreCollision), in no order: the first one
    // held in place, the others listed after it (most colliders ignore one other at most, a
    // projectile its shooter, so that pairing them allocates nothing); each pair is listed on
    // both sides, so a collider that goes takes its pairs with it.
    mutable const Collider* _firstIgnored = nullptr;
    mutable std::vector<const Collider*> _ignored;
};

}  // namespace Engine
