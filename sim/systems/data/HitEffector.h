#pragma once
// HitEffector: the data of everything that hurts or pushes: whether its hits deal damage
// and push, and how much of each at a given hit distance. Its kinds are ProjectileData and
// AOEData; an effector is referenced by id (AssetRefHitEffector) from the frame's records
// and by link (HitEffectorLink) from other assets.
//
// DistBasedEffectModel: strength against hit distance. rangeInterval X is the distance up to
// which the strength is powerInterval X, rangeInterval Y the distance from which it is
// powerInterval Y, linear in between. DamageEffect adds nothing; PushEffect adds
// blockEntityMovement (a pushed actor cannot walk while the push lasts).
//
// Apply delivers one hit: it raises OnHit with an unchanged copy of the record, whose
// handlers (doors, actors, movable props, in system order) turn it into damage and push.
// OnCast starts the effector's carrier: each kind raises its cast signal with the record
// and itself (OnCastProjectile, OnCastAOE).

#include "platform/sim/Asset.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "sim/state/HitEffectParams.h"

namespace Match {

class Frame;

using Lockstep::FP;
using Lockstep::FPVector2;

class DistBasedEffectModel {
public:
    virtual ~DistBasedEffectModel() = default;

    // The strength at that hit distance: powerInterval X up to rangeInterval X, powerInterval
    // Y from rangeInterval Y, linear in between (Utils::RemapClamped); powerInterval X when
    // the range or the powers are equal.
    virtual FP CalculateEffect(FP hitDistance) const;

    FPVector2 rangeInterval;
    FPVector2 powerInterval;
};

class DamageEffect : public DistBasedEffectModel {};

class PushEffect : public DistBasedEffectModel {
public:
    bool blockEntityMovement = false;
};

class HitEffector : public Lockstep::Asset {
public:
    // Raises OnHit with a copy of the record.
    virtual void Apply(Frame& f, const HitEffectParams& params) const;
    // Starts the carrier of a cast.
    virtual void OnCast(Frame& f, const CastParams& params) const = 0;

    bool damages = false;
    DamageEffect damageEffect;
    bool push = false;
    PushEffect pushEffect;
};

}  // namespace Match
