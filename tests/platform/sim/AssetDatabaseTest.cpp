/*
 * Drives AssetDatabase from JSON text, folders and code, and checks both the assets it yields and
 * the exact wording of its errors. A handful of small asset and record types is registered with a
 * fresh database before each fixture test, covering scalars, an enum, a curve, links, nested
 * records and lists. Loads then go through LoadText or LoadFolder, and the results are read back
 * by identifier, guid or numeric id. A load is all or nothing: one error anywhere leaves the
 * database as it was. Several tests rely on that to run many failing loads against the same
 * database.
 */
#include "platform/sim/AssetDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sim/Log.h"
#include "platform/sim/SimulationConfig.h"
#include "platform/sim/Transform2D.h"
#include "tests/core/TempFolder.h"
#include "tests/platform/sim/TestPrinters.h"

namespace Lockstep {
namespace {

// The initial values matter: a field absent from the JSON keeps the value given here, so a test
// can tell "left out" from "read". Of these fields, tick is the one registered as required.
struct TestTimers : Asset {
    FP gameDuration = FP::FromInt(300);
    FP tick;
    FP timeAfterFirstEscape = FP::FromInt(20);
    int32_t waves = 0;
    bool goldEscape = false;
    std::string title;
    FPAnimationCurve copNumberCurve;
};

struct TestWeapon : Asset {
    FP damage;
};

enum class PickupKind : int32_t { WEAPON = 0, AMMUNITION = 1 };

struct TestPickup : Asset {
    PickupKind type = PickupKind::WEAPON;
    FP pickupTime = 1.5_FP;
};

// Derives from another registered asset class so that inherited fields, base-class lookups and
// links declared to the base can be tested together.
struct TestWeaponPickup : TestPickup {
    AssetLinkT<TestWeapon> weapon;
};

// Not an Asset: it has no identifier and lives inside a list, so it is registered as a record.
// Naming it as a top-level "$class" gives the same error as an unknown class.
struct TestLoot {
    AssetLinkT<TestPickup> pickup;
    FP weight;
};

struct TestLootTable : Asset {
    std::vector<TestLoot> allLoot;
};

struct TestSpawnPoints {
    std::vector<Transform2D> positions;
};

struct TestMap : Asset {
    FPVector2 shinyRatio;
    TestSpawnPoints inmates;
    std::vector<int32_t> roomIds;
};

// Writes its lifecycle into a vector owned by the test. Events must be set before the asset is
// added, because Loaded dereferences it during Add. The vector must also outlive the database,
// since Disposed still writes to it when the database is destroyed.
struct HookedAsset : Asset {
    void Loaded(const AssetDatabase& database) override { Events->push_back("loaded " + Path() + " " + std::to_string(database.Count())); }
    void Disposed() override { Events->push_back("disposed " + Path()); }
    std::vector<std::string>* Events = nullptr;
};

// Order matters here: TestSpawnPoints must be registered before TestMap, because adding a field of
// an unregistered struct type throws InvalidArgument. Fields added with Required give an error
// when absent; those added with Field may be left out.
void RegisterTestClasses(AssetDatabase& db) {
    db.RegisterClass<TestTimers>("TestTimers")
        .Field("gameDuration", &TestTimers::gameDuration)
        .Required("tick", &TestTimers::tick)
        .Field("timeAfterFirstEscape", &TestTimers::timeAfterFirstEscape)
        .Field("waves", &TestTimers::waves)
        .Field("goldEscape", &TestTimers::goldEscape)
        .Field("title", &TestTimers::title)
        .Field("copNumberCurve", &TestTimers::copNumberCurve);
    db.RegisterClass<TestWeapon>("TestWeapon").Required("damage", &TestWeapon::damage);
    db.RegisterClass<TestPickup>("TestPickup").Field("type", &TestPickup::type).Field("pickupTime", &TestPickup::pickupTime);
    // Inherits places the base fields ahead of the class's own, so the field list reads type,
    // pickupTime, weapon.
    db.RegisterClass<TestWeaponPickup>("TestWeaponPickup").Inherits<TestPickup>().Required("weapon", &TestWeaponPickup::weapon);
    db.RegisterRecord<TestLoot>("TestLoot").Field("pickup", &TestLoot::pickup).Required("weight", &TestLoot::weight);
    db.RegisterClass<TestLootTable>("TestLootTable").Field("allLoot", &TestLootTable::allLoot);
    db.RegisterRecord<TestSpawnPoints>("TestSpawnPoints").Required("positions", &TestSpawnPoints::positions);
    db.RegisterClass<TestMap>("TestMap")
        .Field("shinyRatio", &TestMap::shinyRatio)
        .Field("inmates", &TestMap::inmates)
        .Field("roomIds", &TestMap::roomIds);
}

class AssetDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestClasses(db);
        // The sink belongs to Log, not to the fixture, and captures this. TearDown must clear it,
        // or later log messages would write into a destroyed fixture. The message is copied into a
        // string because a string_view does not own its characters.
        Log::SetSink([this](LogLevel, std::string_view message) { logged.emplace_back(message); });
    }
    void TearDown() override { Log::SetSink(nullptr); }

    // The single error of loading `text` as "bad.json".
    std::string LoadError(const std::string& text) {
        // The database must be empty on entry, because the count check below expects 0 after the
        // failed load. A text that loads without error returns an empty string, so the caller's
        // comparison fails instead of indexing an empty list.
        const AssetLoadResult result = db.LoadText(text, "bad.json");
        EXPECT_EQ(result.Errors.size(), 1u) << text;
        EXPECT_EQ(db.Count(), 0u);
        return result.Errors.empty() ? std::string() : result.Errors[0];
    }

    // For a database that already holds assets, where LoadError's check for a count of 0 would
    // fail.
    size_t LoadErrorCount(const std::string& text) { return db.LoadText(text, "bad.json").Errors.size(); }

    AssetDatabase db;
    std::vector<std::string> logged;
};

TEST_F(AssetDatabaseTest, LoadsAFolderOfFilesWithEveryFieldKind) {
    // The source directory macro is a string literal set by the build, so the test finds its data
    // whatever the working directory is.
    const AssetLoadResult result = db.LoadFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/tests/platform/sim/data");
    ASSERT_TRUE(result.Ok()) << (result.Errors.empty() ? "" : result.Errors[0]);
    EXPECT_EQ(result.AssetsAdded, 7u);

    const TestTimers* timers = db.Find<TestTimers>("Timers");
    ASSERT_NE(timers, nullptr);
    EXPECT_EQ(timers->Guid(), "b7c1a3e0-0000-4000-8000-000000000001");
    EXPECT_EQ(timers->gameDuration, 210.5_FP);
    EXPECT_EQ(timers->tick.RawValue, 6554);  // the decimal rule, not a double
    EXPECT_EQ(timers->timeAfterFirstEscape, FP::FromInt(20));  // left out: the new value stays
    EXPECT_EQ(timers->waves, 3);
    EXPECT_TRUE(timers->goldEscape);
    EXPECT_EQ(timers->title, "Yard");
    EXPECT_EQ(timers->copNumberCurve.Keys().size(), 2u);
    EXPECT_EQ(timers->copNumberCurve.Evaluate(FP::FromInt(5)), FP::FromInt(6));
    EXPECT_EQ(timers->ClassName(), "TestTimers");

    const TestWeaponPickup* pickup = db.Find<TestWeaponPickup>("RevolverPickup");
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->pickupTime, 0.2_FP);
    EXPECT_EQ(pickup->type, PickupKind::WEAPON);
    EXPECT_EQ(pickup->weapon.Guid, "Revolver");  // no "$guid": the identifier serves
    EXPECT_EQ(pickup->weapon.Instance(db), db.Find<TestWeapon>("Revolver"));
    EXPECT_EQ(db.Find<TestPickup>("AmmoLightPickup")->type, PickupKind::AMMUNITION);
    // Both sides point to the same object: the lookup accepts a class derived from the one asked
    // for, and the pickup converts to its base for the comparison.
    EXPECT_EQ(db.Find<TestPickup>("RevolverPickup"), pickup);  // a derived class is its base too

    const TestLootTable* loot = db.Find<TestLootTable>("DefaultWeaponsLootable");
    ASSERT_EQ(loot->allLoot.size(), 3u);
    // The link is declared to TestPickup but its target is a TestWeaponPickup, so resolving a link
    // follows the same base-class rule as Find.
    EXPECT_EQ(loot->allLoot[0].pickup.Instance(db), pickup);
    // An entry without a pickup is valid, since that field is not required. Its link resolves to
    // null while its weight is still read.
    EXPECT_EQ(loot->allLoot[2].pickup.Instance(db), nullptr);
    EXPECT_EQ(loot->allLoot[2].weight, FP::FromInt(3));

    const TestMap* map = db.Find<TestMap>("Map");
    EXPECT_EQ(map->shinyRatio, (FPVector2{0.1_FP, 0.2_FP}));
    ASSERT_EQ(map->inmates.positions.size(), 2u);
    EXPECT_EQ(map->inmates.positions[0].Position, (FPVector2{1.5_FP, -FP::Two}));
    EXPECT_EQ(map->inmates.positions[0].Rotation, 3.14159_FP);
    // 2147483647 is the largest int32 and must load. One more, 2147483648, is among the rejected
    // cases in BadFilesGiveClearErrors.
    EXPECT_EQ(map->roomIds, (std::vector<int32_t>{4, -1, 2147483647}));
}

TEST_F(AssetDatabaseTest, IdsFollowTheIdentifiersAndLookupsReportAbsenceWithNull) {
    // Seven assets sort as AmmoLightPickup 1, DefaultWeaponsLootable 2, Map 3, Revolver 4,
    // RevolverPickup 5, Timers 6, Tonfa 7. Adding a data file that sorts before one of these
    // shifts the ids checked below.
    ASSERT_TRUE(db.LoadFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/tests/platform/sim/data").Ok());
    // Ascending identifier order: AmmoLightPickup, DefaultWeaponsLootable, Map, Revolver, ...
    EXPECT_EQ(db.Find("AmmoLightPickup")->Id(), 1);
    EXPECT_EQ(db.Find("Map")->Id(), 3);
    EXPECT_EQ(db.Find("Timers")->Id(), 6);
    // Ids start at 1, which leaves 0 free to mean "no asset". An id past the last one gives null
    // too, not an exception.
    EXPECT_EQ(db.FindById(0), nullptr);
    EXPECT_EQ(db.FindById(99), nullptr);
    EXPECT_EQ(db.FindById<TestMap>(3), db.Find<TestMap>("Map"));
    EXPECT_EQ(db.Find("Nothing"), nullptr);
    EXPECT_EQ(db.Find<TestMap>("Nothing"), nullptr);
    EXPECT_EQ(db.FindByGuid<TestTimers>("b7c1a3e0-0000-4000-8000-000000000001"), db.Find<TestTimers>("Timers"));
    // Timers has a guid of its own, so its identifier does not work as one. An asset without
    // "$guid" uses its identifier for both.
    EXPECT_EQ(db.FindByGuid("Timers"), nullptr);
    // A reference holds a numeric id and needs the database to get back to the asset. Made from
    // null it holds 0, which resolves to null again.
    const auto ref = AssetRefT<TestWeapon>::From(db.Find<TestWeapon>("Tonfa"));
    EXPECT_EQ(ref.Resolve(db)->damage, FP::FromInt(30));
    EXPECT_EQ(AssetRefT<TestWeapon>::From(nullptr)._id, 0);
    EXPECT_EQ(AssetRefT<TestWeapon>{}.Resolve(db), nullptr);
}

TEST_F(AssetDatabaseTest, AskingForTheWrongClassNamesBoth) {
    ASSERT_TRUE(db.LoadFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/tests/platform/sim/data").Ok());
    // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
    // FAIL covers the case where nothing is thrown.
    try {
        db.Find<TestWeapon>("Timers");
        FAIL() << "no exception";
    } catch (const InvalidCast& error) {
        EXPECT_STREQ(error.what(), "asset 'Timers' is a TestTimers, not a TestWeapon");
    }
    // Id 1 is AmmoLightPickup, a pickup and not a map. An absent id gives null, but a present
    // asset of the wrong class throws.
    EXPECT_THROW(db.FindById<TestMap>(1), InvalidCast);
}

TEST_F(AssetDatabaseTest, AMisspeltFieldFailsNamingFileAssetAndField) {
    // The required tick is present, so the misspelt name is the one error. Being unknown is enough
    // to fail, even though gameDuration itself may be left out.
    EXPECT_EQ(LoadError(R"({"$class": "TestTimers", "$path": "Timers", "tick": 1, "gameDurration": 300})"),
              "bad.json: asset 'Timers' (TestTimers): unknown field 'gameDurration'");
    // Load errors go to the log as well as into the result, so a caller that ignores the result
    // still leaves a trace.
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("gameDurration"), std::string::npos);
}

TEST_F(AssetDatabaseTest, BadFilesGiveClearErrors) {
    struct Case {
        const char* Text;
        const char* Error;
    };
    // Each text is built to trip exactly one check, which is why the TestTimers cases about other
    // fields still supply tick. The expected texts fix the format: file, asset, class where known,
    // then a field path such as inmates.positions[0].Positon. An asset without a usable "$path" is
    // named by its position, counted from 1, as in "asset #1".
    const Case cases[] = {
        {R"({"$class": "TestTimers", "$path": "Timers"})", "bad.json: asset 'Timers' (TestTimers): missing required field 'tick'"},
        {R"({"$class": "TestTimers", "$path": "T", "tick": "1"})", "bad.json: asset 'T' (TestTimers): field 'tick': expected FP, found a string"},
        {R"({"$class": "TestTimers", "$path": "T", "tick": 1, "waves": 1.5})",
         "bad.json: asset 'T' (TestTimers): field 'waves': expected an int32 integer, found 1.5"},
        {R"({"$class": "TestTimers", "$path": "T", "tick": 1, "waves": 2147483648})",
         "bad.json: asset 'T' (TestTimers): field 'waves': expected an int32 integer, found 2147483648"},
        {R"({"$class": "TestTimers", "$path": "T", "tick": 1e30})",
         "bad.json: asset 'T' (TestTimers): field 'tick': the number 1e30 is outside the fixed-point range"},
        {R"({"$class": "TestTimers", "$path": "T", "tick": 1, "copNumberCurve": [{"time": 2, "value": 0}, {"time": 1, "value": 0}]})",
         "bad.json: asset 'T' (TestTimers): field 'copNumberCurve': the curve keys are not in increasing time order"},
        {R"({"$class": "TestTimers", "$path": "T", "tick": 1, "copNumberCurve": [{"time": 2}]})",
         "bad.json: asset 'T' (TestTimers): missing required field 'copNumberCurve[0].value'"},
        {R"({"$class": "TestMap", "$path": "M", "shinyRatio": [1]})",
         "bad.json: asset 'M' (TestMap): field 'shinyRatio': expected FPVector2 as [x, y], found an array"},
        {R"({"$class": "TestMap", "$path": "M", "inmates": {"positions": [{"Positon": [0, 0]}]}})",
         "bad.json: asset 'M' (TestMap): unknown field 'inmates.positions[0].Positon'"},
        {R"({"$class": "TestWeaponPickup", "$path": "P", "weapon": "Gun"})", "bad.json: asset 'P' (TestWeaponPickup): field 'weapon': no asset 'Gun'"},
        {R"([{"$class": "TestPickup", "$path": "A"}, {"$class": "TestWeaponPickup", "$path": "P", "weapon": "A"}])",
         "bad.json: asset 'P' (TestWeaponPickup): field 'weapon': asset 'A' is a TestPickup, not a TestWeapon"},
        {R"({"$class": "Nope", "$path": "X"})", "bad.json: asset 'X': unknown asset class 'Nope'"},
        {R"({"$class": "TestLoot", "$path": "X"})", "bad.json: asset 'X': unknown asset class 'TestLoot'"},
        {R"({"$path": "X"})", "bad.json: asset #1: missing \"$class\""},
        {R"([{"$class": "TestWeapon", "damage": 1}])", "bad.json: asset #1 (TestWeapon): missing \"$path\""},
        {R"([{"$class": "TestWeapon", "$path": "W", "damage": 1}, {"$class": "TestWeapon", "$path": "W", "damage": 2}])",
         "bad.json: asset 'W': the identifier is also used in bad.json"},
        {R"({"$class": "TestWeapon", "$path": "W", "damage": 1, "damage": 2})",
         "bad.json: invalid JSON: the key \"damage\" appears twice in one object"},
        {R"(42)", "bad.json: expected an asset object or an array of asset objects"},
    };
    // The cases share one database and reuse identifiers such as T and X. This works because a
    // failed load adds nothing; otherwise a later case would also report a duplicate identifier.
    for (const Case& c : cases) {
        EXPECT_EQ(LoadError(c.Text), c.Error) << c.Text;
    }
    // Calling rfind with position 0 tests for a prefix. The parser's own wording after it is left
    // open.
    EXPECT_EQ(db.LoadText("{", "bad.json").Errors[0].rfind("bad.json: invalid JSON: ", 0), 0u);
}

TEST_F(AssetDatabaseTest, AFolderEntryThatCannotBeLookedAtIsALoadErrorNamingIt) {
    CoreTests::TempFolder folder;
    std::ofstream(folder.In("good.json")) << R"({"$class": "TestWeapon", "$path": "Gun", "damage": 1})";
    std::filesystem::create_directories(folder.In("sub"));
    // A link to itself, and two links to each other.
    std::filesystem::create_symlink("loop.json", folder.In("loop.json"));
    // Relative link targets are resolved from the folder holding the link, so "b" means sub/b.
    // Neither name ends in .json, yet both must be reported, because what they lead to cannot be
    // determined.
    std::filesystem::create_symlink("b", folder.In("sub/a"));
    std::filesystem::create_symlink("a", folder.In("sub/b"));
    // Followed where it leads to a file, never walked into where it leads to a folder.
    std::filesystem::create_symlink("../good.json", folder.In("sub/linked.json"));
    // Leads back to the test folder itself. Walking into it would reach good.json again and could
    // go round without end.
    std::filesystem::create_directory_symlink("..", folder.In("sub/up"));

    AssetLoadResult result;
    ASSERT_NO_THROW(result = db.LoadFolder(folder.Path()));
    // Sorted so that the comparison does not depend on the order in which the errors were
    // collected.
    std::sort(result.Errors.begin(), result.Errors.end());
    // The text for this error differs between platforms, so it is taken from the standard library
    // instead of being written out.
    const std::string loop = " (" + std::make_error_code(std::errc::too_many_symbolic_link_levels).message() + ")";
    EXPECT_EQ(result.Errors, (std::vector<std::string>{
                                 "loop.json: cannot be read" + loop,
                                 "sub/a: cannot be read" + loop,
                                 "sub/b: cannot be read" + loop,
                                 "sub/linked.json: asset 'Gun': the identifier is also used in good.json",
                             }));
    EXPECT_EQ(db.Count(), 0u);

    // Removing a symlink deletes the link and not its target, so good.json survives the removal of
    // sub/linked.json. The folder link sub/up stays, which shows that it neither causes an error
    // nor makes Gun load twice.
    std::filesystem::remove(folder.In("loop.json"));
    std::filesystem::remove(folder.In("sub/a"));
    std::filesystem::remove(folder.In("sub/b"));
    std::filesystem::remove(folder.In("sub/linked.json"));
    EXPECT_TRUE(db.LoadFolder(folder.Path()).Ok());
    EXPECT_EQ(db.Count(), 1u);
}

TEST_F(AssetDatabaseTest, TheTopLevelFoldersLeftOutAreNotRead) {
    CoreTests::TempFolder folder;
    std::ofstream(folder.In("good.json")) << R"({"$class": "TestWeapon", "$path": "Gun", "damage": 1})";
    std::filesystem::create_directories(folder.In("client/deep"));
    std::filesystem::create_directories(folder.In("sub/client"));
    // Another reader's files: a class this database does not know.
    std::ofstream(folder.In("client/Other.json")) << R"({"$class": "CharacterData"})";
    std::ofstream(folder.In("client/deep/More.json")) << R"({"$class": "CharacterData"})";
    // Only a top-level folder of that name is left out; one further down is read.
    std::ofstream(folder.In("sub/client/knife.json")) << R"({"$class": "TestWeapon", "$path": "Knife", "damage": 2})";

    // Without the exclusion, the two files under client give one error each, and the valid Gun and
    // Knife are held back with them. Their names therefore stay free for the second load of the
    // same folder.
    const AssetLoadResult all = db.LoadFolder(folder.Path());
    EXPECT_EQ(all.Errors.size(), 2u);
    EXPECT_EQ(db.Count(), 0u);

    // Leaving out client also drops client/deep below it, while sub/client is still read. That
    // leaves Gun and Knife, a count of 2.
    const AssetLoadResult result = db.LoadFolder(folder.Path(), {"client"});
    EXPECT_TRUE(result.Ok()) << (result.Errors.empty() ? "" : result.Errors.front());
    EXPECT_EQ(db.Count(), 2u);
    EXPECT_NE(db.Find("Knife"), nullptr);
}

TEST_F(AssetDatabaseTest, ALoadWithAnyErrorAddsNothing) {
    const AssetLoadResult result = db.LoadText(R"([
        {"$class": "TestWeapon", "$path": "Good", "damage": 1},
        {"$class": "TestWeapon", "$path": "Bad", "damagee": 1}
    ])", "group.json");
    EXPECT_FALSE(result.Ok());
    // One misspelling counts twice: damagee is unknown, and damage is therefore missing. Both are
    // reported, so checking goes on after the first error.
    EXPECT_EQ(result.Errors.size(), 2u);  // unknown field and missing required one
    EXPECT_EQ(db.Count(), 0u);
    EXPECT_EQ(db.Find("Good"), nullptr);
}

TEST_F(AssetDatabaseTest, LaterLoadsLinkToEarlierAssetsAndMayNotReuseTheirNames) {
    ASSERT_TRUE(db.LoadText(R"({"$class": "TestWeapon", "$path": "Revolver", "$guid": "g-1", "damage": 1})", "a.json").Ok());
    ASSERT_TRUE(db.LoadText(R"({"$class": "TestWeaponPickup", "$path": "RevolverPickup", "weapon": "Revolver"})", "b.json").Ok());
    // The JSON names the weapon by its identifier, but the loaded link holds the target's guid,
    // g-1. Code reading Guid must not expect the text that was written in the file.
    EXPECT_EQ(db.Find<TestWeaponPickup>("RevolverPickup")->weapon.Guid, "g-1");
    // A later load continues the numbering after the assets already present instead of sorting
    // everything again, so ids handed out earlier stay valid.
    EXPECT_EQ(db.Find("RevolverPickup")->Id(), 2);
    EXPECT_EQ(LoadErrorCount(R"({"$class": "TestWeapon", "$path": "Revolver", "damage": 1})"), 1u);
}

TEST_F(AssetDatabaseTest, AssetsAddedByCodeGetHooksAndUniqueNames) {
    std::vector<std::string> events;
    {
        // The inner scope destroys the database before the events are compared, so that the
        // disposed entry is there to be checked.
        AssetDatabase local;
        auto hooked = std::make_unique<HookedAsset>();
        hooked->Events = &events;
        // The asset is handed over by unique_ptr, and its new id is returned. By the time Loaded
        // runs, the asset has its path and is counted, hence "loaded Hooked 1".
        EXPECT_EQ(local.Add(std::move(hooked), "Hooked"), 1);
        EXPECT_EQ(local.Find("Hooked")->Guid(), "Hooked");
        // HookedAsset was never registered, so it has no class name. Assets added by code do not
        // need registration.
        EXPECT_EQ(local.Find("Hooked")->ClassName(), "");
        // The refused asset has a null Events, so neither hook may run on it. The final list, with
        // one loaded and one disposed entry, confirms that.
        EXPECT_THROW(local.Add(std::make_unique<HookedAsset>(), "Hooked"), InvalidArgument);
        EXPECT_THROW(local.Find<SimulationConfig>("Hooked"), InvalidCast);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"loaded Hooked 1", "disposed Hooked"}));
}

TEST_F(AssetDatabaseTest, RegistrationMistakesThrow) {
    // The C++ type is already registered, so a different name does not make a second registration
    // acceptable. Repeating a record under its own name is refused as well.
    EXPECT_THROW(db.RegisterClass<TestWeapon>("Other"), InvalidArgument);
    EXPECT_THROW(db.RegisterRecord<TestLoot>("TestLoot"), InvalidArgument);
    struct Unregistered {
        int32_t a = 0;
    };
    struct UsesUnregistered : Asset {
        Unregistered inner;
    };
    EXPECT_THROW(db.RegisterClass<UsesUnregistered>("UsesUnregistered").Field("inner", &UsesUnregistered::inner), InvalidArgument);
    const auto* info = db.Classes().FindByName("TestWeaponPickup");
    ASSERT_NE(info, nullptr);
    const auto fields = info->Fields();
    ASSERT_EQ(fields.size(), 3u);  // type and pickupTime inherited, then weapon
    EXPECT_EQ(fields[0].Name, "type");
    EXPECT_EQ(fields[2].Name, "weapon");
    EXPECT_EQ(fields[2].Kind, AssetFieldKind::Link);
    EXPECT_TRUE(fields[2].Required);
    // For a link, the type name describes the target class. It is derived from the AssetLinkT
    // parameter, as the registration passes no such text.
    EXPECT_EQ(fields[2].TypeName, "link to TestWeapon");
}

TEST_F(AssetDatabaseTest, ThePackageSimulationConfigLoads) {
    // RegisterTestClasses does not register SimulationConfig, so this load works because the
    // database knows the class by itself.
    ASSERT_TRUE(db.LoadText(R"({"$class": "SimulationConfig", "$path": "SimulationConfig",
        "Physics": {"Gravity": [0, -9.81], "SolverIterations": 8, "AllowSleeping": true},
        "NavMeshAgent": {"AvoidanceRange": 2.5}})", "config.json").Ok());
    const SimulationConfig* config = db.Find<SimulationConfig>("SimulationConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Physics.Gravity, (FPVector2{FP::Zero, -9.81_FP}));
    EXPECT_EQ(config->Physics.SolverIterations, 8);
    EXPECT_TRUE(config->Physics.AllowSleeping);
    // Absent from the JSON above: a partly written nested object replaces just the members it
    // names, and the others keep their initial values.
    EXPECT_EQ(config->Physics.PenetrationCorrection, 0.4_FP);
    EXPECT_EQ(config->NavMeshAgent.AvoidanceRange, 2.5_FP);
}

}  // namespace
}  // namespace Lockstep
