/*
 * Starts the simulation database from the project's data folder and checks that assets and their
 * engine-side holders lead to each other in both directions. The fixture loads the database before
 * each of its tests and keeps it in db, where Sim looks assets up by path; the holders are then
 * reached by id, by resource or through the GetEngineAsset lookups. The database, the runtime and
 * the fast-timers flag are static state, so they are put back after each fixture test. The flag
 * has to be set before the timers instance is first asked for. The last test works on a lone
 * timers asset and needs no database.
 */
#include "game/flow/assets/SimulationAssets.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "game/flow/assets/BotNodeAssets.h"
#include "game/flow/assets/ClientDataAssets.h"
#include "game/flow/assets/DataAssets.h"
#include "game/flow/assets/LootableDataAsset.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "platform/base/Demangle.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/sim_engine/EngineAssetDatabase.h"

namespace {

using Lockstep::EngineAssetDatabase;

class SimulationAssetsTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so the tests can use db
    // without checking it. TearDown still runs. The message with Errors.front() is only evaluated
    // when the load failed.
    void SetUp() override {
        Engine::Runtime::Reset();
        Game::TimersDataAsset::useFastTimers = false;
        const Lockstep::AssetLoadResult loaded = Game::StartSimulationAssets(std::string(CELLBLOCK_SOURCE_DIR) + "/data");
        ASSERT_TRUE(loaded.Ok()) << loaded.Errors.front();
        db = EngineAssetDatabase::Simulation();
        ASSERT_NE(db, nullptr);
    }
    void TearDown() override {
        EngineAssetDatabase::Dispose();
        Game::TimersDataAsset::useFastTimers = false;
        Engine::Runtime::Reset();
    }

    // Uses EXPECT because ASSERT needs a function returning void. A missing path is therefore
    // reported with its name, and the null still goes back to the caller.
    template <class T>
    const T* Sim(const char* path) {
        const T* asset = db->Find<T>(path);
        EXPECT_NE(asset, nullptr) << path;
        return asset;
    }

    std::shared_ptr<const Lockstep::AssetDatabase> db;
};

// The holder of each asset is the class named after the asset's class with "Asset" appended.
TEST_F(SimulationAssetsTest, EverySimulationAssetOfTheDataFolderHasItsHolder) {
    // Keeps the loop from passing on a nearly empty database. Ids start at 1 and run without gaps
    // up to Count, so the loop includes Count itself.
    ASSERT_GT(db->Count(), 50u);
    EXPECT_EQ(EngineAssetDatabase::Assets().size(), db->Count());
    for (size_t id = 1; id <= db->Count(); ++id) {
        const Lockstep::Asset* asset = db->FindById(static_cast<int32_t>(id));
        const Lockstep::AssetBase* holder = EngineAssetDatabase::FindAsset(static_cast<int32_t>(id));
        ASSERT_NE(holder, nullptr) << asset->Path() << " (" << asset->ClassName() << ")";
        // Compares addresses: the holder must refer to the very object in the database, not to an
        // equal copy.
        EXPECT_EQ(holder->AssetObject(), asset) << asset->Path();
        EXPECT_EQ(holder->name(), asset->Path());
        // The dereferenced holder gives its actual class rather than AssetBase. The whole name has
        // to match: for the class name WeaponData, only Game::WeaponDataAsset or
        // Lockstep::WeaponDataAsset passes.
        const std::string holderClass = Base::DemangledName(typeid(*holder));
        EXPECT_TRUE(std::regex_match(holderClass, std::regex("(Game|Lockstep)::" + asset->ClassName() + "Asset")))
            << asset->Path() << ": " << holderClass;
    }
}

TEST_F(SimulationAssetsTest, TheTimersHoldersAreTheTimersResources) {
    // The cast gives null both for a failed load and for an object of another class, so the one
    // assertion below covers both.
    auto* timers = dynamic_cast<Game::TimersDataAsset*>(
        Engine::Resources::Load(std::string(Game::TimersDataAsset::ResourcePrefix) + "Timers", Engine::ObjectKind::Object));
    ASSERT_NE(timers, nullptr);
    EXPECT_EQ(timers->Settings.get(), Sim<Match::TimersData>("Timers"));
    EXPECT_EQ(Game::TimersDataAsset::Instance(), timers);
    EXPECT_EQ(Game::TimersDataAssetExts::GetEngineAsset(timers->Settings.get()), timers);
    EXPECT_FLOAT_EQ(timers->safeSwitchTime(), 0.8f);

    // A second start inside the test needs all three steps first. Dispose is needed because a
    // started database is not loaded again, Reset drops the cached instance, and the flag must be
    // set before Instance makes its choice. From here on db still holds the first database, so Sim
    // would not find the new assets.
    Engine::Runtime::Reset();
    EngineAssetDatabase::Dispose();
    Game::TimersDataAsset::useFastTimers = true;
    ASSERT_TRUE(Game::StartSimulationAssets(std::string(CELLBLOCK_SOURCE_DIR) + "/data").Ok());
    ASSERT_NE(Game::TimersDataAsset::Instance(), nullptr);
    EXPECT_EQ(Game::TimersDataAsset::Instance()->Settings->Path(), "FastTimers");
}

TEST_F(SimulationAssetsTest, GetEngineAssetGoesBackFromEachKindOfAsset) {
    const auto* aoe = Game::AOEDataAssetExts::GetEngineAsset(Sim<Match::AOEData>("GrenadeBlast"));
    ASSERT_NE(aoe, nullptr);
    EXPECT_EQ(aoe->FXOnCast, "FxDoorExplosion");
    EXPECT_EQ(aoe->SoundFXOnCast, "Explosion");
    EXPECT_EQ(aoe->FXOnEnvImpact, "FxImpactBulletFire");
    EXPECT_EQ(aoe->FXOnBodyImpact, "FxImpactBloodRed");
    // An effect that was not set is nullopt, which is distinct from an empty name.
    EXPECT_EQ(aoe->SoundFXOnEnvImpact, std::nullopt);
    EXPECT_EQ(aoe->SoundFXOnBodyImpact, std::nullopt);
    // Looking the same settings up as a hit effector must end at the same holder, not at a second
    // one.
    EXPECT_EQ(Game::HitEffectorAssetExts::GetEngineAsset(aoe->Settings.get()), aoe);

    const auto* weapon = Game::WeaponDataAssetExts::GetEngineAsset(Sim<Match::WeaponData>("Revolver"));
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Icon.Get(), nullptr);
    ASSERT_NE(Game::ActorDataAssetExts::GetEngineAsset(Sim<Match::ActorData>("inmateData")), nullptr);
    EXPECT_TRUE(Game::ActorDataAssetExts::GetEngineAsset(Sim<Match::ActorData>("inmateData"))->characterModels.empty());

    const auto* pickup = Sim<Match::PickupData>("RevolverPickup");
    // The lookup is made for pickups in general; the cast checks that a weapon pickup got the more
    // specific holder.
    EXPECT_NE(dynamic_cast<Game::PickupDataWeaponAsset*>(Game::PickupDataAssetExts::GetEngineAsset(pickup)), nullptr);
    EXPECT_NE(Game::LootableDataAssetExts::GetEngineAsset(Sim<Match::LootableData>("DefaultWeaponsLootable")), nullptr);
    const auto* node = Game::TargetIsCloseEnoughAssetExts::GetEngineAsset(Sim<Match::TargetIsCloseEnough>("ZudiduAI/ShooterIsClose"));
    ASSERT_NE(node, nullptr);
    EXPECT_NE(dynamic_cast<const Lockstep::HFSMDecisionAsset*>(node), nullptr);
}

TEST_F(SimulationAssetsTest, NullAndUnheldAssetsHaveNoHolder) {
    EXPECT_EQ(Game::WeaponDataAssetExts::GetEngineAsset(nullptr), nullptr);
    EXPECT_EQ(Game::HitEffectorAssetExts::GetEngineAsset(nullptr), nullptr);
    // Built here and never added to the database, so a valid pointer alone is not enough to find a
    // holder.
    const Match::WeaponData madeByCode;
    EXPECT_EQ(Game::WeaponDataAssetExts::GetEngineAsset(&madeByCode), nullptr);
    const Match::ZudiduMapData* map = Sim<Match::ZudiduMapData>("Map");
    ASSERT_FALSE(map->roomsData.empty());
    // A room stored inside the map asset has no holder of its own, although the map around it has
    // one. The assertion above keeps front() from being called on an empty vector.
    EXPECT_EQ(Game::RoomDataAssetExts::GetEngineAsset(&map->roomsData.front()), nullptr);
    EXPECT_NE(Game::ZudiduMapDataAssetExts::GetEngineAsset(map), nullptr);
}

TEST_F(SimulationAssetsTest, AStartedDatabaseIsNotStartedAgain) {
    const size_t count = EngineAssetDatabase::Assets().size();
    const Lockstep::AssetLoadResult again = Game::StartSimulationAssets(std::string(CELLBLOCK_SOURCE_DIR) + "/data");
    EXPECT_TRUE(again.Ok());
    // The repeated start succeeds but adds nothing, and the database pointer and the number of
    // holders stay as they were.
    EXPECT_EQ(again.AssetsAdded, 0u);
    EXPECT_EQ(EngineAssetDatabase::Simulation(), db);
    EXPECT_EQ(EngineAssetDatabase::Assets().size(), count);
}

TEST(TimersDataAssetReset, TheResetStepKeepsSettingsAndGuid) {
    Engine::Runtime::Reset();
    auto* timers = Engine::AssetObject::Create<Game::TimersDataAsset>();
    timers->Reset();
    ASSERT_NE(timers->Settings, nullptr);
    EXPECT_EQ(timers->Settings->gameDuration, Match::TimersData().gameDuration);
    const std::string guid = timers->Settings->Guid();
    EXPECT_EQ(guid.size(), 36u);
    const auto settings = timers->Settings;
    // The value 42 differs from the default, so a second Reset that replaced or refilled the
    // settings would show up in the checks below.
    settings->gameDuration = Lockstep::FP::FromInt(42);
    timers->Reset();
    EXPECT_EQ(timers->Settings, settings);
    EXPECT_EQ(timers->Settings->gameDuration, Lockstep::FP::FromInt(42));
    EXPECT_EQ(timers->Settings->Guid(), guid);
    Engine::Runtime::Reset();
}

}  // namespace
