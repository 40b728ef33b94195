#pragma once
// ActorData: the tuning of one actor kind. The game uses five, found by identifier:
// "inmateData" (human inmates), "inmateAIData" (bot inmates), "copData" (human inmates
// revived as cops), "copAIData" and "swatAIData" (cops of the waves). Speeds are per second,
// times in seconds, distances in map units.
//   movementSpeed, rotationSpeed          walking and turning
//   rollSpeed, rollDuration, rollSpeedCurve, rollCooldown
//                                         the roll (speed over the roll's progress)
//   baseHP                                life at spawn and cap of healing
//   baseShield                            cap of shield packs
//   healDuration, shieldDuration          time to use a pack
//   delayMoveCancelAmeliorator, valueMoveCancelAmeliorator
//                                         how moving cancels a pack in use
//   hpRegen*                              carried only, no rule reads them
//   interactDistance                      reach of interactions
//   defaultMeleeWeapon, defaultRangeWeapon
//                                         first weapon of bots and wave cops; second weapon
//                                         of wave cops
//   baseCopLightMunition                  light ammunition given to a cop
//   IACoeffFireRate                       multiplier of every fire interval of the kind
//   distanceOfView*                       sight in the open, in a bush, in a hiding place
//                                         and in a moving hiding place
//   goldKilledCurve                       money dropped by a killed bot
//   shapeConfig                           the actor's physics body
//   mass, drag                            push response and decay
//   navMeshAgentConfig                    carried only (bots use "AINavMeshConfig")
//   kcc                                   the mover's settings
//   prefabName                            the name of the actor's view template

#include <cstdint>
#include <string>

#include "platform/sim/Asset.h"
#include "platform/sim/AssetRef.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPAnimationCurve.h"
#include "platform/sim/NavMeshAgentConfig.h"
#include "platform/sim/Shape2DConfig.h"
#include "sim/state/AssetRefs.h"

namespace Match {

using Lockstep::FP;
using namespace Lockstep::Literals;

class ActorData : public Lockstep::Asset {
public:
    FP movementSpeed;
    FP rotationSpeed;
    FP rollSpeed;
    FP rollDuration;
    Lockstep::FPAnimationCurve rollSpeedCurve;
    FP rollCooldown;
    FP baseHP = 100_FP;
    FP baseShield;
    FP healDuration;
    FP shieldDuration;
    FP delayMoveCancelAmeliorator = 0.2_FP;
    FP valueMoveCancelAmeliorator = 0.5_FP;
    FP hpRegenDelay = 10_FP;
    FP hpRegenInterval = 1_FP;
    FP hpRegenPerInterval = 10_FP;
    FP hpRegenByKill = 20_FP;
    FP interactDistance;
    WeaponDataLink defaultMeleeWeapon;
    WeaponDataLink defaultRangeWeapon;
    int32_t baseCopLightMunition = 60;
    FP IACoeffFireRate = 1_FP;
    FP distanceOfView;
    FP distanceOfViewInBush;
    FP distanceOfViewInHiddingPlace;
    FP distanceOfViewInMovingHiddingPlace;
    Lockstep::FPAnimationCurve goldKilledCurve;
    Lockstep::Shape2DConfig shapeConfig;
    FP mass = 6_FP;
    FP drag = 0.2_FP;
    Lockstep::AssetLinkT<Lockstep::NavMeshAgentConfig> navMeshAgentConfig;
    KCCDataLink kcc;
    std::string prefabName;
};

}  // namespace Match
