/*
 * Checks the static registry that pairs simulation assets with engine-side holder objects. The
 * fixture's tests hand Start a database built by code, or a folder of JSON files, and then look
 * holders up by asset id, by asset pointer or by resource path. Registry and engine runtime are
 * shared static state, so the fixture resets the runtime around each test and disposes the
 * registry after it. The last two tests leave the registry alone: they cover the wrapper's reset
 * step and a guid fixed by a database.
 */
#include "platform/sim_engine/EngineAssetDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/sim/PhysicsAssetClasses.h"
#include "platform/sim_engine/AssetWrapper.h"
#include "platform/sim_engine/PackageAssets.h"
#include "tests/core/TempFolder.h"

namespace Lockstep {
namespace {

// The default of 7 lets the reset test tell a freshly made asset from one given with the value 11.
struct HeldAsset : Asset {
    int32_t value = 7;
};
// No holder class is registered for this type, so starting a database that contains it logs a
// warning and makes no holder.
struct LooseAsset : Asset {};
// Not derived from Asset: a wrapper around it has settings, but its AssetObject() is null.
struct PlainRecord {
    int32_t value = 3;
};

// Counts its notifications.
class HeldAssetHolder final : public AssetWrapper<HeldAsset> {
public:
    void Loaded() override { ++loads; }
    void Disposed() override { ++(*disposals); }
    int loads = 0;
    // Static, so the count can be read after the holder that raised it is gone. SetUp points it at
    // the fixture's own counter.
    static inline int* disposals = nullptr;
};
class PlainRecordHolder final : public AssetWrapper<PlainRecord> {};

class EngineAssetDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        HeldAssetHolder::disposals = &disposals;
        // The prefix belongs to the holder class: the asset "Held" becomes loadable as
        // "DB/Held/Held", while holders of other classes do not appear under it.
        EngineAssetDatabase::RegisterWrapper<HeldAssetHolder>("DB/Held/");
    }
    void TearDown() override {
        // Must run while the fixture is alive, because disposing a holder writes to the fixture's
        // counter through the static pointer.
        EngineAssetDatabase::Dispose();
        Engine::Runtime::Reset();
    }

    // A database made by code: "Held", "Agent" (a package class) and "Loose" (no holder).
    std::shared_ptr<AssetDatabase> MakeDatabase() {
        auto db = std::make_shared<AssetDatabase>();
        // The database takes ownership, so the fixture keeps plain pointers that are good only
        // while that database lives. A second call of MakeDatabase redirects them to the new
        // assets.
        held = static_cast<HeldAsset*>(FindAdded(*db, db->Add(std::make_unique<HeldAsset>(), "Held")));
        agent = FindAdded(*db, db->Add(std::make_unique<NavMeshAgentConfig>(), "Agent", "guid-agent"));
        loose = FindAdded(*db, db->Add(std::make_unique<LooseAsset>(), "Loose"));
        return db;
    }
    static Asset* FindAdded(AssetDatabase& db, int32_t id) { return const_cast<Asset*>(db.FindById(id)); }

    int disposals = 0;
    HeldAsset* held = nullptr;
    Asset* agent = nullptr;
    Asset* loose = nullptr;
};

TEST_F(EngineAssetDatabaseTest, EveryAssetWithAHolderClassGetsItsHolderFoundByIdAndSharingTheAsset) {
    ASSERT_TRUE(EngineAssetDatabase::Start(MakeDatabase()));
    ASSERT_TRUE(EngineAssetDatabase::IsStarted());

    auto* heldHolder = EngineAssetDatabase::FindAsset<HeldAssetHolder>(held->Id());
    ASSERT_NE(heldHolder, nullptr);
    // Pointer equality, not equal values: the holder shares the database's asset and has no copy
    // of its own.
    EXPECT_EQ(heldHolder->Settings.get(), held);
    EXPECT_EQ(heldHolder->AssetObject(), held);
    EXPECT_EQ(heldHolder->name(), "Held");
    EXPECT_EQ(heldHolder->loads, 1);
    EXPECT_EQ(Engine::Resources::Load("DB/Held/Held", Engine::ObjectKind::Object), heldHolder);

    auto* agentHolder = EngineAssetDatabase::FindAsset<NavMeshAgentConfigAsset>(agent->Id());
    ASSERT_NE(agentHolder, nullptr);
    EXPECT_EQ(agentHolder->AssetObject(), agent);
    EXPECT_EQ(Engine::Resources::Load("DB/Held/Agent", Engine::ObjectKind::Object), nullptr);

    EXPECT_EQ(EngineAssetDatabase::FindAsset(loose->Id()), nullptr);
    // Three assets give two holders. The one without a holder class costs only a warning and does
    // not make Start fail.
    EXPECT_EQ(EngineAssetDatabase::Assets().size(), 2u);
    bool warned = false;
    for (const Engine::LogRecord& record : Engine::Debug::console().Records())
        warned |= record.level == Engine::LogType::Warning && record.text.find("'Loose'") != std::string::npos;
    EXPECT_TRUE(warned);
    // Id 0 is what an asset outside any database has, and 99 is not in use among the three assets;
    // both give null.
    EXPECT_EQ(EngineAssetDatabase::FindAsset(0), nullptr);
    EXPECT_EQ(EngineAssetDatabase::FindAsset(99), nullptr);
}

TEST_F(EngineAssetDatabaseTest, ItStartsOnceAndADisposeLetsEverythingGo) {
    ASSERT_TRUE(EngineAssetDatabase::Start(MakeDatabase()));
    const std::shared_ptr<const AssetDatabase> first = EngineAssetDatabase::Simulation();
    // A second Start is refused while one is running, and the first database and its two holders
    // stay in place.
    EXPECT_FALSE(EngineAssetDatabase::Start(std::make_shared<AssetDatabase>()));
    EXPECT_EQ(EngineAssetDatabase::Simulation(), first);
    EXPECT_EQ(EngineAssetDatabase::Assets().size(), 2u);

    EngineAssetDatabase::Dispose();
    // Two holders go, but only HeldAssetHolder counts its disposal, hence 1.
    EXPECT_EQ(disposals, 1);
    EXPECT_FALSE(EngineAssetDatabase::IsStarted());
    EXPECT_EQ(EngineAssetDatabase::Simulation(), nullptr);
    EXPECT_TRUE(EngineAssetDatabase::Assets().empty());
    EXPECT_EQ(Engine::Resources::Load("DB/Held/Held", Engine::ObjectKind::Object), nullptr);

    // The registration made in SetUp outlives Dispose, so a new start makes holders again. Here
    // held already points into the second database.
    ASSERT_TRUE(EngineAssetDatabase::Start(MakeDatabase()));
    EXPECT_NE(EngineAssetDatabase::FindAsset<HeldAssetHolder>(held->Id()), nullptr);
}

TEST_F(EngineAssetDatabaseTest, AFreedHolderIsNoLongerFound) {
    ASSERT_TRUE(EngineAssetDatabase::Start(MakeDatabase()));
    // Only the engine object is destroyed. The asset still belongs to the running database, which
    // is why held->Id() can be read afterwards.
    Engine::AssetObject::DestroyImmediate(EngineAssetDatabase::FindAsset(held->Id()));
    EXPECT_EQ(EngineAssetDatabase::FindAsset(held->Id()), nullptr);
    EXPECT_EQ(EngineAssetDatabase::Assets().size(), 1u);
}

TEST_F(EngineAssetDatabaseTest, TheLookupFromAnAssetFindsOnlyTheHolderOfThatVeryAsset) {
    ASSERT_TRUE(EngineAssetDatabase::Start(MakeDatabase()));
    using Exts = AssetExts<HeldAssetHolder>;
    EXPECT_EQ(Exts::GetEngineAsset(nullptr), nullptr);
    EXPECT_NE(Exts::GetEngineAsset(held), nullptr);

    HeldAsset madeByCode;  // id 0
    EXPECT_EQ(Exts::GetEngineAsset(&madeByCode), nullptr);
    AssetDatabase other;  // the same id in another database
    // The first asset added to each database gets the same id, so a lookup by id alone would
    // return the wrong holder. The result has to be compared with the asset's address as well.
    const Asset* stranger = other.FindById(other.Add(std::make_unique<HeldAsset>(), "Held"));
    ASSERT_EQ(stranger->Id(), held->Id());
    EXPECT_EQ(Exts::GetEngineAsset(static_cast<const HeldAsset*>(stranger)), nullptr);
}

TEST_F(EngineAssetDatabaseTest, AFolderStartLoadsItsFilesAndAFailedLoadStartsNothing) {
    CoreTests::TempFolder folder;
    std::ofstream(folder.In("materials.json"))
        << R"({ "$class": "PhysicsMaterial", "$path": "Pickup", "Friction": 0.5 })";
    std::filesystem::create_directories(folder.In("client"));
    std::ofstream(folder.In("client/other.json")) << "not read";

    // The file under "client" is not valid JSON, so a load without errors shows that the excluded
    // folder was skipped.
    const AssetLoadResult loaded = EngineAssetDatabase::Start(folder.Path(), RegisterPhysicsAssetClasses, {"client"});
    ASSERT_TRUE(loaded.Ok()) << loaded.Errors.front();
    ASSERT_EQ(EngineAssetDatabase::Assets().size(), 1u);
    auto* material = dynamic_cast<PhysicsMaterialAsset*>(EngineAssetDatabase::Assets().front());
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->Settings->Friction, 0.5_FP);
    EXPECT_EQ(material->Settings.get(), EngineAssetDatabase::Simulation()->Find("Pickup"));
    // Needed before the next attempt: a start while the registry is running would be refused for
    // that reason and prove nothing about the broken file.
    EngineAssetDatabase::Dispose();

    // "Nope" is no field of the class. The valid "Pickup" file still lies in the same folder, yet
    // one bad file keeps the whole start from happening.
    std::ofstream(folder.In("broken.json")) << R"({ "$class": "PhysicsMaterial", "$path": "Broken", "Nope": 1 })";
    EXPECT_FALSE(EngineAssetDatabase::Start(folder.Path(), RegisterPhysicsAssetClasses, {"client"}).Ok());
    EXPECT_FALSE(EngineAssetDatabase::IsStarted());
}

TEST(AssetWrapperTest, TheResetStepMakesWhatIsMissingAndKeepsWhatIsThere) {
    Engine::Runtime::Reset();
    // The form of a random (version 4) UUID: the third group begins with 4 and the fourth with 8,
    // 9, a or b.
    const std::regex guidForm("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");

    auto* fresh = Engine::AssetObject::Create<HeldAssetHolder>();
    fresh->Reset();
    ASSERT_NE(fresh->Settings, nullptr);
    EXPECT_EQ(fresh->Settings->value, 7);
    EXPECT_TRUE(std::regex_match(fresh->Settings->Guid(), guidForm)) << fresh->Settings->Guid();

    const std::shared_ptr<HeldAsset> kept = fresh->Settings;
    const std::string keptGuid = kept->Guid();
    // A second reset finds both settings and guid present and must change neither, or references
    // to the asset by its guid would break.
    fresh->Reset();
    EXPECT_EQ(fresh->Settings, kept);
    EXPECT_EQ(fresh->Settings->Guid(), keptGuid);

    auto* givenSettings = Engine::AssetObject::Create<HeldAssetHolder>();
    // Settings given without a guid: the reset fills in the guid alone and leaves the 11
    // untouched.
    givenSettings->Settings = std::make_shared<HeldAsset>();
    givenSettings->Settings->value = 11;
    givenSettings->Reset();
    EXPECT_EQ(givenSettings->Settings->value, 11);
    EXPECT_TRUE(std::regex_match(givenSettings->Settings->Guid(), guidForm));
    EXPECT_NE(givenSettings->Settings->Guid(), keptGuid);

    auto* record = Engine::AssetObject::Create<PlainRecordHolder>();
    record->Reset();
    ASSERT_NE(record->Settings, nullptr);
    EXPECT_EQ(record->Settings->value, 3);
    EXPECT_EQ(record->AssetObject(), nullptr);
    Engine::Runtime::Reset();
}

TEST(AssetWrapperTest, AnAssetOfADatabaseKeepsTheGuidTheDatabaseGaveIt) {
    AssetDatabase db;
    auto* asset = const_cast<Asset*>(db.FindById(db.Add(std::make_unique<HeldAsset>(), "Held", "given")));
    // The guid is a lookup key of the database, so changing it from outside is refused and the
    // asset stays findable under "given".
    EXPECT_FALSE(asset->SetGuid("other"));
    EXPECT_EQ(asset->Guid(), "given");
    EXPECT_EQ(db.FindByGuid("given"), asset);
}

}  // namespace
}  // namespace Lockstep
