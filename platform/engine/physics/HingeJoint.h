#pragma once
// A 3D hinge joint: turns its object's rigid body (attachedRigidbody) about `axis` of the
// object's local space, through the object's origin. The angle is measured in degrees from
// the object's local rotation when the joint first took part in a fixed step (or was first
// read), in (-180, 180].
//
// Each fixed step (see PhysicsStep), for a body that is not kinematic, with unit inertia:
// the spring pulls the angle toward its target (spring × error, slowed by damper × angular
// velocity; integrated implicitly, so any stiffness stays stable); the motor then changes the
// angular velocity toward its target by at most force × step; the angle moves on by the
// velocity × step and, with limits, stays within them (the velocity stops at a limit).
// A kinematic body is not turned: the joint only reads its angle, and its velocity is 0.
// Without a rigid body the joint does nothing.

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Engine {

class Rigidbody;

namespace Internal {
class PhysicsStep;
}

// Degrees.
struct JointLimits {
    float min = 0;
    float max = 0;
};

// Degrees: a pull of `spring` per degree toward `targetPosition`, slowed by `damper` per
// degree per second.
struct JointSpring {
    float spring = 0;
    float damper = 0;
    float targetPosition = 0;
};

// Degrees per second: the angular velocity the motor drives toward, with at most `force`
// of change per second.
struct JointMotor {
    float targetVelocity = 0;
    float force = 0;
};

class HingeJoint final : public Component {
public:
    // The rigid body of the joint's object, or nullptr.
    Rigidbody* attachedRigidbody() const;

    const Vector3& axis() const { return _axis; }
    void SetAxis(const Vector3& value) { _axis = value; }
    bool useLimits() const { return _useLimits; }
    void SetUseLimits(bool value) { _useLimits = value; }
    const JointLimits& limits() const { return _limits; }
    void SetLimits(const JointLimits& value) { _limits = value; }
    bool useSpring() const { return _useSpring; }
    void SetUseSpring(bool value) { _useSpring = value; }
    const JointSpring& spring() const { return _spring; }
    void SetSpring(const JointSpring& value) { _spring = value; }
    bool useMotor() const { return _useMotor; }
    void SetUseMotor(bool value) { _useMotor = value; }
    const JointMotor& motor() const { return _motor; }
    void SetMotor(const JointMotor& value) { _motor = value; }

    // The current angle about the axis, in degrees.
    float angle() const;
    // The angular velocity of the last fixed step, in degrees per second.
    float velocity() const { return _velocity; }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<HingeJoint>();
        copy->_axis = _axis;
        copy->_useLimits = _useLimits;
        copy->_limits = _limits;
        copy->_useSpring = _useSpring;
        copy->_spring = _spring;
        copy->_useMotor = _useMotor;
        copy->_motor = _motor;
        return copy;
    }

private:
    friend class Internal::PhysicsStep;
    // One fixed step of `dt` seconds.
    void Step(float dt);
    const Quaternion& Reference() const;

    Vector3 _axis{1, 0, 0};
    bool _useLimits = false;
    JointLimits _limits;
    bool _useSpring = false;
    JointSpring _spring;
    bool _useMotor = false;
    JointMotor _motor;
    float _velocity = 0;
    // The local rotation the angle is measured from, taken on first use.
    mutable bool _hasReference = false;
    mutable Quaternion _reference;
};

}  // namespace Engine
