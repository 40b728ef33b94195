// The control operations the actor's life calls. The bot and input steps apply the
// empty-weapon rule; movement, aiming, targeting and pushes come with their own code and do
// nothing here yet.

#include "game/physics_world/Actor.h"

namespace Game::PhysicsWorld {

void Actor::BotStep() { DropEmptyWeapon(); }

void Actor::InputStep() { DropEmptyWeapon(); }

void Actor::AnimationStep() {}

void Actor::FindTarget() {}

Engine::Vector3 Actor::AimingPoint() const { return transform()->position() + transform()->up() * height; }

void Actor::AddForce(const Engine::Vector3& force, const Engine::Vector3& hitPoint) {
    (void)force;
    (void)hitPoint;
}

}  // namespace Game::PhysicsWorld
