#pragma once
// GameplayData: match-wide tuning, found by the identifier "GameplayData".
//   baseObjectMoney              money range (min, max) of an ordinary destructible
//   shinyObjectMoney             money range of an epic destructible
//   pushReleaseContraintPercent  pushing rule of actors
//   actorPushOnDynamic           effector applied when an actor walks into a movable prop

#include "platform/sim/Asset.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "sim/state/AssetRefs.h"

namespace Match {

using Lockstep::FP;
using Lockstep::FPVector2;
using namespace Lockstep::Literals;

class GameplayData : public Lockstep::Asset {
public:
    FPVector2 baseObjectMoney{4_FP, 7_FP};
    FPVector2 shinyObjectMoney{25_FP, 33_FP};
    FP pushReleaseContraintPercent = 0.2_FP;
    HitEffectorLink actorPushOnDynamic;
};

}  // namespace Match
