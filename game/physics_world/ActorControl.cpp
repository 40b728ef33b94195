// The control and weapon-slot operations the actor's life calls. Movement, aiming,
// targeting and pushes, and the slots' filling, come with their own code; here they do
// nothing.

#include "game/physics_world/Actor.h"

namespace Game::PhysicsWorld {

void Actor::AddWeapon(Weapon* weaponTemplate) { (void)weaponTemplate; }

void Actor::BotStep() {}

void Actor::InputStep() {}

void Actor::AnimationStep() {}

void Actor::FindTarget() {}

Engine::Vector3 Actor::AimingPoint() const { return transform()->position() + transform()->up() * height; }

void Actor::AddForce(const Engine::Vector3& force, const Engine::Vector3& hitPoint) {
    (void)force;
    (void)hitPoint;
}

}  // namespace Game::PhysicsWorld
