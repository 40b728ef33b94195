/*
 * Checks what the match's asset classes hold right after creation and what a JSON text turns them
 * into. The fixture registers the classes in a database of its own. The default tests create
 * instances by class name through NewAsset and compare their fields, while the loading tests pass
 * text to LoadText and look the results up by path. Numbers are fixed-point, so they are compared
 * exactly. The last test needs no database and compares the As<Kind>() casts of pickup data with
 * dynamic_cast.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/sim/AssetDatabase.h"
#include "sim/systems/data/AOEData.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/GameplayData.h"
#include "sim/systems/data/KCCData.h"
#include "sim/systems/data/LayerData.h"
#include "sim/systems/data/LootableData.h"
#include "sim/systems/data/MatchAssetClasses.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/ProjectileData.h"
#include "sim/systems/data/TimersData.h"
#include "sim/systems/data/WeaponData.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

// A registered class made by the database's factory, as a file that gives no field makes it.
template <class T>
std::unique_ptr<T> NewAsset(const Lockstep::AssetDatabase& db, const std::string& className) {
    const Lockstep::AssetClassInfo* info = db.Classes().FindByName(className);
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot be
    // used in a function that returns a pointer. The null check below then stops before Create()
    // is called on nothing.
    EXPECT_NE(info, nullptr) << className;
    if (info == nullptr) {
        return nullptr;
    }
    std::unique_ptr<Lockstep::Asset> asset = info->Create();
    // T may be a base of the registered class: asking for PickupData under the name
    // "PickupDataMoney" passes, which is how one loop can cover the pickup kinds.
    EXPECT_NE(dynamic_cast<T*>(asset.get()), nullptr) << className;
    // release() gives up the Asset pointer and the returned unique_ptr<T> takes it over, so the
    // object keeps exactly one owner.
    return std::unique_ptr<T>(static_cast<T*>(asset.release()));
}

// GoogleTest builds a new fixture object for each TEST_F, so assets loaded by one test are not in
// the database of another.
class MatchAssetClasses : public ::testing::Test {
protected:
    MatchAssetClasses() { RegisterMatchAssetClasses(db); }
    Lockstep::AssetDatabase db;
};

TEST_F(MatchAssetClasses, NewTimersHaveTheDefaultMatchClock) {
    const auto timers = NewAsset<TimersData>(db, "TimersData");
    // The two arrays are matched by position, 11 entries in each, so a new field has to go in at
    // the same place in both. The number printed on a failure is that position, for example 3 for
    // chopperCalledDurationNoGold.
    const FP expected[] = {300_FP, 60_FP, 20_FP, 120_FP, 60_FP, 30_FP, 3_FP, 15_FP, 30_FP, 5_FP, 1_FP};
    const FP actual[] = {timers->gameDuration,
                         timers->chopperCalledDuration,
                         timers->timeAfterFirstEscape,
                         timers->chopperCalledDurationNoGold,
                         timers->chopperComingDurationNoGold,
                         timers->timeBeforeChopperLeftNoGold,
                         timers->invincibleReviveDuration,
                         timers->timerBetweenCopsHelp,
                         timers->copsWavesInterval,
                         timers->reviveCopPanelTimer,
                         timers->timeVisibleAfterShotInHide};
    // The bound comes from expected, so an entry added to actual alone would go unchecked.
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "field " << i;
    }
    // Equals the sum of the three NoGold defaults above: 120 + 60 + 30 = 210.
    EXPECT_EQ(timers->TimedModeDuration(), 210_FP);
    // No file has given the curve any content; evaluating it must still work, and gives zero.
    EXPECT_EQ(timers->copNumberCurve.Evaluate(0.5_FP), FP::Zero);
}

TEST_F(MatchAssetClasses, NewPickupsHaveTheirKindAndCollectTimes) {
    struct Case {
        const char* className;
        PICKUP_TYPES type;
    };
    // Plain PickupData shares WEAPON with PickupDataWeapon, so the type field alone does not tell
    // these two classes apart.
    const Case cases[] = {
        {"PickupData", PICKUP_TYPES::WEAPON},          {"PickupDataWeapon", PICKUP_TYPES::WEAPON},
        {"PickupDataMoney", PICKUP_TYPES::MONEY},      {"PickupDataAmeliorator", PICKUP_TYPES::AMELIORATOR},
        {"PickupDataToken", PICKUP_TYPES::TOKEN},      {"PickupDataLootBox", PICKUP_TYPES::LOOTBOX},
        {"PickupDataAmmunition", PICKUP_TYPES::AMMUNITION},
    };
    for (const Case& c : cases) {
        const auto pickup = NewAsset<PickupData>(db, c.className);
        EXPECT_EQ(pickup->type, c.type) << c.className;
        EXPECT_EQ(pickup->pickupTime, 1.5_FP) << c.className;
        EXPECT_EQ(pickup->pickupTimeWhenNoWeapon, 0.2_FP) << c.className;
    }
    // The temporary unique_ptr lives until the end of the full expression, so reading a field
    // through it here is valid.
    EXPECT_EQ(NewAsset<PickupDataAmeliorator>(db, "PickupDataAmeliorator")->amelioratorsType, AMELIORATORS_TYPES::HP);
    EXPECT_EQ(NewAsset<PickupDataAmmunition>(db, "PickupDataAmmunition")->ammunitionType, AMMUNITION_TYPES::LIGHT);
}

TEST_F(MatchAssetClasses, NewActorWeaponAndMoverDataHaveTheirDefaults) {
    const auto actor = NewAsset<ActorData>(db, "ActorData");
    EXPECT_EQ(actor->baseHP, 100_FP);
    EXPECT_EQ(actor->delayMoveCancelAmeliorator, 0.2_FP);
    EXPECT_EQ(actor->valueMoveCancelAmeliorator, 0.5_FP);
    EXPECT_EQ(actor->baseCopLightMunition, 60);
    EXPECT_EQ(actor->IACoeffFireRate, 1_FP);
    EXPECT_EQ(actor->mass, 6_FP);
    EXPECT_EQ(actor->drag, 0.2_FP);
    // Zero is the default, so a file that leaves movementSpeed out describes an actor with a speed
    // of 0.
    EXPECT_EQ(actor->movementSpeed, FP::Zero);

    const auto weapon = NewAsset<WeaponData>(db, "WeaponData");
    EXPECT_EQ(weapon->weaponType, WEAPON_TYPE::MELEE);
    EXPECT_EQ(weapon->fireRate, 650_FP);
    EXPECT_EQ(weapon->startAmmo, 150);
    EXPECT_EQ(weapon->magazineSize, 10);
    EXPECT_EQ(weapon->autoreloadTime, 3.5_FP);
    EXPECT_EQ(weapon->maxViewDistance, 10_FP);
    // A link that no file has filled reports itself as not valid.
    EXPECT_FALSE(weapon->damagingData.IsValid());

    const auto kcc = NewAsset<KCCData>(db, "KCCData");
    EXPECT_EQ(kcc->radius, 0.5_FP);
    EXPECT_EQ(kcc->maxContacts, 8);
    EXPECT_EQ(kcc->allowedPenetration, 0.1_FP);
    EXPECT_EQ(kcc->correctionSpeed, 10_FP);
    EXPECT_EQ(kcc->acceleration, 10_FP);

    EXPECT_EQ(NewAsset<ProjectileData>(db, "ProjectileData")->speed, 40_FP);
    const auto aoe = NewAsset<AOEData>(db, "AOEData");
    EXPECT_EQ(aoe->delay, 0.2_FP);
    EXPECT_TRUE(aoe->canHitOwner);

    const auto gameplay = NewAsset<GameplayData>(db, "GameplayData");
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(gameplay->baseObjectMoney, (FPVector2{4_FP, 7_FP}));
    EXPECT_EQ(gameplay->shinyObjectMoney, (FPVector2{25_FP, 33_FP}));
    EXPECT_EQ(gameplay->pushReleaseContraintPercent, 0.2_FP);
}

TEST_F(MatchAssetClasses, NewMapRecordsHaveTheirDefaults) {
    EXPECT_EQ(NewAsset<ZudiduMapData>(db, "ZudiduMapData")->tokenPerGame, 2);
    // Built directly, without a class name or the database's factory, and so is the
    // DestructibleData below.
    const RoomData room;
    EXPECT_EQ(room.shinyRatio, (FPVector2{0.1_FP, 0.2_FP}));
    // shinyRatio exists both in the room and in its editorData; they are separate fields with the
    // same default.
    EXPECT_EQ(room.editorData.shinyRatio, (FPVector2{0.1_FP, 0.2_FP}));
    EXPECT_FALSE(room.editorData.isExterior);
    const DestructibleData prop;
    EXPECT_EQ(prop.baseHP, 20_FP);
    EXPECT_EQ(prop.mass, 1_FP);
    EXPECT_EQ(prop.drag, 0.2_FP);
    EXPECT_EQ(prop.type, DESTRUCTIBLE_TYPE::STATIC);
}

// The assets form a chain of links, Loot to GrenadePickup to Grenade to Blast, and in the text
// each one comes after the asset it names.
TEST_F(MatchAssetClasses, FilesFillInheritedAndNestedFieldsAndLinks) {
    const Lockstep::AssetLoadResult result = db.LoadText(R"([
      { "$class": "AOEData", "$path": "Blast", "damages": true, "range": 2.5,
        "damageEffect": { "rangeInterval": [0, 2.5], "powerInterval": [80, 20] },
        "pushEffect": { "powerInterval": [6, 2], "blockEntityMovement": true } },
      { "$class": "WeaponData", "$path": "Grenade", "weaponType": 1, "ammunitionType": 3, "damagingData": "Blast" },
      { "$class": "PickupDataWeapon", "$path": "GrenadePickup", "weapon": "Grenade", "pickupTime": 0.5 },
      { "$class": "LootableData", "$path": "Loot", "allLoot": [ { "pickup": "GrenadePickup", "weight": 3 } ] },
      { "$class": "LayerData", "$path": "LayerData", "hitTestMask": ["Walls", "Hitboxes"], "obstaclesAndPropsMask": ["Props"] }
    ])", "test.json");
    // Fatal, because the pointers from the Find calls below are used at once and a failed load
    // could leave them null.
    ASSERT_TRUE(result.Ok()) << (result.Errors.empty() ? "" : result.Errors.front());

    const auto* blast = db.Find<AOEData>("Blast");
    EXPECT_TRUE(blast->damages);
    EXPECT_EQ(blast->damageEffect.powerInterval, (FPVector2{80_FP, 20_FP}));
    EXPECT_TRUE(blast->pushEffect.blockEntityMovement);
    const auto* grenade = db.Find<WeaponData>("Grenade");
    // The text gives enums as numbers: 1 becomes ONE_HANDED here, and 3 becomes SPECIAL on the
    // next line.
    EXPECT_EQ(grenade->weaponType, WEAPON_TYPE::ONE_HANDED);
    EXPECT_EQ(grenade->ammunitionType, AMMUNITION_TYPES::SPECIAL);
    // Instance() resolves the link to the same object that Find returns, so the addresses can be
    // compared.
    EXPECT_EQ(grenade->damagingData.Instance(db), blast);
    const auto* pickup = db.Find<PickupDataWeapon>("GrenadePickup");
    EXPECT_EQ(pickup->pickupTime, 0.5_FP);
    // The text changed pickupTime from its default of 1.5 to 0.5 but does not name this field,
    // which therefore keeps its default.
    EXPECT_EQ(pickup->pickupTimeWhenNoWeapon, 0.2_FP);
    EXPECT_EQ(pickup->weapon.Instance(db), grenade);
    EXPECT_EQ(db.Find<LootableData>("Loot")->allLoot.at(0).pickup.Instance(db), pickup);
    // The default layer table: Walls 1, Hitboxes 3, Props 5.
    const auto* layers = db.Find<LayerData>("LayerData");
    // Layer names become one bit per layer number: Walls and Hitboxes give 2 + 8 = 10, and Props
    // gives 32. A mask that the text leaves out stays 0.
    EXPECT_EQ(layers->hitTestMask, (1u << 1) | (1u << 3));
    EXPECT_EQ(layers->obstaclesAndPropsMask, 1u << 5);
    EXPECT_EQ(layers->hitboxesMask, 0u);
}

// "Mover" exists but is a KCCData, so what is refused here is the class of the target, not a
// missing path.
TEST_F(MatchAssetClasses, ALinkToTheWrongKindIsAnError) {
    const Lockstep::AssetLoadResult result = db.LoadText(R"([
      { "$class": "KCCData", "$path": "Mover" },
      { "$class": "PickupDataWeapon", "$path": "BadPickup", "weapon": "Mover" }
    ])", "bad.json");
    // Exactly one error, so Mover itself loads without complaint. The check is fatal because
    // Errors[0] is read next.
    ASSERT_EQ(result.Errors.size(), 1u);
    EXPECT_NE(result.Errors[0].find("'weapon'"), std::string::npos) << result.Errors[0];
    // A pickup with a refused link is not kept half filled; it cannot be found at all.
    EXPECT_EQ(db.Find("BadPickup"), nullptr);
}

// As<Kind>() answers by the asset's class, as a dynamic_cast would, also when the data has
// set the type field to another kind.
TEST(PickupDataKinds, AsAnswersByTheClassOfTheAsset) {
    const PickupData base;
    PickupDataWeapon weapon;
    const PickupDataAmeliorator ameliorator;
    const PickupDataAmmunition ammunition;
    const PickupDataLootBox lootBox;
    const PickupDataMoney money;
    const PickupDataToken token;
    // An As<Kind>() that went by this field would now return the weapon for PickupDataMoney and
    // null for PickupDataWeapon, and the loop would report both.
    weapon.type = PICKUP_TYPES::MONEY;
    const PickupData* all[] = {&base, &weapon, &ameliorator, &ammunition, &lootBox, &money, &token};
    // Null on both sides counts as agreement: base is none of the derived kinds, so it gives null
    // for all six.
    for (const PickupData* data : all) {
        EXPECT_EQ(data->As<PickupDataWeapon>(), dynamic_cast<const PickupDataWeapon*>(data));
        EXPECT_EQ(data->As<PickupDataAmeliorator>(), dynamic_cast<const PickupDataAmeliorator*>(data));
        EXPECT_EQ(data->As<PickupDataAmmunition>(), dynamic_cast<const PickupDataAmmunition*>(data));
        EXPECT_EQ(data->As<PickupDataLootBox>(), dynamic_cast<const PickupDataLootBox*>(data));
        EXPECT_EQ(data->As<PickupDataMoney>(), dynamic_cast<const PickupDataMoney*>(data));
        EXPECT_EQ(data->As<PickupDataToken>(), dynamic_cast<const PickupDataToken*>(data));
    }
    EXPECT_EQ(weapon.As<PickupDataWeapon>(), &weapon);
    EXPECT_EQ(weapon.As<PickupDataMoney>(), nullptr);
}

}  // namespace
}  // namespace Match
