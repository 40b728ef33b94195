/*
 * Checks the shipped data/ folder itself: that it loads, that the names the simulation looks up
 * exist with the right class, and that references between assets lead somewhere. The suite loads
 * the folder once into a shared database which the tests only read, so they can run in any order;
 * the test about the client's folders builds further databases of its own. The later tests go
 * beyond single assets and check that map, rooms, props and bot mesh agree with each other. A
 * failure here usually calls for a change in the data, or in a number that is pinned on purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

#include <set>
#include <string>
#include <vector>

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/Log.h"
#include "platform/sim/NavMeshAgentConfig.h"
#include "platform/sim/NavMeshPathfinder.h"
#include "platform/sim/PhysicsLayers.h"
#include "platform/sim/PhysicsMaterial.h"
#include "sim/systems/Utils.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/DoorData.h"
#include "sim/systems/data/ExitData.h"
#include "sim/systems/data/GameplayData.h"
#include "sim/systems/data/HideData.h"
#include "sim/systems/data/KCCData.h"
#include "sim/systems/data/LayerData.h"
#include "sim/systems/data/LootableData.h"
#include "sim/systems/data/MatchAssetClasses.h"
#include "tests/core/TempFolder.h"
#include "sim/systems/data/MoneyData.h"
#include "sim/systems/data/PickupData.h"
#include "sim/systems/data/ProjectileData.h"
#include "sim/systems/data/TimersData.h"
#include "sim/systems/data/WeaponData.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace Match {
namespace {

using namespace Lockstep::Literals;

// The data/ folder, loaded once for the suite; every error the load logs is kept.
class DefaultData : public ::testing::Test {
protected:
    // The sink is in place before the load so that errors which are only logged are caught as well
    // as those in the result. The classes are registered before LoadFolder, and the sink is taken
    // away afterwards so that later messages do not end up in the list.
    static void SetUpTestSuite() {
        Lockstep::Log::SetSink([](Lockstep::LogLevel level, std::string_view message) {
            if (level == Lockstep::LogLevel::Error) {
                errors->emplace_back(message);
            }
        });
        db = new Lockstep::AssetDatabase();
        RegisterMatchAssetClasses(*db);
        result = new Lockstep::AssetLoadResult(db->LoadFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/data", Match::ClientDataFolders));
        Lockstep::Log::SetSink(nullptr);
    }
    // The list of errors is only cleared, not deleted: it is created once by its initialiser and
    // not by the set-up, so it must still exist if the suite runs again in the same process.
    static void TearDownTestSuite() {
        delete db;
        delete result;
        errors->clear();
    }

    // Dereferences the lookup unchecked, so a test that calls it relies on the load having found
    // the map.
    static const ZudiduMapData& Map() { return *db->Find<ZudiduMapData>("Map"); }

    static inline Lockstep::AssetDatabase* db = nullptr;
    static inline Lockstep::AssetLoadResult* result = nullptr;
    static inline std::vector<std::string>* errors = new std::vector<std::string>();
};

TEST_F(DefaultData, LoadsWithoutAnyError) {
    ASSERT_TRUE(result->Ok()) << result->Errors.front();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors->empty()) << errors->front();
    EXPECT_GT(result->AssetsAdded, 50u);
}

// Loads a copy of data/ that lacks the folders in ClientDataFolders, without passing any folders
// to skip, and expects as many assets as the shared load found. Skipping those folders and not
// having them must come to the same.
TEST_F(DefaultData, TheClientsDataBesideItLeaveTheMatchsDataAsTheyWere) {
    const std::filesystem::path data = std::filesystem::path(CELLBLOCK_SOURCE_DIR) / "data";
    // Without this folder there would be nothing to skip, and the comparison would pass without
    // proving anything.
    ASSERT_TRUE(std::filesystem::is_directory(data / "client"));
    CoreTests::TempFolder copy;
    // Only the entries directly under data/ are compared with the list; whatever is kept is copied
    // with all its subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (std::find(ClientDataFolders.begin(), ClientDataFolders.end(), entry.path().filename().string()) ==
            ClientDataFolders.end())
            std::filesystem::copy(entry.path(), std::filesystem::path(copy.Path()) / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
    Lockstep::AssetDatabase without;
    RegisterMatchAssetClasses(without);
    const Lockstep::AssetLoadResult loaded = without.LoadFolder(copy.Path());
    ASSERT_TRUE(loaded.Ok()) << loaded.Errors.front();
    EXPECT_EQ(loaded.AssetsAdded, result->AssetsAdded);
    EXPECT_EQ(without.Count(), db->Count());
    // Read as match data, the client's (and the backend's) files would break the load.
    Lockstep::AssetDatabase everything;
    RegisterMatchAssetClasses(everything);
    // Errors are expected from this load, so they are swallowed instead of filling the test's
    // output.
    Lockstep::Log::SetSink([](Lockstep::LogLevel, std::string_view) {});
    // The failure is the point: it shows that passing the folders to skip is necessary and not
    // just tidy.
    EXPECT_FALSE(everything.LoadFolder(data).Ok());
    Lockstep::Log::SetSink(nullptr);
}

TEST_F(DefaultData, EveryFixedIdentifierResolvesToItsClass) {
    EXPECT_NE(db->Find<TimersData>("Timers"), nullptr);
    EXPECT_NE(db->Find<TimersData>("FastTimers"), nullptr);
    // The masks name the layers of the physics' table.
    const Lockstep::PhysicsLayers& table = Lockstep::PhysicsLayers::Find(*db);
    const LayerData* layers = db->Find<LayerData>("LayerData");
    ASSERT_NE(layers, nullptr);
    // The stored masks are compared with masks built from layer names, so renumbering a layer in
    // the table without updating LayerData shows up here. The masks differ by single layers:
    // hitTestMask, for example, is obstaclesMask plus Hitboxes and Props.
    EXPECT_EQ((layers->obstaclesAndPropsMask), table.GetMask({"Walls", "Obstacles", "Props"}));
    EXPECT_EQ((layers->hitTestMask), table.GetMask({"Walls", "Obstacles", "Hitboxes", "Props"}));
    EXPECT_EQ((layers->hitboxesMask), table.GetMask({"Hitboxes"}));
    EXPECT_EQ((layers->obstaclesMask), table.GetMask({"Walls", "Obstacles"}));
    EXPECT_EQ((layers->hittablesMask), table.GetMask({"Obstacles", "Hitboxes", "Props"}));
    EXPECT_NE(db->Find<GameplayData>("GameplayData"), nullptr);
    EXPECT_NE(db->Find<MoneyData>("MoneyPrefab"), nullptr);
    EXPECT_NE(db->Find<LootableData>("DefaultWeaponsLootable"), nullptr);
    EXPECT_NE(db->Find<LootableData>("DefaultLootBoxLootable"), nullptr);
    for (const char* ammo : {"AmmoLightPickup", "AmmoMediumPickup", "AmmoHeavyPickup", "AmmoSpecialPickup"}) {
        EXPECT_NE(db->Find<PickupDataAmmunition>(ammo), nullptr) << ammo;
    }
    EXPECT_EQ(db->Find<PickupDataAmeliorator>("HPPickup")->amelioratorsType, AMELIORATORS_TYPES::HP);
    EXPECT_EQ(db->Find<PickupDataAmeliorator>("ShieldPickup")->amelioratorsType, AMELIORATORS_TYPES::SHIELD);
    EXPECT_NE(db->Find<PickupDataToken>("Token_BigPickup"), nullptr);
    EXPECT_NE(db->Find<Lockstep::PhysicsMaterial>("PickupPhysics"), nullptr);
    EXPECT_NE(db->Find<Lockstep::PhysicsMaterial>("DefaultPhysicsMaterial"), nullptr);
    EXPECT_NE(db->Find<Lockstep::NavMeshAgentConfig>("AINavMeshConfig"), nullptr);
    // An actor needs both a character controller asset and a default melee weapon, and the weapon
    // must really be of the melee type.
    for (const char* actor : {"inmateData", "inmateAIData", "copData", "copAIData", "swatAIData"}) {
        const auto* data = db->Find<ActorData>(actor);
        ASSERT_NE(data, nullptr) << actor;
        EXPECT_NE(data->kcc.Instance(*db), nullptr) << actor;
        EXPECT_EQ(data->defaultMeleeWeapon.Instance(*db)->weaponType, WEAPON_TYPE::MELEE) << actor;
    }
    // Wave cops carry a range weapon fed by the light ammunition they are given.
    for (const char* cop : {"copData", "copAIData", "swatAIData"}) {
        const WeaponData* range = db->Find<ActorData>(cop)->defaultRangeWeapon.Instance(*db);
        // Stops the test on null because the next line reads through the pointer.
        ASSERT_NE(range, nullptr) << cop;
        EXPECT_EQ(range->ammunitionType, AMMUNITION_TYPES::LIGHT) << cop;
    }
    EXPECT_NE(db->Find<WeaponData>("Tonfa"), nullptr);
    EXPECT_NE(db->Find<WeaponData>("Revolver"), nullptr);
}

TEST_F(DefaultData, TheMatchClockIsTheOrdinaryOne) {
    const TimersData* timers = db->Find<TimersData>("Timers");
    // Exact values on purpose: the sync test of whole bot matches writes the same 210 seconds out
    // for its tick count, so the two have to change together.
    EXPECT_EQ(timers->TimedModeDuration(), 210_FP);
    EXPECT_EQ(timers->gameDuration, 300_FP);
    // Cop waves grow as the clock runs down.
    EXPECT_LT(timers->copNumberCurve.Evaluate(0_FP), timers->copNumberCurve.Evaluate(1_FP));
    // FastTimers only has to be shorter; its own length is left free.
    EXPECT_LT(db->Find<TimersData>("FastTimers")->TimedModeDuration(), timers->TimedModeDuration());
}

// No single weapon has to offer a given feature. The flags and the set of kinds gather over all
// the names, and the checks at the end ask that the arsenal as a whole has several projectiles per
// shot, bursts, an area effect and three weapon types.
TEST_F(DefaultData, EveryWeaponHasItsPickupAndEffector) {
    std::set<WEAPON_TYPE> kinds;
    bool pellets = false;
    bool bursts = false;
    bool explosive = false;
    for (const char* name : {"Tonfa", "Revolver", "SMG", "Shotgun", "Rifle", "GrenadeLauncher"}) {
        const WeaponData* weapon = db->Find<WeaponData>(name);
        ASSERT_NE(weapon, nullptr) << name;
        kinds.insert(weapon->weaponType);
        pellets |= weapon->projectilesPerShot > 1;
        // A burst needs both more than one shot and a rate between them; a weapon with only one of
        // the two does not count.
        bursts |= weapon->shotsPerBurst > 1 && weapon->burstFireRate > FP::Zero;
        ASSERT_NE(weapon->damagingData.Instance(*db), nullptr) << name;
        // The effector need not be a projectile; any other class is passed over here without
        // failing.
        if (const auto* projectile = dynamic_cast<const ProjectileData*>(weapon->damagingData.Instance(*db))) {
            explosive |= projectile->aoeDamage.Instance(*db) != nullptr;
        }
        // The pickup is found by name alone, "SMG" leading to "SMGPickup", so renaming one asset
        // without the other breaks the pair.
        const auto* pickup = db->Find<PickupDataWeapon>(std::string(name) + "Pickup");
        ASSERT_NE(pickup, nullptr) << name;
        // Compares pointers: the pickup must lead back to the very same asset object, not to one
        // with equal values.
        EXPECT_EQ(pickup->weapon.Instance(*db), weapon) << name;
        EXPECT_EQ(pickup->meleeWeapon, weapon->weaponType == WEAPON_TYPE::MELEE) << name;
    }
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_TRUE(pellets);
    EXPECT_TRUE(bursts);
    EXPECT_TRUE(explosive);
}

TEST_F(DefaultData, LootAndMoneyNameRealPickups) {
    for (const char* name : {"DefaultWeaponsLootable", "DefaultLootBoxLootable"}) {
        FP total;
        for (const LootableWeight& entry : db->Find<LootableData>(name)->allLoot) {
            EXPECT_NE(entry.pickup.Instance(*db), nullptr) << name;
            total += entry.weight;
        }
        // A single entry may have weight zero, but the sum has to be positive, or there would be
        // nothing for a weighted choice to pick from.
        EXPECT_GT(total, FP::Zero) << name;
    }
    // Follows the whole chain of a loot box: lootable, box pickup, loot table, slots, and the
    // lootable of each slot. An entry that is some other kind of pickup fails at the cast.
    for (const LootableWeight& entry : db->Find<LootableData>("DefaultLootBoxLootable")->allLoot) {
        const auto* box = dynamic_cast<const PickupDataLootBox*>(entry.pickup.Instance(*db));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->lootTable.Instance(*db), nullptr);
        for (const LootableSlots& slot : box->lootTable.Instance(*db)->allSlots) {
            EXPECT_NE(slot.lootable.Instance(*db), nullptr);
        }
    }
    for (const MoneyPrefab& coin : db->Find<MoneyData>("MoneyPrefab")->moneyPrefabs) {
        // Coins name their pickup by a string instead of a reference, so the name is looked up and
        // must give a money pickup.
        EXPECT_NE(db->Find<PickupDataMoney>(coin.prefab), nullptr) << coin.prefab;
        EXPECT_GE(coin.moneyValue.Y, FP::One) << coin.prefab;  // a coin's value divides
    }
}

TEST_F(DefaultData, TheMapIsAFullPrison) {
    const ZudiduMapData& map = Map();
    // The spawn point counts are pinned exactly, whereas most of the other lists only need to be
    // filled or to reach a minimum.
    EXPECT_EQ(map.inmatesSpawnPointsData.positions.size(), 32u);
    EXPECT_EQ(map.copsSpawnPointsData.positions.size(), 16u);
    EXPECT_FALSE(map.pickupsSpawnPointsData.positions.empty());
    EXPECT_FALSE(map.lootboxesSpawnPointsData.positions.empty());
    EXPECT_GE(map.exitMapDatas.size(), 2u);
    EXPECT_GE(map.roomsData.size(), 10u);
    EXPECT_FALSE(map.doorMapDatas.empty());
    EXPECT_FALSE(map.hideMapDatas.empty());
    size_t exterior = 0;
    bool stash = false;
    for (const RoomData& room : map.roomsData) {
        exterior += room.editorData.isExterior ? 1 : 0;
        // Each room needs at least one trigger, and the exits below read the first one of their
        // room.
        EXPECT_GE(room.triggers.size(), 1u);
        EXPECT_LE(room.triggers.size(), 8u);
    }
    for (const DestructibleData& prop : map.dynamicDestructiblesData) {
        stash |= prop.canStash;
    }
    EXPECT_GE(exterior, 1u);
    EXPECT_TRUE(stash);
    for (const ExitMapData& exit : map.exitMapDatas) {
        const auto* data = db->FindByGuid<ExitData>(exit.dataGUID);
        ASSERT_NE(data, nullptr) << exit.dataGUID;
        // The cast turns a negative room number into a huge one, so this one comparison rejects
        // both ends.
        ASSERT_LT(static_cast<size_t>(data->roomId), map.roomsData.size());
        const RoomTriggerData& trigger = map.roomsData[static_cast<size_t>(data->roomId)].triggers.at(0);
        // An exit has to lie inside the first trigger of the room it names, with the trigger's
        // rotation taken into account. Further triggers of that room are not tried, so an exit
        // covered only by the second one fails.
        EXPECT_TRUE(Utils::CheckPointInRectangle(exit.transform.Position, trigger.position.Position,
                                                 trigger.shapeConfig.BoxExtents, trigger.position.Rotation))
            << exit.dataGUID;
    }
    for (const DoorMapData& door : map.doorMapDatas) {
        EXPECT_NE(db->FindByGuid<DoorData>(door.dataGUID), nullptr);
    }
    for (const HideMapData& hide : map.hideMapDatas) {
        EXPECT_NE(db->FindByGuid<HideData>(hide.dataGUID), nullptr);
    }
}

TEST_F(DefaultData, StaticPropsAreNumberedCollidersWithTheirOwnMeshRegion) {
    const ZudiduMapData& map = Map();
    // The map stores each count beside its list; the two must agree, as the counts are used
    // further down in place of the lists' sizes.
    ASSERT_EQ(map.maxStaticDestructibles, static_cast<int32_t>(map.staticDestructiblesData.size()));
    ASSERT_EQ(map.maxDynamicDestructibles, static_cast<int32_t>(map.dynamicDestructiblesData.size()));
    ASSERT_LE(map.maxStaticDestructibles, 1024);
    const Lockstep::NavMesh* mesh = map.BotNavMesh();
    ASSERT_NE(mesh, nullptr);
    std::set<int32_t> ids;
    for (size_t i = 0; i < map.StaticWorld().Count(); ++i) {
        // A negative layer means the collider was given none that can be used in a mask.
        EXPECT_GE(map.StaticWorld().Layer(i), 0) << i;
        ids.insert(map.StaticWorld().Collider(i).Id);
    }
    // A set drops duplicates, so two colliders sharing an id would make it smaller than the
    // world's count.
    EXPECT_EQ(ids.size(), map.StaticWorld().Count());  // ids are unique
    for (size_t i = 0; i < map.staticDestructiblesData.size(); ++i) {
        const DestructibleData& prop = map.staticDestructiblesData[i];
        // A prop's index is its place in the list, so code may go from one to the other without a
        // search.
        EXPECT_EQ(prop.index, static_cast<int32_t>(i));
        // Collider ids are one above the prop's index: prop 0 has collider 1, and N static props
        // take the ids 1 to N.
        EXPECT_TRUE(ids.contains(prop.index + 1)) << i;
        // The mesh's region is found by the number written as text, so regionIndex 3 needs a
        // region named "3".
        EXPECT_TRUE(mesh->RegionIndex(std::to_string(prop.regionIndex)).has_value()) << i;
        ASSERT_LT(static_cast<size_t>(prop.roomIndex), map.roomsData.size());
    }
    for (size_t i = 0; i < map.dynamicDestructiblesData.size(); ++i) {
        EXPECT_EQ(map.dynamicDestructiblesData[i].index, static_cast<int32_t>(i));
    }
    // Walls and other solids come after the props.
    EXPECT_GT(*ids.rbegin(), map.maxStaticDestructibles);
}

// The mask has one bit for each static prop: three props give (1 << 3) - 1, binary 111. From 64
// props on all bits are set directly, because shifting a 64-bit value by 64 is undefined in C++.
TEST_F(DefaultData, EverySpawnPointReachesEveryExitOnTheBotMesh) {
    const ZudiduMapData& map = Map();
    const Lockstep::NavMesh* mesh = map.BotNavMesh();
    ASSERT_NE(mesh, nullptr);
    // Every standing prop's region is off: the bots walk around them.
    const uint64_t allProps = map.maxStaticDestructibles >= 64 ? ~uint64_t{0} : (uint64_t{1} << map.maxStaticDestructibles) - 1;
    Lockstep::NavMeshPathfinder pathfinder;
    std::vector<Lockstep::FPVector2> corners;
    // A copy, since the cops' and pickups' points are appended to it. The loot boxes' points are
    // not part of this check.
    std::vector<Lockstep::Transform2D> points = map.inmatesSpawnPointsData.positions;
    points.insert(points.end(), map.copsSpawnPointsData.positions.begin(), map.copsSpawnPointsData.positions.end());
    points.insert(points.end(), map.pickupsSpawnPointsData.positions.begin(), map.pickupsSpawnPointsData.positions.end());
    for (const Lockstep::Transform2D& point : points) {
        // A point off the mesh ends the test at once, while a missing path is only noted and the
        // other pairs are still tried. The raw fixed-point values are printed so that the exact
        // position can be found in the data.
        ASSERT_TRUE(mesh->Contains(point.Position, allProps)) << point.Position.X.RawValue << "," << point.Position.Y.RawValue;
        for (const ExitMapData& exit : map.exitMapDatas) {
            EXPECT_TRUE(pathfinder.FindPath(*mesh, point.Position, exit.transform.Position, allProps, corners))
                << point.Position.X.RawValue << "," << point.Position.Y.RawValue;
        }
    }
}

}  // namespace
}  // namespace Match
