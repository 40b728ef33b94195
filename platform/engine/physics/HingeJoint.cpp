/*
 * Turns an object about one axis by a single angle and angular velocity. Each step reads the angle
 * back from the transform, lets spring, motor and limits act on it in that order, then writes the
 * rotation again from a stored reference. That reference is taken on first use, by a step or by
 * reading the angle, and stays fixed afterwards.
 */
#include "platform/engine/physics/HingeJoint.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Rigidbody.h"

namespace Engine {

namespace {

constexpr float hingeRadiansToDegrees = 57.29577951308232f;

}  // namespace

Rigidbody* HingeJoint::attachedRigidbody() const { return gameObject()->GetComponent<Rigidbody>(); }

const Quaternion& HingeJoint::Reference() const {
    if (!_hasReference) {
        _reference = transform()->localRotation();
        _hasReference = true;
    }
    return _reference;
}

float HingeJoint::angle() const {
    const float length = _axis.magnitude();
    if (length <= 0) return 0;
    const Vector3 unit = _axis / length;
    // The twist of the turn since the reference about the axis.
    const Quaternion turn = Quaternion::Inverse(Reference()) * transform()->localRotation();
    // The arctangent gives half the turn, so the doubled value can lie beyond half a circle and is
    // wrapped once: 270 becomes -90, and -180 becomes 180.
    float degrees = 2 * std::atan2(turn.x * unit.x + turn.y * unit.y + turn.z * unit.z, turn.w) * hingeRadiansToDegrees;
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    return degrees;
}

void HingeJoint::Step(float dt) {
    const Rigidbody* body = attachedRigidbody();
    if (body == nullptr || body->IsDestroyScheduled()) return;
    if (body->isKinematic()) {
        // Fixes the zero angle even though nothing is turned here.
        Reference();
        _velocity = 0;
        return;
    }
    float theta = angle();
    float omega = _velocity;
    if (_useSpring) {
        const float k = _spring.spring, c = _spring.damper;
        // Dividing by the damping and stiffness terms keeps large values from overshooting: at
        // rest, with dt 0.02, spring 100, damper 10 and an error of 10, omega becomes 20 / 1.24,
        // about 16.1.
        omega = (omega + dt * k * (_spring.targetPosition - theta)) / (1 + dt * c + dt * dt * k);
    }
    if (_useMotor) {
        // The absolute value keeps the clamp's lower bound at or below its upper one when the
        // force is negative.
        const float most = std::fabs(_motor.force) * dt;
        omega += std::clamp(_motor.targetVelocity - omega, -most, most);
    }
    theta += omega * dt;
    if (_useLimits) {
        if (theta < _limits.min) {
            theta = _limits.min;
            // Only velocity pushing further past the limit is dropped; velocity leading back
            // inside is kept.
            omega = std::max(omega, 0.0f);
        } else if (theta > _limits.max) {
            theta = _limits.max;
            omega = std::min(omega, 0.0f);
        }
    }
    _velocity = omega;
    // Built from the reference, not added to the current rotation, so a turn off the axis made
    // elsewhere does not survive the step.
    transform()->SetLocalRotation(Reference() * Quaternion::AngleAxis(theta, _axis));
}

}  // namespace Engine
