/*
 * Value records that carry their own hash and equality. The hash folds the named fields and leaves
 * the padding out, while the defaulted equality compares the padding too, so padding must stay
 * zero for two records with equal fields to compare equal. The assertions at the end hold the
 * layouts to bytes that are all accounted for by members, which is why the gaps are declared as
 * fields.
 */
#pragma once
// The records the hit and cast signals carry by value (and the events that copy them):
// one hit of an effector on a target, one cast of a projectile or an area effect, and the
// result of a match for one actor.

#include <cstdint>
#include <type_traits>

#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "sim/state/AssetRefs.h"
#include "sim/state/EntityRef.h"
#include "sim/state/RecordHash.h"

namespace Match {

using Lockstep::FP;
using Lockstep::FPVector2;

struct HitEffectParams {
    EntityRef target;
    EntityRef shooter;
    FPVector2 hitPoint;
    FP hitDist;
    AssetRefHitEffector _hitEffect;
    EntityRef damagingObject;
    FPVector2 pushDirection;
    bool resetVelocity = false;
    bool damageShooter = false;
    // Brings the two bools up to eight bytes, so that no unnamed gap follows them.
    uint8_t _padding0[6] = {};

    MATCH_ASSET_PROPERTY(hitEffect, _hitEffect, HitEffector)

    constexpr int32_t GetHashCode() const {
        // The fold depends on the order: the first step gives 157 x 31 + hash(target) = 4867 +
        // hash(target), and each later field multiplies that again. Moving a field here changes
        // the hash of the same record.
        return HashFields(157, target, shooter, hitPoint, hitDist, _hitEffect, damagingObject, pushDirection, resetVelocity,
                          damageShooter);
    }
    friend constexpr bool operator==(const HitEffectParams&, const HitEffectParams&) = default;
};

struct CastParams {
    EntityRef target;
    EntityRef shooter;
    FPVector2 spawnPos;
    int32_t burstIndex = 0;
    EntityRef ignoredActor;
    EntityRef attachedActor;
    int32_t _padding0 = 0;

    constexpr int32_t GetHashCode() const {
        return HashFields(163, target, shooter, spawnPos, burstIndex, ignoredActor, attachedActor);
    }
    friend constexpr bool operator==(const CastParams&, const CastParams&) = default;
};

struct GameOverInformation {
    bool isWin = false;
    // One bool and these three bytes put winner at offset 4.
    uint8_t _padding0[3] = {};
    EntityRef winner;
    FP gameTime;
    FP copGameTime;
    int32_t inmateTotal = 0;
    int32_t escapeNumber = 0;
    int32_t inmateSurviving = 0;
    int32_t _padding1 = 0;
    FP moneyCollected;
    int32_t tokensCollected = 0;
    int32_t killNumber = 0;
    int32_t copKillNumber = 0;
    int32_t shotsFired = 0;
    int32_t hits = 0;
    int32_t _padding2 = 0;
    FP distanceWalked;
    bool chopperLeft = false;
    uint8_t _padding3[7] = {};

    constexpr int32_t GetHashCode() const {
        return HashFields(139, isWin, winner, gameTime, copGameTime, inmateTotal, escapeNumber, inmateSurviving,
                          moneyCollected, tokensCollected, killNumber, copKillNumber, shotsFired, hits, distanceWalked,
                          chopperLeft);
    }
    friend constexpr bool operator==(const GameOverInformation&, const GameOverInformation&) = default;
};

// Compilation stops here if a changed field leaves a gap the compiler would fill with unnamed
// bytes.
static_assert(std::has_unique_object_representations_v<HitEffectParams>);
static_assert(std::has_unique_object_representations_v<CastParams>);
static_assert(std::has_unique_object_representations_v<GameOverInformation>);

}  // namespace Match
