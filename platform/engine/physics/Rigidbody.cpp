/*
 * Gathers forces into a body's velocity and pending acceleration, then turns them into movement of
 * its object's transform. The at-position and explosion variants end in AddForce, which alone
 * handles the kinematic check, the mode and the mass. Integrate uses up the pending acceleration,
 * while Sleep and WakeIfMoved share the stored pose.
 */
#include "platform/engine/physics/Rigidbody.h"

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"

namespace Engine {

void Rigidbody::Sleep() {
    const Transform* t = gameObject()->transform();
    _sleepPosition = t->position();
    _sleepRotation = t->rotation();
    // Velocity and pending acceleration are not cleared here.
    _sleeping = true;
}

Vector3 Rigidbody::position() const { return gameObject()->transform()->position(); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (_isKinematic) return;
    switch (mode) {
        // With mass 2, a force of 10 adds 5 to the pending acceleration, which Integrate still
        // scales by dt; as an Impulse it adds 5 to the velocity at once.
        case ForceMode::Force: _acceleration = _acceleration + force / _mass; break;
        case ForceMode::Acceleration: _acceleration = _acceleration + force; break;
        case ForceMode::Impulse: _velocity = _velocity + force / _mass; break;
        case ForceMode::VelocityChange: _velocity = _velocity + force; break;
    }
    _sleeping = false;
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    (void)position;
    AddForce(force, mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    const Vector3 center = position();
    const float distance = Vector3::Distance(center, explosionPosition);
    if (explosionRadius > 0 && distance > explosionRadius) return;
    // At distance 2 of radius 8 the share is 1 - 2/8 = 0.75; the return above keeps it from going
    // negative.
    const float share = explosionRadius > 0 ? 1 - distance / explosionRadius : 1;
    Vector3 direction = center - (explosionPosition - Vector3(0, upwardsModifier, 0));
    const float length = direction.magnitude();
    // A centre exactly on the lowered point gives no direction, so the push goes straight up
    // instead of dividing by zero.
    direction = length > 0 ? direction / length : Vector3(0, 1, 0);
    AddForce(direction * (explosionForce * share), mode);
}

void Rigidbody::Integrate(float dt) {
    if (_useGravity) _velocity = _velocity + Physics::gravity() * dt;
    // Dividing slows the body without ever reversing it, however large the drag: velocity 10 with
    // drag 2 and dt 0.5 becomes 10 / 2 = 5.
    _velocity = (_velocity + _acceleration * dt) / (1 + _drag * dt);
    // Cleared so that a force counts for one step only.
    _acceleration = Vector3::zero();
    Transform* t = gameObject()->transform();
    t->SetPosition(t->position() + _velocity * dt);
}

void Rigidbody::WakeIfMoved() {
    if (!_sleeping) return;
    const Transform* t = gameObject()->transform();
    if (t->position() != _sleepPosition || t->rotation() != _sleepRotation) _sleeping = false;
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = gameObject()->transform(); t != nullptr; t = t->parent()) {
        // A body about to be destroyed is passed over, so one further up can take its place.
        if (auto* body = t->gameObject()->GetComponent<Rigidbody>(); body != nullptr && !body->IsDestroyScheduled())
            return body;
    }
    return nullptr;
}

}  // namespace Engine
