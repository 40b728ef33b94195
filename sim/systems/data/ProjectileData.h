#pragma once
// ProjectileData: an effector that flies: a box of half width `size` swept along the shot
// at `speed` map units per second, removed after `range`. aoeDamage is an area effect
// started at every impact (none when the link is empty).
//
// Apply raises OnHit and then destroys the projectile that delivered the hit
// (damagingObject, at the end of the tick); OnCast raises OnCastProjectile.

#include "platform/sim/FP.h"
#include "sim/state/AssetRefs.h"
#include "sim/systems/data/HitEffector.h"

namespace Match {

using Lockstep::FP;
using namespace Lockstep::Literals;

class ProjectileData : public HitEffector {
public:
    void Apply(Frame& f, const HitEffectParams& params) const override;
    void OnCast(Frame& f, const CastParams& params) const override;

    FP size;
    FP speed = 40_FP;
    FP range;
    HitEffectorLink aoeDamage;
};

}  // namespace Match
