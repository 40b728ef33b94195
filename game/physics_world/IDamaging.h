#pragma once
// What a weapon hands its shots to: a projectile template or an area effect. A weapon asks
// it to fire once per projectile of a shot with the fire parameters below.

#include <vector>

#include "game/common/HitEffectModel.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"

namespace Engine {
class Behaviour;
class Collider;
}

namespace Game::PhysicsWorld {

class Actor;
class Weapon;

struct DamagingObjectFireParams {
    Actor* shooter = nullptr;
    // None for an area effect set off by an impact.
    Weapon* weapon = nullptr;
    // Where an area effect is centred; zero means at the shooter.
    Engine::Vector3 startPosition{};
    // 1 for a weapon's shot, 0 for an impact's area effect; nothing scales damage by it.
    float damageMultiplier = 1;
    // Index of the projectile within its shot.
    int burstIndex = 0;
    // Colliders an area effect skips (the one a projectile hit), or none.
    const std::vector<Engine::Collider*>* collidersToBypass = nullptr;
    // The component a delayed area effect runs its routine on.
    Engine::Behaviour* routineHost = nullptr;
};

class IDamaging {
public:
    virtual ~IDamaging() = default;
    virtual float Range() const = 0;
    virtual HitEffectModel& hitEffectModel() = 0;
    virtual void Fire(DamagingObjectFireParams params) = 0;
};

}  // namespace Game::PhysicsWorld
