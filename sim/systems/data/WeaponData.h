#pragma once
// WeaponData: the tuning of one weapon. Its pickup is the asset whose identifier is the
// weapon's identifier followed by "Pickup" ("Revolver" -> "RevolverPickup").
//   noAmmoBurn             shots never empty the magazine
//   weaponType             melee weapons go to slot 0 and fire without ammunition
//   ammunitionType         which actor stock feeds reloads
//   fireRate               shots per minute
//   critRate, critPower    chance in percent of a critical hit, and its damage multiplier
//   shotsPerBurst, burstFireRate
//                          shots of one burst, and shots per minute inside a burst
//   startAmmo              ammunition given with the weapon when it is picked up
//   projectilesPerShot     casts per shot (pellets)
//   ammoBurnPerShot        magazine ammunition spent per shot
//   magazineSize           magazine capacity
//   reloadTime             seconds of a reload started on an empty magazine
//   autoreloadTime, autoreloadDuration
//                          pause after which a partly empty magazine refills by itself,
//                          and how long that takes
//   spread                 full spread angle in degrees
//   forwardDisplacement, positionOffset
//                          presentation only
//   damagingData           the effector cast by every projectile of a shot
//   aiRange, aiAngle       bots' attack range and aiming tolerance (degrees)
//   shootAssistRadiusNear, shootAssistRadiusFar, maxViewDistance
//                          target search of human aim

#include <cstdint>

#include "platform/sim/Asset.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "sim/state/AssetRefs.h"
#include "sim/state/Components.h"

namespace Match {

using Lockstep::FP;
using Lockstep::FPVector2;
using namespace Lockstep::Literals;

// The kind of a weapon; FIREARM (3) is the flag set of every kind but MELEE.
enum class WEAPON_TYPE : int32_t { MELEE = 0, ONE_HANDED = 1, TWO_HANDED = 2, FIREARM = 3 };

class WeaponData : public Lockstep::Asset {
public:
    bool noAmmoBurn = false;
    WEAPON_TYPE weaponType = WEAPON_TYPE::MELEE;
    AMMUNITION_TYPES ammunitionType = AMMUNITION_TYPES::LIGHT;
    FP fireRate = 650_FP;
    FP critRate = 5_FP;
    FP critPower = 2_FP;
    int32_t shotsPerBurst = 1;
    FP burstFireRate;
    int32_t startAmmo = 150;
    int32_t projectilesPerShot = 1;
    int32_t ammoBurnPerShot = 1;
    int32_t magazineSize = 10;
    FP reloadTime = 1_FP;
    FP autoreloadTime = 3.5_FP;
    FP autoreloadDuration = 0.5_FP;
    FP spread = 10_FP;
    FPVector2 forwardDisplacement;
    FPVector2 positionOffset;
    HitEffectorLink damagingData;
    FP aiRange = 3_FP;
    FP aiAngle = 5_FP;
    FP shootAssistRadiusNear;
    FP shootAssistRadiusFar;
    FP maxViewDistance = 10_FP;
};

}  // namespace Match
