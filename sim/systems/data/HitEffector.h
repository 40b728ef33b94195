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

#include "platform/sim/Asset.h"
#include "platform/sim/FPVector2.h"

namespace Match {

using Lockstep::FPVector2;

class DistBasedEffectModel {
public:
    virtual ~DistBasedEffectModel() = default;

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
    bool damages = false;
    DamageEffect damageEffect;
    bool push = false;
    PushEffect pushEffect;
};

}  // namespace Match
