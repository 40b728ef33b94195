#pragma once
// ProjectileData: an effector that flies: a box of half width `size` swept along the shot
// at `speed` map units per second, removed after `range`. aoeDamage is an area effect
// started at every impact (none when the link is empty).

#include "platform/sim/FP.h"
#include "sim/state/AssetRefs.h"
#include "sim/systems/data/HitEffector.h"

namespace Match {

using Lockstep::FP;
using namespace Lockstep::Literals;

class ProjectileData : public HitEffector {
public:
    FP size;
    FP speed = 40_FP;
    FP range;
    HitEffectorLink aoeDamage;
};

}  // namespace Match
