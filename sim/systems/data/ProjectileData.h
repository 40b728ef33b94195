#pragma once
// ProjectileData: an effector that flies: a box of half width `size` swept along the shot
// at `speed` map units per second, removed after `range`. aoeDamage is an area effect
// started at every impact (none when the link is empty).
//
// Apply raises OnHit and then destroys the projectile that delivered the hit
// (damagingObject, at the end of the tick); OnCast raises OnCastProjectile.
//
// Flight (Update, once a tick for every projectile): the projectile moves by
// facing x speed x DeltaTime and the box it swept (half width `size`, from the old to the
// new position) is asked for what it overlaps on the LayerData's hitTestMask. The hits are
// taken nearest to the old position first, and the first one that counts ends the flight:
//   - an actor or a door other than the shooter: OnDynamicCollision (the shooter is
//     passed through);
//   - a dynamic destructible: OnDestructibleCollision, then OnStaticCollision;
//   - anything else is tested as a static destructible by its collider id (id i names
//     destructible i - 1): a destroyed one is passed through, a standing one takes
//     OnDestructibleCollision then OnStaticCollision, any other collider
//     OnStaticCollision alone.
// Every impact starts the aoeDamage effect at the projectile (sparing an actor struck
// directly) and raises OnProjectileCollision; the projectile is destroyed at the end of
// the tick. A projectile that did not move detects nothing.

#include <cstdint>

#include "platform/sim/FP.h"
#include "sim/state/AssetRefs.h"
#include "sim/state/EntityRef.h"
#include "sim/systems/data/HitEffector.h"

namespace Lockstep {
struct Hit2D;
}

namespace Match {

struct Projectile;

using Lockstep::FP;
using namespace Lockstep::Literals;

class ProjectileData : public HitEffector {
public:
    void Apply(Frame& f, const HitEffectParams& params) const override;
    void OnCast(Frame& f, const CastParams& params) const override;

    // One tick of flight and impact detection.
    void Update(Frame& f, Projectile* projectile) const;
    // previousPos = the spawn position.
    void ProjectileCreation(Frame& f, Projectile* projectile) const;
    // The hit of an actor or a door: false (nothing done) for the shooter; else the area
    // effect, OnProjectileCollision (DYNAMIC), then Apply (OnHit, the projectile destroyed).
    bool OnDynamicCollision(Frame& f, Projectile* projectile, EntityRef target, const Lockstep::Hit2D& hit) const;
    // The impact on a wall or a destructible: the area effect, OnProjectileCollision
    // (STATIC), the projectile destroyed.
    void OnStaticCollision(Frame& f, Projectile* projectile, const Lockstep::Hit2D& hit) const;
    // DamageDestructible with the damage at distance 0, when this effector damages.
    void OnDestructibleCollision(Frame& f, Projectile* projectile, int32_t index, EntityRef destructible,
                                 bool dynamic) const;
    // Casts aoeDamage at the projectile's position for the shooter, sparing `target`.
    void CastAOE(Frame& f, Projectile* projectile, EntityRef shooter, EntityRef target) const;

    FP size;
    FP speed = 40_FP;
    FP range;
    HitEffectorLink aoeDamage;
};

}  // namespace Match
