/*
 * Defines the state each entity kind keeps beyond its components. Records point at one another
 * through entity references and at their data through asset ids, never through raw pointers, so a
 * copied record still names the same things. A link is therefore looked up in a frame each time it
 * is used. Lists have a fixed capacity, and some come with a separate count that the record itself
 * does not check against that capacity.
 */
#pragma once
// The Fields record of each entity kind: the kind's own state after its components. Plain
// data in declaration order with explicit zero padding. Fixed arrays are stored as _name
// and reached through name(i), which throws IndexOutOfRange outside 0..nameSize-1.

#include <cstdint>
#include <type_traits>

#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "platform/sim/HFSMAgent.h"
#include "platform/sim/PlayerRef.h"
#include "sim/state/AssetRefs.h"
#include "sim/state/Components.h"
#include "sim/state/EntityRef.h"
#include "sim/state/FixedArray.h"

namespace Match {

using Lockstep::FP;
using Lockstep::FPVector2;

// A freed slot is zeroed and so reads as a player-controlled inmate; these two enums cannot tell
// whether a slot is in use.
enum class ACTOR_TYPE : int32_t { INMATE = 0, COP = 1 };
enum class CONTROLLER_TYPE : int32_t { PLAYER = 0, AI = 1 };

struct AOEFields {
    static constexpr int32_t ignoredActorsSize = 2;

    EntityRef attachedActor;
    // The reference takes 12 bytes, so four more put delayTimer at offset 16, a multiple of 8.
    int32_t _padding0 = 0;
    FP delayTimer;
    EntityRef shooter;
    EntityRef _ignoredActors[ignoredActorsSize];
    AssetRefHitEffector _AOEData;

    // The accessor finds _ignoredActors and ignoredActorsSize from this one name, so all three
    // must be renamed together.
    MATCH_FIXED_ARRAY_ACCESSOR(EntityRef, ignoredActors)
    MATCH_ASSET_PROPERTY(AOEData, _AOEData, HitEffector)
};

struct ActorFields {
    // A name that uses all 32 units has no zero after it, so a reader must stop at this size as
    // well as at a zero.
    static constexpr int32_t nicknameSize = 32;
    static constexpr int32_t roomsSize = 4;
    static constexpr int32_t hidesSize = 4;
    static constexpr int32_t interactibleObjectsSize = 10;
    static constexpr int32_t weaponsSize = 3;

    // UTF-16 code units; a shorter name is followed by zeros.
    char16_t nickname[nicknameSize] = {};
    ACTOR_TYPE actorType = ACTOR_TYPE::INMATE;
    CONTROLLER_TYPE controllerType = CONTROLLER_TYPE::PLAYER;
    AssetRefActorData _actorData;
    int32_t characterIndex = 0;
    Lockstep::PlayerRef player;
    EntityRef _rooms[roomsSize];
    // Kept apart from the array: hides(i) accepts only 0..3, so a loop up to this count throws if
    // the count ever passes 4.
    int32_t numberOfHides = 0;
    EntityRef _hides[hidesSize];
    EntityRef _interactibleObjects[interactibleObjectsSize];
    // The kind is part of the reference's type, so an actor target and a destructible target need
    // a field each.
    EntityRefActor actorTarget;
    EntityRefDynamicDestructible dynamicTarget;
    EntityRefActor shooter;
    EntityRefActor killer;
    EntityRefWeapon _weapons[weaponsSize];
    // As an argument of weapons(i) it must stay in 0..2; the accessor throws for anything else.
    int32_t currentWeaponIndex = 0;
    int32_t lifePackNumber = 0;
    int32_t shieldPackNumber = 0;
    int32_t _padding0 = 0;
    FP visibilityDistance;
    bool alive = false;
    bool isEscaping = false;
    bool isEscaped = false;
    bool invincible = false;
    bool hideInBush = false;
    bool isInExterior = false;
    // Six flags and these two bytes make 8; hiddingPlace and _padding2 then add 12 + 4, which
    // keeps invincibleTimer aligned.
    uint8_t _padding1[2] = {};
    EntityRef hiddingPlace;
    int32_t _padding2 = 0;
    FP invincibleTimer;
    FP respawnTimer;
    FP hpRegenTimer;
    FP hpRegenIntervalTimer;
    FP visibleInBush;
    bool canRoll = false;
    bool isRolling = false;
    uint8_t _padding3[6] = {};
    FP currentRollTimer;
    bool isUsingAmeliorator = false;
    bool canUseAmeliorator = false;
    uint8_t _padding4[2] = {};
    // Id 0 means no asset. Its four bytes follow two flags and two padding bytes, so the timer
    // after it is aligned.
    AssetRefPickupData _currentAmelioratorData;
    FP currentAmelioratorTimer;
    FP currentCancelAmelioratorTimer;
    Lockstep::HFSMAgent HFSMAgent;
    FPVector2 previousPosition;
    FP timeWithoutMovement;
    FP currentCopHelpTimer;

    MATCH_FIXED_ARRAY_ACCESSOR(EntityRef, rooms)
    MATCH_FIXED_ARRAY_ACCESSOR(EntityRef, hides)
    MATCH_FIXED_ARRAY_ACCESSOR(EntityRef, interactibleObjects)
    MATCH_FIXED_ARRAY_ACCESSOR(EntityRefWeapon, weapons)
    MATCH_ASSET_PROPERTY(actorData, _actorData, ActorData)
    MATCH_ASSET_PROPERTY(currentAmelioratorData, _currentAmelioratorData, PickupData)
};

struct DynamicDestructibleFields {
    int32_t index = 0;
    EntityRef room;
    EntityRef playerHide;
    bool invincible = false;
    bool alive = false;
    // The index, two references and these four bytes of flags and padding come to 4 + 24 + 4 = 32,
    // so the FP fields follow without a gap.
    uint8_t _padding0[2] = {};
    FP maxDistToTargetBeforeActor;
    FP mass;
};

struct DoorFields {
    static constexpr int32_t actorsSize = 20;

    AssetRefDoorData _doorData;
    CollidedActor _actors[actorsSize];
    // The id, twenty 12-byte slots and this field make 4 + 240 + 4 = 248, already a multiple of 8.
    int32_t actorInside = 0;

    MATCH_FIXED_ARRAY_ACCESSOR(CollidedActor, actors)
    MATCH_ASSET_PROPERTY(doorData, _doorData, DoorData)
};

struct ExitFields {
    static constexpr int32_t actorsSize = 20;

    AssetRefExitData _exitData;
    // Needed here but not in DoorFields, because ExitingActor holds an FP and must start on a
    // multiple of 8, while CollidedActor holds only a reference.
    int32_t _padding0 = 0;
    ExitingActor _actors[actorsSize];
    int32_t currentExitPlaces = 0;
    int32_t escapingInmatesNumber = 0;
    bool chopperIsComing = false;
    bool chopperAvailable = false;
    uint8_t _padding1[6] = {};
    FP timeLeftForChopper;

    MATCH_FIXED_ARRAY_ACCESSOR(ExitingActor, actors)
    MATCH_ASSET_PROPERTY(exitData, _exitData, ExitData)
};

struct HideFields {
    AssetRefHideData _hideData;
    // Nothing follows it in this struct, but without it the Hide record would end in implicit
    // padding and fail its check.
    int32_t _padding0 = 0;

    MATCH_ASSET_PROPERTY(hideData, _hideData, HideData)
};

struct PickupFields {
    static constexpr int32_t collectorsSize = 8;

    AssetRefPickupData _pickupData;
    int32_t _padding0 = 0;
    FP gatherTime;
    // Each slot has its own time, so up to eight actors can collect the same pickup with separate
    // progress.
    Collector _collectors[collectorsSize];
    EntityRef persistentEntity;
    EntityRef room;
    FP value;
    bool isOpening = false;
    uint8_t _padding1[7] = {};

    MATCH_FIXED_ARRAY_ACCESSOR(Collector, collectors)
    MATCH_ASSET_PROPERTY(pickupData, _pickupData, PickupData)
};

struct ProjectileFields {
    FPVector2 previousPos;
    FP lifeTimer;
    EntityRef shooter;
    // The four-byte id fills up the 12-byte reference before it to 16, so no padding field is
    // needed.
    AssetRefHitEffector _projectileData;

    MATCH_ASSET_PROPERTY(projectileData, _projectileData, HitEffector)
};

struct RoomFields {
    static constexpr int32_t triggersSize = 8;
    static constexpr int32_t playersSize = 32;
    static constexpr int32_t pickupsSize = 64;
    static constexpr int32_t destructiblesTargetableSize = 8;

    int32_t roomDataIndex = 0;
    EntityRef _triggers[triggersSize];
    EntityRef _players[playersSize];
    EntityRef _pickups[pickupsSize];
    EntityRef _destructiblesTargetable[destructiblesTargetableSize];
    // The four arrays hold 8 + 32 + 64 + 8 = 112 references, or 1344 bytes; with roomDataIndex
    // that is 1348, and this makes 1352, a multiple of 8.
    int32_t _padding0 = 0;
    uint64_t destructiblesRegionsActive = 0;
    FPVector2 position;
    // The matching array has eight slots, so an index derived from this count must stay below 8.
    int32_t numberOfTargettableDynamics = 0;
    int32_t _padding1 = 0;

    MATCH_FIXED_ARRAY_ACCESSOR(EntityRef, triggers)
    MATCH_FIXED_ARRAY_ACCESSOR(EntityRef, players)
    MATCH_FIXED_ARRAY_ACCESSOR(EntityRef, pickups)
    MATCH_FIXED_ARRAY_ACCESSOR(EntityRef, destructiblesTargetable)
};

struct RoomTriggerFields {
    EntityRef room;
};

struct WeaponFields {
    bool isShooting = false;
    bool firstScan = false;
    uint8_t _padding0[2] = {};
    AssetRefWeaponData _weaponData;
    FP previousElapsedTime;
    FP previousFireRateUsed;
    int32_t currentBurstIndex = 0;
    int32_t ammoInMagazine = 0;
    FP lastShotTime;
    FP reloadTimeInSeconds;
    // The link back to an actor, whose _weapons refer to weapons. Nothing in the records keeps the
    // two in step, so code that moves a weapon has to update both.
    EntityRefActor actor;

    MATCH_ASSET_PROPERTY(weaponData, _weaponData, WeaponData)
};

// These checks fail on implicit padding, so a new field that opens a gap stops the build until a
// padding field fills it. They do not notice a mere change of order that leaves no gap.
static_assert(std::has_unique_object_representations_v<AOEFields>);
static_assert(std::has_unique_object_representations_v<ActorFields>);
static_assert(std::has_unique_object_representations_v<DynamicDestructibleFields>);
static_assert(std::has_unique_object_representations_v<DoorFields>);
static_assert(std::has_unique_object_representations_v<ExitFields>);
static_assert(std::has_unique_object_representations_v<HideFields>);
static_assert(std::has_unique_object_representations_v<PickupFields>);
static_assert(std::has_unique_object_representations_v<ProjectileFields>);
static_assert(std::has_unique_object_representations_v<RoomFields>);
static_assert(std::has_unique_object_representations_v<RoomTriggerFields>);
static_assert(std::has_unique_object_representations_v<WeaponFields>);

}  // namespace Match
