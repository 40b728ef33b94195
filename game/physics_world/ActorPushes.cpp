// Pushes on the actor: a hit's force becomes velocity (by mass), damped at every fixed step,
// bounced off what the controller runs into and partly handed on to loose bodies it meets.

#include "game/physics_world/Actor.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Rigidbody.h"

namespace Game::PhysicsWorld {

namespace {

Engine::Vector3 ReflectedOff(const Engine::Vector3& v, const Engine::Vector3& normal) {
    return v - normal * (2 * Engine::Vector3::Dot(v, normal));
}

}  // namespace

void Actor::AddForce(const Engine::Vector3& force, const Engine::Vector3& hitPoint) {
    (void)hitPoint;
    velocity = velocity + force / mass;
}

void Actor::FixedUpdate() {
    if (!alive() || GameManager::GameState() != GAMESTATES::GAMEPLAY) return;
    velocity = velocity * (1 - Engine::Time::fixedDeltaTime() * drag);
    HandleLOS();
}

void Actor::OnControllerColliderHit(const Engine::ControllerColliderHit& contact) {
    // Ground contact alone (rubbing along the floor) bounces nothing.
    if (collisionFlags == Engine::CollisionFlags::Below) return;
    velocity = ReflectedOff(velocity, contact.normal) * bounce;
    Engine::Rigidbody* body = contact.collider != nullptr ? contact.collider->attachedRigidbody() : nullptr;
    if (body == nullptr || body->isKinematic() || contact.controller == nullptr) return;
    body->AddForceAtPosition(contact.controller->velocity() * forceTransmitionRatio, contact.point,
                             Engine::ForceMode::Impulse);
}

}  // namespace Game::PhysicsWorld
