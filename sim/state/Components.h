#pragma once
// The game's own components of the entity records and the small records embedded in them
// and in the global record. Plain data: fields in declaration order, explicit zero padding
// where a field's alignment leaves a gap, so that every byte of a record is deterministic.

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

// Spare ammunition by type.
enum class AMMUNITION_TYPES : int32_t { LIGHT = 0, MEDIUM = 1, HEAVY = 2, SPECIAL = 3, NONE = 4 };

// An actor's health and shield.
struct Stats {
    FP HP;
    FP Shield;

    constexpr int32_t GetHashCode() const { return HashFields(83, HP, Shield); }
    friend constexpr bool operator==(const Stats&, const Stats&) = default;
};

// An actor's match statistics.
struct Properties {
    FP moneyCollected;
    int32_t tokensCollected = 0;
    int32_t killNumber = 0;
    int32_t copKillNumber = 0;
    int32_t shotsFired = 0;
    int32_t hits = 0;
    int32_t _padding0 = 0;
    FP distanceWalked;
    FP copPlayTime;

    constexpr int32_t GetHashCode() const {
        return HashFields(89, moneyCollected, tokensCollected, killNumber, copKillNumber, shotsFired, hits, distanceWalked,
                          copPlayTime);
    }
    friend constexpr bool operator==(const Properties&, const Properties&) = default;
};

// Spare ammunition units by type (LIGHT, MEDIUM, HEAVY, SPECIAL).
struct Ammunition {
    int32_t light = 0;
    int32_t medium = 0;
    int32_t heavy = 0;
    int32_t special = 0;

    constexpr int32_t GetHashCode() const { return HashFields(101, light, medium, heavy, special); }
    friend constexpr bool operator==(const Ammunition&, const Ammunition&) = default;
};

// The push state of an actor or a movable prop.
struct Pushable {
    FPVector2 initialVelocity;
    FPVector2 direction;
    FPVector2 velocity;
    bool blockMovement = false;
    uint8_t _padding0[7] = {};

    constexpr int32_t GetHashCode() const { return HashFields(103, initialVelocity, direction, velocity, blockMovement); }
    friend constexpr bool operator==(const Pushable&, const Pushable&) = default;
};

// The character mover's state of an actor; data is the mover's KCCData asset.
struct KCC {
    AssetRefKCCData _data;
    int32_t _padding0 = 0;
    FPVector2 velocity;
    FPVector2 correction;
    FPVector2 finalMotion;

    MATCH_ASSET_PROPERTY(data, _data, KCCData)

    constexpr int32_t GetHashCode() const { return HashFields(167, _data, velocity, correction, finalMotion); }
    friend constexpr bool operator==(const KCC&, const KCC&) = default;
};

// An actor collecting a pickup and the seconds it has spent at it.
struct Collector {
    EntityRef picker;
    int32_t _padding0 = 0;
    FP time;

    constexpr int32_t GetHashCode() const { return HashFields(173, picker, time); }
    friend constexpr bool operator==(const Collector&, const Collector&) = default;
};

// An actor standing in a doorway.
struct CollidedActor {
    EntityRef actor;

    constexpr int32_t GetHashCode() const { return HashFields(131, actor); }
    friend constexpr bool operator==(const CollidedActor&, const CollidedActor&) = default;
};

// An inmate waiting at an exit: whether it has paid, and the seconds it has waited.
struct ExitingActor {
    EntityRef actor;
    bool hasMoney = false;
    uint8_t _padding0[3] = {};
    FP time;

    constexpr int32_t GetHashCode() const { return HashFields(137, actor, hasMoney, time); }
    friend constexpr bool operator==(const ExitingActor&, const ExitingActor&) = default;
};

// The state of one destructible of the map.
struct DestructibleInfo {
    FP health;
    bool epic = false;
    bool spawnToken = false;
    uint8_t _padding0[6] = {};

    constexpr int32_t GetHashCode() const { return HashFields(127, health, epic, spawnToken); }
    friend constexpr bool operator==(const DestructibleInfo&, const DestructibleInfo&) = default;
};

static_assert(std::has_unique_object_representations_v<Stats>);
static_assert(std::has_unique_object_representations_v<Properties>);
static_assert(std::has_unique_object_representations_v<Ammunition>);
static_assert(std::has_unique_object_representations_v<Pushable>);
static_assert(std::has_unique_object_representations_v<KCC>);
static_assert(std::has_unique_object_representations_v<Collector>);
static_assert(std::has_unique_object_representations_v<CollidedActor>);
static_assert(std::has_unique_object_representations_v<ExitingActor>);
static_assert(std::has_unique_object_representations_v<DestructibleInfo>);

}  // namespace Match
