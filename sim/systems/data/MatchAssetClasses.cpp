/*
 * Describes the match's data to the asset database: for each class or record, a table that pairs
 * the key used in the data files with the member it fills. The entry function first adds the
 * toolkit's classes where they are missing, then the bot nodes, then runs the group functions
 * below one after another. Nothing is loaded here and no state is kept; the result lives in the
 * database. The order matters, because a record is registered ahead of the class that nests it and
 * a base ahead of the kinds that inherit from it.
 */
#include "sim/systems/data/MatchAssetClasses.h"

#include "platform/sim/AIAssetClasses.h"
#include "platform/sim/AssetDatabase.h"
#include "platform/sim/NavMeshAssetClasses.h"
#include "platform/sim/PhysicsAssetClasses.h"
#include "sim/systems/bots/BotAssetClasses.h"
#include "sim/systems/data/AOEData.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/DoorData.h"
#include "sim/systems/data/ExitData.h"
#include "sim/systems/data/GameplayData.h"
#include "sim/systems/data/HideData.h"
#include "sim/systems/data/HitEffector.h"
#include "sim/systems/data/KCCData.h"
#include "sim/systems/data/LayerData.h"
#include "sim/systems/data/LootableData.h"
#include "sim/systems/data/MoneyData.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/ProjectileData.h"
#include "sim/systems/data/TimersData.h"
#include "sim/systems/data/WeaponData.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace Match {
namespace {

// The effector's own fields, first in the table of each kind (the effector itself is only
// ever one of its kinds, so it is not registered as a class of its own).
template <class T>
Lockstep::AssetClassBuilder<T>& EffectorFields(Lockstep::AssetClassBuilder<T>& builder) {
    // Works through members of the base, so T has to derive from HitEffector. HitEffector has a
    // pure virtual OnCast and cannot be created by itself, which is why its fields are added by
    // this helper and not through Inherits, as the pickups do. It hands the builder back so that
    // the caller can chain the kind's own fields. A new field of HitEffector is added here once
    // and reaches both kinds.
    return builder.Field("damages", &HitEffector::damages)
        .Field("damageEffect", &HitEffector::damageEffect)
        .Field("push", &HitEffector::push)
        .Field("pushEffect", &HitEffector::pushEffect);
}

void RegisterEffectors(Lockstep::AssetDatabase& db) {
    // DistBasedEffectModel is not registered either, so both records list its two intervals
    // themselves. A new member of the model has to be added to both tables.
    db.RegisterRecord<DamageEffect>("DamageEffect")
        .Field("rangeInterval", &DistBasedEffectModel::rangeInterval)
        .Field("powerInterval", &DistBasedEffectModel::powerInterval);
    db.RegisterRecord<PushEffect>("PushEffect")
        .Field("rangeInterval", &DistBasedEffectModel::rangeInterval)
        .Field("powerInterval", &DistBasedEffectModel::powerInterval)
        .Field("blockEntityMovement", &PushEffect::blockEntityMovement);

    // The builder needs a name here, because EffectorFields takes a non-const reference and a
    // temporary cannot bind to one.
    auto projectile = db.RegisterClass<ProjectileData>("ProjectileData");
    EffectorFields(projectile)
        .Field("size", &ProjectileData::size)
        .Field("speed", &ProjectileData::speed)
        .Field("range", &ProjectileData::range)
        .Field("aoeDamage", &ProjectileData::aoeDamage);
    // The range below is the area's own field. The falloff of damage and push is read from
    // rangeInterval inside damageEffect and pushEffect, so changing range alone does not rescale
    // it.
    auto aoe = db.RegisterClass<AOEData>("AOEData");
    EffectorFields(aoe)
        .Field("range", &AOEData::range)
        .Field("delay", &AOEData::delay)
        .Field("canHitOwner", &AOEData::canHitOwner);
}

void RegisterSettings(Lockstep::AssetDatabase& db) {
    // The compiler checks the member pointers but not the key strings. A misspelt key still
    // compiles and then no longer matches the files, so a renamed member needs its key and the
    // data changed together.
    db.RegisterClass<TimersData>("TimersData")
        .Field("gameDuration", &TimersData::gameDuration)
        .Field("chopperCalledDuration", &TimersData::chopperCalledDuration)
        .Field("timeAfterFirstEscape", &TimersData::timeAfterFirstEscape)
        .Field("chopperCalledDurationNoGold", &TimersData::chopperCalledDurationNoGold)
        .Field("chopperComingDurationNoGold", &TimersData::chopperComingDurationNoGold)
        .Field("timeBeforeChopperLeftNoGold", &TimersData::timeBeforeChopperLeftNoGold)
        .Field("invincibleReviveDuration", &TimersData::invincibleReviveDuration)
        .Field("timerBetweenCopsHelp", &TimersData::timerBetweenCopsHelp)
        .Field("copNumberCurve", &TimersData::copNumberCurve)
        .Field("copEmergencyNumberCurve", &TimersData::copEmergencyNumberCurve)
        .Field("swatNumberCurve", &TimersData::swatNumberCurve)
        .Field("perAIEmergencyMode", &TimersData::perAIEmergencyMode)
        .Field("copsWavesInterval", &TimersData::copsWavesInterval)
        .Field("reviveCopPanelTimer", &TimersData::reviveCopPanelTimer)
        .Field("timeVisibleAfterShotInHide", &TimersData::timeVisibleAfterShotInHide);
    // The two money fields are (min, max) pairs packed in a vector, X first. A new asset starts
    // with 4 to 7 for ordinary objects and 25 to 33 for epic ones. actorPushOnDynamic is a link to
    // an effector, whose kinds RegisterEffectors has already added.
    db.RegisterClass<GameplayData>("GameplayData")
        .Field("baseObjectMoney", &GameplayData::baseObjectMoney)
        .Field("shinyObjectMoney", &GameplayData::shinyObjectMoney)
        .Field("pushReleaseContraintPercent", &GameplayData::pushReleaseContraintPercent)
        .Field("actorPushOnDynamic", &GameplayData::actorPushOnDynamic);
    // The keys are named after the masks but fill the lists of names; the numeric masks are not
    // read from the file and are derived in LayerData::BuildMasks. A new mask therefore needs a
    // list, an entry here and a MaskOf call there, or it stays 0.
    db.RegisterClass<LayerData>("LayerData")
        .Field("hitTestMask", &LayerData::hitTestLayers)
        .Field("hitboxesMask", &LayerData::hitboxesLayers)
        .Field("obstaclesMask", &LayerData::obstaclesLayers)
        .Field("obstaclesAndPropsMask", &LayerData::obstaclesAndPropsLayers)
        .Field("hittablesMask", &LayerData::hittablesLayers);
    // acceleration is a multiple of the desired velocity per second: with the default 10 and a
    // desired speed of 4, the speed grows by 40 per second and is reached in 0.1 seconds. A faster
    // actor thus takes just as long to get up to speed.
    db.RegisterClass<KCCData>("KCCData")
        .Field("radius", &KCCData::radius)
        .Field("maxContacts", &KCCData::maxContacts)
        .Field("allowedPenetration", &KCCData::allowedPenetration)
        .Field("correctionSpeed", &KCCData::correctionSpeed)
        .Field("acceleration", &KCCData::acceleration)
        .Field("Debug", &KCCData::Debug);
}

void RegisterWeaponsAndActors(Lockstep::AssetDatabase& db) {
    // Weapons are registered ahead of the actors and the weapon pickups, both of which have weapon
    // fields.
    db.RegisterClass<WeaponData>("WeaponData")
        .Field("noAmmoBurn", &WeaponData::noAmmoBurn)
        .Field("weaponType", &WeaponData::weaponType)
        .Field("ammunitionType", &WeaponData::ammunitionType)
        .Field("fireRate", &WeaponData::fireRate)
        .Field("critRate", &WeaponData::critRate)
        .Field("critPower", &WeaponData::critPower)
        .Field("shotsPerBurst", &WeaponData::shotsPerBurst)
        .Field("burstFireRate", &WeaponData::burstFireRate)
        .Field("startAmmo", &WeaponData::startAmmo)
        .Field("projectilesPerShot", &WeaponData::projectilesPerShot)
        .Field("ammoBurnPerShot", &WeaponData::ammoBurnPerShot)
        .Field("magazineSize", &WeaponData::magazineSize)
        .Field("reloadTime", &WeaponData::reloadTime)
        .Field("autoreloadTime", &WeaponData::autoreloadTime)
        .Field("autoreloadDuration", &WeaponData::autoreloadDuration)
        .Field("spread", &WeaponData::spread)
        .Field("forwardDisplacement", &WeaponData::forwardDisplacement)
        .Field("positionOffset", &WeaponData::positionOffset)
        .Field("damagingData", &WeaponData::damagingData)
        .Field("aiRange", &WeaponData::aiRange)
        .Field("aiAngle", &WeaponData::aiAngle)
        .Field("shootAssistRadiusNear", &WeaponData::shootAssistRadiusNear)
        .Field("shootAssistRadiusFar", &WeaponData::shootAssistRadiusFar)
        .Field("maxViewDistance", &WeaponData::maxViewDistance);
    // The keys repeat the member names letter for letter, IACoeffFireRate and
    // distanceOfViewInHiddingPlace included, so their spelling is part of the file format. The kcc
    // field links a KCCData, which RegisterSettings has added before this function runs.
    db.RegisterClass<ActorData>("ActorData")
        .Field("movementSpeed", &ActorData::movementSpeed)
        .Field("rotationSpeed", &ActorData::rotationSpeed)
        .Field("rollSpeed", &ActorData::rollSpeed)
        .Field("rollDuration", &ActorData::rollDuration)
        .Field("rollSpeedCurve", &ActorData::rollSpeedCurve)
        .Field("rollCooldown", &ActorData::rollCooldown)
        .Field("baseHP", &ActorData::baseHP)
        .Field("baseShield", &ActorData::baseShield)
        .Field("healDuration", &ActorData::healDuration)
        .Field("shieldDuration", &ActorData::shieldDuration)
        .Field("delayMoveCancelAmeliorator", &ActorData::delayMoveCancelAmeliorator)
        .Field("valueMoveCancelAmeliorator", &ActorData::valueMoveCancelAmeliorator)
        .Field("hpRegenDelay", &ActorData::hpRegenDelay)
        .Field("hpRegenInterval", &ActorData::hpRegenInterval)
        .Field("hpRegenPerInterval", &ActorData::hpRegenPerInterval)
        .Field("hpRegenByKill", &ActorData::hpRegenByKill)
        .Field("interactDistance", &ActorData::interactDistance)
        .Field("defaultMeleeWeapon", &ActorData::defaultMeleeWeapon)
        .Field("defaultRangeWeapon", &ActorData::defaultRangeWeapon)
        .Field("baseCopLightMunition", &ActorData::baseCopLightMunition)
        .Field("IACoeffFireRate", &ActorData::IACoeffFireRate)
        .Field("distanceOfView", &ActorData::distanceOfView)
        .Field("distanceOfViewInBush", &ActorData::distanceOfViewInBush)
        .Field("distanceOfViewInHiddingPlace", &ActorData::distanceOfViewInHiddingPlace)
        .Field("distanceOfViewInMovingHiddingPlace", &ActorData::distanceOfViewInMovingHiddingPlace)
        .Field("goldKilledCurve", &ActorData::goldKilledCurve)
        .Field("shapeConfig", &ActorData::shapeConfig)
        .Field("mass", &ActorData::mass)
        .Field("drag", &ActorData::drag)
        .Field("navMeshAgentConfig", &ActorData::navMeshAgentConfig)
        .Field("kcc", &ActorData::kcc)
        .Field("prefabName", &ActorData::prefabName);
}

void RegisterPickupsAndLoot(Lockstep::AssetDatabase& db) {
    // The common part of the pickups. It comes first because the kinds below name it in Inherits
    // and take these four fields from it, so a field added here becomes available to each of them.
    db.RegisterClass<PickupData>("PickupData")
        .Field("type", &PickupData::type)
        .Field("shapeConfig", &PickupData::shapeConfig)
        .Field("pickupTime", &PickupData::pickupTime)
        .Field("pickupTimeWhenNoWeapon", &PickupData::pickupTimeWhenNoWeapon);
    db.RegisterClass<PickupDataWeapon>("PickupDataWeapon")
        .Inherits<PickupData>()
        .Field("weapon", &PickupDataWeapon::weapon)
        .Field("meleeWeapon", &PickupDataWeapon::meleeWeapon);
    db.RegisterClass<PickupDataMoney>("PickupDataMoney").Inherits<PickupData>().Field("moneyValue", &PickupDataMoney::moneyValue);
    db.RegisterClass<PickupDataAmeliorator>("PickupDataAmeliorator")
        .Inherits<PickupData>()
        .Field("amelioratorsType", &PickupDataAmeliorator::amelioratorsType)
        .Field("HPAdd", &PickupDataAmeliorator::HPAdd);
    // Has no fields of its own but is still registered, so that a data file can name the class.
    db.RegisterClass<PickupDataToken>("PickupDataToken").Inherits<PickupData>();
    db.RegisterClass<PickupDataAmmunition>("PickupDataAmmunition")
        .Inherits<PickupData>()
        .Field("ammunitionType", &PickupDataAmmunition::ammunitionType)
        .Field("ammunitionNumber", &PickupDataAmmunition::ammunitionNumber);

    // Required marks the one key an entry must give, since a draw that lands on an entry without a
    // pickup would have nothing to hand out. The weights need not add up to 1 or 100: entries of
    // weight 3 and 1 are drawn with chances of 75% and 25%. Changing percent has no effect on the
    // draw.
    db.RegisterRecord<LootableWeight>("LootableWeight")
        .Required("pickup", &LootableWeight::pickup)
        .Field("weight", &LootableWeight::weight)
        .Field("percent", &LootableWeight::percent);
    db.RegisterClass<LootableData>("LootableData")
        .Field("allLoot", &LootableData::allLoot)
        .Field("maxWeight", &LootableData::maxWeight);
    // count is per table: a box with one slot of count 2 and another of count 1 draws three items.
    // It starts at 0, so a slot that leaves it out yields nothing.
    db.RegisterRecord<LootableSlots>("LootableSlots")
        .Required("lootable", &LootableSlots::lootable)
        .Field("count", &LootableSlots::count);
    db.RegisterClass<ChestLootableData>("ChestLootableData").Field("allSlots", &ChestLootableData::allSlots);
    // Registered after the chest table its link names.
    db.RegisterClass<PickupDataLootBox>("PickupDataLootBox")
        .Inherits<PickupData>()
        .Field("lootTable", &PickupDataLootBox::lootTable)
        .Field("minMaxCoinToDrop", &PickupDataLootBox::minMaxCoinToDrop);

    // The order of the list decides the split. With (10, 10) followed by (1, 1), an amount of 23
    // becomes two coins of 10 and three of 1; with the two swapped it would become 23 coins of 1.
    // The prefab is a plain string and not a link, so this table does not tie it to the pickup
    // classes.
    db.RegisterRecord<MoneyPrefab>("MoneyPrefab")
        .Field("moneyValue", &MoneyPrefab::moneyValue)
        .Field("prefab", &MoneyPrefab::prefab);
    db.RegisterClass<MoneyData>("MoneyData").Field("moneyPrefabs", &MoneyData::moneyPrefabs);
}

void RegisterMap(Lockstep::AssetDatabase& db) {
    // A new ExitData has roomId 0, which is also the index of the first room, so a forgotten
    // roomId cannot be told from a deliberate 0.
    db.RegisterClass<ExitData>("ExitData")
        .Field("shapeConfig", &ExitData::shapeConfig)
        .Field("timeToUnlockExit", &ExitData::timeToUnlockExit)
        .Field("timetoExitAfterFirstOne", &ExitData::timetoExitAfterFirstOne)
        .Field("roomId", &ExitData::roomId)
        .Field("moneyNeeded", &ExitData::moneyNeeded)
        .Field("maxExitPlaces", &ExitData::maxExitPlaces);
    // The two shapes are independent. Widening shapeConfig enlarges the doorway but leaves the
    // body that stops shots as it was, so a resized door usually needs both changed.
    db.RegisterClass<DoorData>("DoorData")
        .Field("shapeConfig", &DoorData::shapeConfig)
        .Field("shapeConfigBullet", &DoorData::shapeConfigBullet);
    // One shape serves two purposes here: resizing it changes the body and the hiding rectangle
    // together.
    db.RegisterClass<HideData>("HideData").Field("shapeConfig", &HideData::shapeConfig);

    // Registered as a record because it is nested in other data and is not an asset with an
    // identity of its own. It precedes the rooms and the map, which hold the destructibles.
    db.RegisterRecord<DestructibleData>("DestructibleData")
        .Field("type", &DestructibleData::type)
        .Field("invincible", &DestructibleData::invincible)
        .Field("canStash", &DestructibleData::canStash)
        .Field("baseHP", &DestructibleData::baseHP)
        .Field("index", &DestructibleData::index)
        .Field("regionIndex", &DestructibleData::regionIndex)
        .Field("roomIndex", &DestructibleData::roomIndex)
        .Field("moneyValue", &DestructibleData::moneyValue)
        .Field("position", &DestructibleData::position)
        .Field("rotation", &DestructibleData::rotation)
        .Field("damagingData", &DestructibleData::damagingData)
        .Field("prefabName", &DestructibleData::prefabName)
        .Field("shapeConfig", &DestructibleData::shapeConfig)
        .Field("physicsMaterial", &DestructibleData::physicsMaterial)
        .Field("mass", &DestructibleData::mass)
        .Field("drag", &DestructibleData::drag);
    db.RegisterRecord<RoomEditorData>("RoomEditorData")
        .Field("roomName", &RoomEditorData::roomName)
        .Field("shinyRatio", &RoomEditorData::shinyRatio)
        .Field("isExterior", &RoomEditorData::isExterior);
    db.RegisterRecord<RoomTriggerData>("RoomTriggerData")
        .Field("position", &RoomTriggerData::position)
        .Field("shapeConfig", &RoomTriggerData::shapeConfig);
    // roomName and shinyRatio exist here and in RoomEditorData as well. Each table fills its own
    // member, so a value given inside editorData does not set the one of the room.
    db.RegisterRecord<RoomData>("RoomData")
        .Field("editorData", &RoomData::editorData)
        .Field("roomName", &RoomData::roomName)
        .Field("triggers", &RoomData::triggers)
        .Field("staticDestructibles", &RoomData::staticDestructibles)
        .Field("dynamicDestructibles", &RoomData::dynamicDestructibles)
        .Field("shinyRatio", &RoomData::shinyRatio);
    db.RegisterRecord<SpawnPointsData>("SpawnPointsData").Field("positions", &SpawnPointsData::positions);
    // In this record and the two after it, dataGUID must be given while transform may be left out.
    db.RegisterRecord<ExitMapData>("ExitMapData")
        .Field("transform", &ExitMapData::transform)
        .Required("dataGUID", &ExitMapData::dataGUID);
    db.RegisterRecord<DoorMapData>("DoorMapData")
        .Field("transform", &DoorMapData::transform)
        .Required("dataGUID", &DoorMapData::dataGUID);
    db.RegisterRecord<HideMapData>("HideMapData")
        .Field("transform", &HideMapData::transform)
        .Required("dataGUID", &HideMapData::dataGUID);

    // ExitData::roomId is an index into the map's rooms, so the order of the rooms is part of the
    // data. Removing room 1 moves room 2 to index 1, and an exit with roomId 2 has to be changed
    // to 1.
    db.RegisterClass<ZudiduMapData>("ZudiduMapData")
        .Field("inmatesSpawnPointsData", &ZudiduMapData::inmatesSpawnPointsData)
        .Field("copsSpawnPointsData", &ZudiduMapData::copsSpawnPointsData)
        .Field("pickupsSpawnPointsData", &ZudiduMapData::pickupsSpawnPointsData)
        .Field("lootboxesSpawnPointsData", &ZudiduMapData::lootboxesSpawnPointsData)
        .Field("exitMapDatas", &ZudiduMapData::exitMapDatas)
        .Field("doorMapDatas", &ZudiduMapData::doorMapDatas)
        .Field("hideMapDatas", &ZudiduMapData::hideMapDatas)
        .Field("roomsData", &ZudiduMapData::roomsData)
        .Field("staticDestructiblesData", &ZudiduMapData::staticDestructiblesData)
        .Field("dynamicDestructiblesData", &ZudiduMapData::dynamicDestructiblesData)
        .Field("maxStaticDestructibles", &ZudiduMapData::maxStaticDestructibles)
        .Field("maxDynamicDestructibles", &ZudiduMapData::maxDynamicDestructibles)
        .Field("destructibleEpicRate", &ZudiduMapData::destructibleEpicRate)
        .Field("tokenPerGame", &ZudiduMapData::tokenPerGame)
        .Field("staticColliders", &ZudiduMapData::staticColliders)
        .Field("navMeshes", &ZudiduMapData::navMeshes);
}

}  // namespace

// Only the three toolkit sets are guarded by a lookup. The calls from RegisterBotAssetClasses on
// are unconditional, so a second call on the same database would register the match's classes
// again.
void RegisterMatchAssetClasses(Lockstep::AssetDatabase& database) {
    // One class stands for the whole set: when Shape2DConfig is found, the rest of the physics
    // classes are taken to be there too. A caller that registers some of them beforehand has to
    // register them all. The NavMesh and HFSMRoot lookups below work the same way.
    if (database.Classes().FindByName("Shape2DConfig") == nullptr) {
        Lockstep::RegisterPhysicsAssetClasses(database);
    }
    if (database.Classes().FindByName("NavMesh") == nullptr) {
        Lockstep::RegisterNavMeshAssetClasses(database);
    }
    // The bots' graph lives in the same data: the toolkit's classes, then the game's nodes.
    if (database.Classes().FindByName("HFSMRoot") == nullptr) {
        Lockstep::RegisterAIAssetClasses(database);
    }
    RegisterBotAssetClasses(database);
    // Effectors come before the settings because GameplayData links one.
    RegisterEffectors(database);
    RegisterSettings(database);
    // Has to follow the settings, for the mover link in ActorData, and precede the pickups, for
    // the weapon fields of PickupDataWeapon.
    RegisterWeaponsAndActors(database);
    RegisterPickupsAndLoot(database);
    RegisterMap(database);
}

}  // namespace Match
