#pragma once
// What a hit of a projectile or a blast hands to its hit model, and applying the model: the
// damage at the hit's distance to the damage receiver, the push along the given direction to
// the push receiver. Nothing happens when the shooter is gone.

#include <string>

#include "game/common/HitEffectModel.h"
#include "game/physics_world/IDamageable.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"

namespace Game::PhysicsWorld {

class Actor;

struct HitEffectParams {
    // Who caused the hit; a handle, so a shooter destroyed since reads as absent.
    Engine::Handle<Engine::Behaviour> shooter;
    IDamageable* damageable = nullptr;
    IPushable* pushable = nullptr;
    float hitDist = 0;
    Engine::Vector3 hitPoint{};
    std::string weaponID;
    Engine::Vector3 pushDirection{};  // unit length
    bool resetVelocity = false;       // nothing reads it
};

// Applies the model's damage and push to the receivers the parameters name.
void Apply(const HitEffectModel& model, const HitEffectParams& params);

}  // namespace Game::PhysicsWorld
