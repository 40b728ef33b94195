#pragma once
// A 3D rigid body. Trigger contacts (see PhysicsStep) are only reported for pairs where at
// least one collider belongs to a rigid body (the collider's object or its nearest ancestor
// that has one), and only while one of those bodies is awake: a pair whose bodies all sleep
// keeps what it was. A sleeping body wakes when WakeUp is called or when its object has been
// moved or turned since it was put to sleep (checked on each fixed step).
// A kinematic body is moved only by the program: joints leave it where it is.
//
// A dynamic body (not kinematic, awake, on an object active in the hierarchy, with no hinge
// joint on its object: a hinged body only turns) moves on each fixed step: gravity (when
// useGravity) and the forces added since the last step change its velocity, drag slows it
// (v / (1 + drag × step)), and it moves by velocity × step. Its solid colliders are then
// kept out of the floor at height 0 and of the solid colliders of the scene that are not
// its own (onto the top of one it came down on, else sideways along the ground contact's
// normal), the velocity into each contact taken away. A contact that begins calls
// OnCollisionEnter on both sides' behaviours (the floor has none) with its first contact
// point; one that ends (the shapes part, a side is disabled, deactivated, made a trigger or
// kinematic, or scheduled for destroy) calls OnCollisionExit on both, before the step's new
// contacts are reported. A sleeping body keeps its contacts while both sides stay solid; a
// pair whose collider is gone is dropped without a report. Bodies turn not: a force at a point acts as at the centre. Masses are at least
// 1e-4.

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Engine {

namespace Internal {
class PhysicsStep;
}

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

class Rigidbody final : public Component {
public:
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool value) { _isKinematic = value; }
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool value) { _useGravity = value; }
    float mass() const { return _mass; }
    void SetMass(float value) { _mass = value < 1e-4f ? 1e-4f : value; }
    float drag() const { return _drag; }
    void SetDrag(float value) { _drag = value < 0 ? 0 : value; }
    const Vector3& velocity() const { return _velocity; }
    void SetVelocity(const Vector3& value) { _velocity = value; }
    // The body's centre: its object's position.
    Vector3 position() const;

    // Force and Acceleration act over the next fixed step; Impulse and VelocityChange change
    // the velocity at once (Force and Impulse divided by the mass). Nothing on a kinematic
    // body. Each wakes the body.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // A push away from the explosion: along the way from (explosionPosition moved down by
    // upwardsModifier) to the body's centre, of explosionForce × (1 - distance / radius), the
    // distance taken from the explosion to the centre; nothing beyond the radius (a radius of
    // 0 or less reaches everywhere at full force).
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp() { _sleeping = false; }
    bool IsSleeping() const { return _sleeping; }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<Rigidbody>();
        copy->_isKinematic = _isKinematic;
        copy->_useGravity = _useGravity;
        copy->_mass = _mass;
        copy->_drag = _drag;
        return copy;
    }

private:
    friend class Internal::PhysicsStep;
    // Wakes the body when its object is no longer where it was put to sleep.
    void WakeIfMoved();

    // Moves the body by one fixed step of `dt` seconds (see above), without contacts.
    void Integrate(float dt);

    bool _isKinematic = false;
    bool _useGravity = true;
    float _mass = 1;
    float _drag = 0;
    Vector3 _velocity;
    // The acceleration of the forces added for the next step.
    Vector3 _acceleration;
    bool _sleeping = false;
    Vector3 _sleepPosition;
    Quaternion _sleepRotation;
};

}  // namespace Engine
