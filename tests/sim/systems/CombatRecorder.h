#pragma once
// A system that stands in for the handlers of the signals a shot and a projectile raise
// (the actors' hits and unhiding, the area effects' and projectiles' casts, the
// destructibles' damage, the pickups' creation) and records what reaches it, in one log in
// the order of arrival. It implements no cast of its own: a ProjectileSystem placed after
// it in the list still creates the projectile.

#include <string>
#include <vector>

#include "sim/state/Events.h"
#include "sim/state/SystemBase.h"

namespace Match::Testing {

class CombatRecorder : public SystemBase,
                       public ISignalOnHit,
                       public ISignalOnCastProjectile,
                       public ISignalOnCastAOE,
                       public ISignalDamageDestructible,
                       public ISignalCreatePickup,
                       public ISignalOnActorUnhidden {
public:
    struct Cast {
        CastParams params;
        const HitEffector* effector = nullptr;
    };
    struct Damage {
        int32_t index = 0;
        EntityRef destructible;
        FP damage;
        EntityRef actor;
        bool dynamic = false;
    };
    struct Drop {
        const PickupData* data = nullptr;
        FPVector2 position;
        FP rotation;
        FPVector2 direction;
        FP force;
        EntityRef persistentEntity;
    };

    void Update(Frame&) override {}

    void OnHit(Frame& f, HitEffectParams hitEffect) override {
        Log.push_back("hit");
        Hits.push_back(hitEffect);
        // The newest event when the hit arrives.
        CollisionEventBeforeHit.push_back(dynamic_cast<EventOnProjectileCollision*>(f.EventsHead()) != nullptr);
    }
    void OnCastProjectile(Frame&, CastParams _params, const HitEffector* _projectileData) override {
        Log.push_back("projectile");
        Casts.push_back({_params, _projectileData});
    }
    void OnCastAOE(Frame&, CastParams _params, const HitEffector* _AOEData) override {
        Log.push_back("aoe");
        Casts.push_back({_params, _AOEData});
    }
    void DamageDestructible(Frame&, int32_t index, EntityRef destructible, FP damage, EntityRef actor,
                            bool dynamic) override {
        Log.push_back("damage");
        Damages.push_back({index, destructible, damage, actor, dynamic});
    }
    void CreatePickup(Frame&, const PickupData* data, FPVector2 position, FP Rotation, FPVector2 direction, FP force,
                      EntityRef persistentEntity) override {
        Log.push_back("pickup");
        Drops.push_back({data, position, Rotation, direction, force, persistentEntity});
    }
    void OnActorUnhidden(Frame&, EntityRef actor) override {
        Log.push_back("unhidden");
        Unhidden.push_back(actor);
    }

    std::vector<std::string> Log;
    std::vector<HitEffectParams> Hits;
    std::vector<bool> CollisionEventBeforeHit;
    std::vector<Cast> Casts;
    std::vector<Damage> Damages;
    std::vector<Drop> Drops;
    std::vector<EntityRef> Unhidden;
};

}  // namespace Match::Testing
