#include "sim/systems/DestructibleSystem.h"

namespace Match {

void DestructibleSystem::OnInit(Frame& f) { (void)f; }

void DestructibleSystem::Update(Frame& f) { (void)f; }

void DestructibleSystem::OnCollisionStatic(Frame& f, StaticCollisionInfo info) {
    (void)f;
    (void)info;
}

void DestructibleSystem::DamageDestructible(Frame& f, int32_t index, EntityRef destructible, FP damage, EntityRef actor, bool dynamic) {
    (void)f;
    (void)index;
    (void)destructible;
    (void)damage;
    (void)actor;
    (void)dynamic;
}

void DestructibleSystem::OnCollisionActorDestructible(Frame& f, EntityRef actor, EntityRef destructible) {
    (void)f;
    (void)actor;
    (void)destructible;
}

void DestructibleSystem::OnHit(Frame& f, HitEffectParams hitEffect) {
    (void)f;
    (void)hitEffect;
}

}  // namespace Match
