/*
 * Checks how GameLogicProvider builds its registry of logics from the types a detector can see.
 * LogicProfile is bound to a storage that already holds an object, Adverts to an empty one and
 * Rules to none, so a single Initialize run passes through three ways of getting an instance. The
 * logics write their calls to one shared log, which lets the tests compare call order as well as
 * results. The provider, the save manager and the detector are process-wide, so the fixture sets
 * them up anew before each test and resets them afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ITask.h"
#include "core/util/TypeDetector.h"
#include "core/util/TypeRegistry.h"
#include "framework/save/GameLogicProvider.h"
#include "framework/save/SaveModule.h"
#include "framework/save/SaveObject.h"
#include "framework/save/StorageAttribute.h"
#include "platform/base/Exception.h"
#include "tests/framework/save/MemoryStorage.h"
#include "tests/framework/save/TestModules.h"

namespace {

using namespace SaveTests;

// The log is a function-local static shared by the whole process, so its entries outlive a test
// until SetUp clears them.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Only the storage name and the captured type reach the MemoryStorage; the declared file name and
// the flag are ignored.
StorageAttribute::StorageFactory MemoryFactory(const TypeInfo* type) {
    return [type](const std::string& name, const std::string&, bool) { return std::make_unique<MemoryStorage>(name, type); };
}

// A logic kept in the storage "Profile".
class LogicProfile : public SaveObject, public IGameLogic {
public:
    void Initialize() override {
        SaveObject::Initialize();
        Calls().push_back("Profile.Initialize");
    }
    void OnDataUpdated() override { Calls().push_back("Profile.OnDataUpdated"); }
    static void Reflect(TypeBuilder<LogicProfile>& t) {
        t.Name("GameLogicTests", "Profile").Base<SaveObject>().Implements<IGameLogic>().Constructor<>();
        t.TypeAttribute(StorageAttribute::Make("Profile", "Profile.dat", MemoryFactory(TypeOf<LogicProfile>())));
    }
};

// A logic kept in the storage "Adverts", which holds nothing at first.
class Adverts : public SaveObject, public IGameLogic {
public:
    void Initialize() override { Calls().push_back("Adverts.Initialize"); }
    void OnDataUpdated() override { Calls().push_back("Adverts.OnDataUpdated"); }
    static void Reflect(TypeBuilder<Adverts>& t) {
        t.Name("GameLogicTests", "Adverts").Base<SaveObject>().Implements<IGameLogic>().Constructor<>();
        t.TypeAttribute(StorageAttribute::Make("Adverts", "Adverts.dat", MemoryFactory(TypeOf<Adverts>())));
    }
};

// A logic without storage, and a subclass that inherits LogicProfile's declaration only.
class Rules : public IGameLogic {
public:
    void Initialize() override { Calls().push_back("Rules.Initialize"); }
    void OnDataUpdated() override { Calls().push_back("Rules.OnDataUpdated"); }
    static void Reflect(TypeBuilder<Rules>& t) { t.Name("GameLogicTests", "Rules").Implements<IGameLogic>().Constructor<>(); }
};

// Declares a storage nobody made.
class Orphan : public IGameLogic {
public:
    void Initialize() override {}
    void OnDataUpdated() override {}
    static void Reflect(TypeBuilder<Orphan>& t) {
        t.Name("GameLogicOrphans", "Orphan").Implements<IGameLogic>().Constructor<>();
        t.TypeAttribute(StorageAttribute::Make("Nowhere", "Nowhere.dat", MemoryFactory(TypeOf<Orphan>())));
    }
};

class GameLogicProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterSaveModule();
        // Type registration is kept for the whole process while SetUp runs per test, so the static
        // initialiser does it once. The order of the AddType calls is the order the tests expect
        // from GameLogics().
        static const bool registered = [] {
            Module& m = AddTestModule("GameLogicTests");
            AddType<LogicProfile>(m);
            AddType<Adverts>(m);
            AddType<Rules>(m);
            return true;
        }();
        (void)registered;
        // Storages of these names left by another test would be found in their place.
        SaveManager::Instance().Reset();
        profileStorage = AddStorage("Profile", TypeOf<LogicProfile>());
        advertsStorage = AddStorage("Adverts", TypeOf<Adverts>());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use both
        // pointers without checking them.
        ASSERT_NE(profileStorage, nullptr);
        ASSERT_NE(advertsStorage, nullptr);
        saved = std::make_shared<LogicProfile>();
        saved->SetFromSave(true);
        // Putting the object straight into the storage's data, marked as coming from a save, takes
        // the place of loading a file: Initialize should find it there instead of constructing a
        // Profile.
        profileStorage->PushData(Any(saved));
        Calls().clear();
        GameLogicProvider::Reset();
        // Built last, because the detector covers only the modules registered by then.
        FreshDetector();
    }
    void TearDown() override {
        GameLogicProvider::Reset();
        Reflection::TypeDetector::SetCurrent(nullptr);
        SaveManager::Instance().Reset();
    }
    // A memory storage of that name registered with the manager and enabled; null when the
    // name is taken.
    static MemoryStorage* AddStorage(const char* name, const TypeInfo* type) {
        auto storage = std::make_unique<MemoryStorage>(name, type);
        // The raw pointer is taken before the move empties the unique_ptr. When the manager
        // returns another pointer, the new storage was not accepted, so made must not be used any
        // further.
        MemoryStorage* made = storage.get();
        if (SaveManager::Instance().AddLocalStorage(std::move(storage)) != made) return nullptr;
        made->Enable();
        return made;
    }
    // A detector over the modules registered so far, without the other save tests' modules.
    static void FreshDetector(std::initializer_list<std::string_view> own = {"GameLogicTests"}) {
        Reflection::TypeDetector::SetCurrent(DetectorLeavingOutOtherTests(own));
    }

    MemoryStorage* profileStorage = nullptr;
    MemoryStorage* advertsStorage = nullptr;
    std::shared_ptr<LogicProfile> saved;
};

TEST_F(GameLogicProviderTest, InitializeTakesSavedObjectsOrMakesBoundOnesThenInitializesAllInOrder) {
    auto provider = GameLogicProvider::Instance();
    provider->Initialize();

    std::vector<std::string> names;
    for (const auto& [type, info] : provider->GameLogics()) names.push_back(type->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Profile", "Adverts", "Rules"}));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Profile.Initialize", "Adverts.Initialize", "Rules.Initialize"}));

    // The same pointer comes back, so the provider took the stored object and constructed none in
    // its place.
    EXPECT_EQ(provider->GetLogic<LogicProfile>(), saved);
    EXPECT_TRUE(provider->GameLogics()[0].second.IsFromSave);
    EXPECT_EQ(saved->Storage(), std::optional<std::string>("Profile"));

    std::shared_ptr<Adverts> adverts = provider->GetLogic<Adverts>();
    ASSERT_TRUE(adverts);
    EXPECT_FALSE(provider->GameLogics()[1].second.IsFromSave);
    EXPECT_EQ(adverts->Storage(), std::optional<std::string>("Adverts"));
    // The freshly made object has also been put into its storage; Holds compares identity, so an
    // equal copy would not pass.
    EXPECT_TRUE(advertsStorage->Holds(*adverts));
    EXPECT_TRUE(provider->GetLogic<Rules>());
    // Lookup goes by the registered class: SaveObject is a base of two logics here and still finds
    // nothing.
    EXPECT_FALSE(provider->GetLogic<SaveObject>());

    // A second run registers nothing new but initialises every object again.
    provider->Initialize();
    EXPECT_EQ(provider->GameLogics().size(), 3u);
    EXPECT_EQ(provider->GetLogic<Adverts>(), adverts);
    // Three entries from the first run plus three from the second.
    EXPECT_EQ(Calls().size(), 6u);
}

TEST_F(GameLogicProviderTest, SetLogicPutsALoadedObjectInPlaceMarkedAsSavedAndTellsIt) {
    auto provider = GameLogicProvider::Instance();
    provider->Initialize();
    Calls().clear();

    auto loaded = std::make_shared<Adverts>();
    provider->SetLogic(loaded);
    EXPECT_EQ(provider->GetLogic<Adverts>(), loaded);
    EXPECT_TRUE(loaded->FromSave());
    EXPECT_EQ(loaded->Storage(), std::optional<std::string>("Adverts"));
    // Only the replaced logic hears of it, initialised first and told of its data second.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Adverts.Initialize", "Adverts.OnDataUpdated"}));

    // Objects of unregistered classes, and none, change nothing.
    Calls().clear();
    provider->SetLogic(Any(std::make_shared<Orphan>()));
    provider->SetLogic(Any());
    EXPECT_TRUE(Calls().empty());

    int handlers = 0;
    auto handler = provider->DataUpdated().Add([&] { ++handlers; });
    provider->OnDataUpdated();
    // The handler captures a local by reference, so it is removed while that local still exists.
    provider->DataUpdated().Remove(handler);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Profile.OnDataUpdated", "Adverts.OnDataUpdated", "Rules.OnDataUpdated"}));
    EXPECT_EQ(handlers, 1);
}

TEST_F(GameLogicProviderTest, ResetGivesANewEmptyRegistryWhileAnEarlierTaskKeepsItsOwn) {
    std::shared_ptr<ITask> task = GameLogicProvider::GetInitializeTask();
    EXPECT_EQ(task->Name(), std::optional<std::string>("GameLogics"));
    // This pointer and the task both belong to the provider that existed before Reset; holding it
    // here keeps that provider alive for the checks below.
    auto before = GameLogicProvider::Instance();
    GameLogicProvider::Reset();
    auto after = GameLogicProvider::Instance();
    EXPECT_NE(before, after);

    task->Start();
    EXPECT_TRUE(task->IsFinished());
    // The task fills the provider it was created for with its three logics and leaves the current
    // one alone.
    EXPECT_EQ(before->GameLogics().size(), 3u);
    EXPECT_TRUE(after->GameLogics().empty());
    EXPECT_FALSE(after->GetLogic<LogicProfile>());
}

TEST_F(GameLogicProviderTest, ADeclaredStorageTheSaveManagerLacksStopsTheSearch) {
    // Orphan sits in a module of its own, so the default detector of the other tests leaves it out
    // even after this test has registered it.
    AddType<Orphan>(AddTestModule("GameLogicOrphans"));
    FreshDetector({"GameLogicTests", "GameLogicOrphans"});
    auto provider = GameLogicProvider::Instance();
    try {
        provider->Initialize();
        FAIL() << "no error";
    } catch (const Base::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Failed to find storage Nowhere");
    }
    // The search had already registered the other three logics when it failed at Orphan. The empty
    // log shows that objects are initialised only after the search has ended without an error.
    EXPECT_EQ(provider->GameLogics().size(), 3u);
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
