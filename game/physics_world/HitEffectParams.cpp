// Applying a hit model.

#include "game/physics_world/HitEffectParams.h"

#include "game/physics_world/Actor.h"

namespace Game::PhysicsWorld {

void Apply(const HitEffectModel& model, const HitEffectParams& params) {
    // The cast is unchecked, so whoever fills the parameters must put an Actor in shooter.
    auto* shooter = static_cast<Actor*>(params.shooter.Get());
    if (shooter == nullptr) return;
    if (model.damages && params.damageable != nullptr) {
        // Without a damage effect the value is 0, but the receiver still gets its GetHit call.
        const float damage = model.damageEffect ? model.damageEffect->CalculateEffect(params.hitDist) : 0;
        params.damageable->GetHit(shooter, damage, params.weaponID);
    }
    if (model.push && params.pushable != nullptr) {
        const float strength = model.pushEffect ? model.pushEffect->CalculateEffect(params.hitDist) : 0;
        // Strength 4 along (0, 0, 1) gives the force (0, 0, 4).
        params.pushable->AddForce(params.pushDirection * strength, params.hitPoint);
    }
}

}  // namespace Game::PhysicsWorld
