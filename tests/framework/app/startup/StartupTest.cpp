// The start-up sequence end to end: configuration, data-file bindings, script settings, the
// patch manager's set-up and hooks, the initialisation queue, and a patch found, installed
// and served first on the next start.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/ITask.h"
#include "core/SimpleTask.h"
#include "core/TaskQueue.h"
#include "framework/save/GameLogicProvider.h"
#include "framework/save/SaveManager.h"
#include "framework/app/startup/AssetsList.h"
#include "framework/app/startup/ConfigurationFile.h"
#include "framework/app/startup/StartupModule.h"
#include "framework/assets/patch/AssetsIndexTable.h"
#include "framework/data/SoundDataManager.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Scene.h"
#include "tests/framework/app/startup/StartupFixture.h"

namespace {

using namespace Framework;
using AssetManagement::AssetOrigin;
using Data::SoundDataManager;
using PatchTests::Hotfix;
using StartupTests::StartupTest;

// Returns the ids in the order in which the manager holds its records. Without a manager or
// without data the list is empty, so a comparison with expected ids fails instead of crashing. A
// record without an id counts as "", which keeps it visible in the comparison.
std::vector<std::string> SoundIds() {
    std::vector<std::string> ids;
    if (SoundDataManager* sounds = SoundDataManager::Instance())
        if (const auto& data = sounds->GetData())
            for (const auto& record : *data) ids.push_back(record->ID.value_or(""));
    return ids;
}

// The binding names Data/Sounds.qrd, while the test below writes the content only as
// Data/Sounds.protoqrd, so the load succeeds only if the first name leads to the second file.
// "Secret" is checked against "Secret.Things": an excluded namespace covers the ones nested in it.
constexpr const char* Config = R"({
    "QrdBindings": [{"StorageClass": "Framework.Data.SoundDataManager", "Files": ["Data/Sounds.qrd"]}],
    "CompilerExcludedNamespaces": ["Secret"],
    "CompilerExcludedAssemblies": ["Mods"]
})";

TEST_F(StartupTest, AStartInstallsANewHotfixAndTheNextStartServesItFirst) {
    WriteConfig(Config);
    // The packed copy holds one record and the published copy two, so the ids alone tell which
    // file was read.
    Write(streaming, "Data/Sounds.protoqrd", SoundsFile({"packed"}));
    Blob(Hotfix, 2);
    // Each key is the path the game asks for, each value the path the file is published under.
    // "UI/Main.protoqrw" maps to "ui/Main.protoqrw", which is expected after the installation as
    // "patch/ui/Main.protoqrw".
    PublishedManifest(Hotfix, 2,
                      R"({"Version":2,"Assets":{"Data/Sounds.protoqrd":"data/Sounds.protoqrd","UI/Main.protoqrw":"ui/Main.protoqrw"}})");
    Published(Hotfix, "data/Sounds.protoqrd", SoundsFile({"packed", "patched"}));
    Published(Hotfix, "ui/Main.protoqrw", LayoutFile({"main", "shop"}));
    int dataUpdates = 0;
    auto logic = GameLogicProvider::Instance()->DataUpdated().Add([&] { ++dataUpdates; });

    // The configuration must be written before this call. The exclusions and the bindings are
    // checked right after it, before RunStart, so they have to take effect without the
    // initialisation queue.
    Start();
    Watch();
    EXPECT_TRUE(QuorScript::ScriptCompilerSettings::IsNameSpaceExcluded("Secret.Things"));
    EXPECT_TRUE(QuorScript::ScriptCompilerSettings::IsAssemblyExcluded("Mods"));
    EXPECT_EQ(Data::GameDataManager<Data::SoundData>::FilesURI(), std::vector<std::string>{"Data/Sounds.qrd"});
    ASSERT_TRUE(RunStart());
    // The handler refers to the local counter, so it is removed as soon as the first start is
    // over. Updates of the second start are not counted.
    GameLogicProvider::Instance()->DataUpdated().Remove(logic);

    EXPECT_TRUE(SystemCore::Instance()->isInitialized);
    // An ASSERT, because the next line reads element 0 and must not do so on an empty vector.
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(finished[0].Success);
    EXPECT_EQ(installed, std::vector<std::string>{Hotfix});
    // The patching's two events and the start's own two. The patching runs beside the start's
    // queue, as fast as the local server answers, so only each pair's own order is fixed.
    const std::vector<std::string> events = EventNames();
    EXPECT_EQ(events.size(), 4u);
    // Keeps the order and any repetition of the named events, so a pair reported in the wrong
    // order or twice fails the comparison. With the total of four checked above, the two pairs
    // leave no room for another event.
    const auto only = [&events](std::initializer_list<const char*> names) {
        std::vector<std::string> kept;
        for (const std::string& e : events)
            if (std::find(names.begin(), names.end(), e) != names.end()) kept.push_back(e);
        return kept;
    };
    EXPECT_EQ(only({"PatchingStarted", "PatchingFinished"}), (std::vector<std::string>{"PatchingStarted", "PatchingFinished"}));
    EXPECT_EQ(only({"Framework Initialized", "Loading End"}),
              (std::vector<std::string>{"Framework Initialized", "Loading End"}));
    EXPECT_EQ(Patch::PatchManager::Instance()->GetRealPath("UI/Main.protoqrw"), "patch/ui/Main.protoqrw");
    // The packed file still exists under the same path, so this shows that the installed copy
    // takes precedence, not merely that it was found.
    EXPECT_EQ(manager->GetPathInfo("Data/Sounds.protoqrd")->Origin(), AssetOrigin::PersistentDataPath);
    // The sound data manager was reloaded from the installed copy, the game logic told, the
    // layout's windows registered.
    EXPECT_EQ(SoundIds(), (std::vector<std::string>{"packed", "patched"}));
    EXPECT_GE(dataUpdates, 1);
    EXPECT_TRUE(QuorWin::QRWWindowManager::Instance()->HasModel(std::string("shop")));

    // The next start reads the index and serves the installed files before the packed ones.
    const int fileRequests = FileRequests();
    // The window manager is replaced between the two starts, so the layouts registered by the
    // first are not carried over. The new one gets its layout size before the start uses it.
    Stop();
    QuorWin::QRWWindowManager::Release();
    QuorWin::QRWWindowManager::Instantiate()->SetLayoutSize({1920, 1080});
    // Events and results pile up across starts. Both are emptied here so that the counts at the
    // end belong to the second start alone.
    TrackingManager::Instance()->Clear();
    finished.clear();
    WriteConfig(Config);
    Start();
    // Checked before RunStart: the installed files must already be mapped at this point, without
    // waiting for the queue or for a patch run.
    EXPECT_EQ(manager->GetPathInfo("Data/Sounds.protoqrd")->Origin(), AssetOrigin::PersistentDataPath);
    EXPECT_EQ(manager->GetPathInfo("UI/Main.protoqrw")->Origin(), AssetOrigin::PersistentDataPath);
    Watch();
    ASSERT_TRUE(RunStart());
    EXPECT_EQ(SoundIds(), (std::vector<std::string>{"packed", "patched"}));
    // The same number as before the stop means that the second start requested no file again. The
    // two ids above therefore come from the copy on disk.
    EXPECT_EQ(FileRequests(), fileRequests);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(finished[0].Success);
    // Nothing to patch this time: only the start's own events.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Framework Initialized", "Loading End"}));
}

// Runs the binding step alone, without Start. The two faulty entries stand between two good ones
// for the same class, so "Data/Last.qrd" in the result proves that the loop goes on after a
// failure. Files of separate entries are appended in the order of the configuration, and
// "Data/Lost.qrd" must not appear.
TEST_F(StartupTest, BindingsOfUnknownClassesOrOfClassesWithoutAddDataFileAreLoggedAndSkipped) {
    SystemCore::config() = *ConfigurationFile::Parse(R"({"QrdBindings": [
        {"StorageClass": "Framework.Data.SoundDataManager", "Files": ["Data/Sounds.qrd", "Data/More.qrd"]},
        {"StorageClass": "Game.NoSuchManager", "Files": ["Data/Lost.qrd"]},
        {"StorageClass": "Framework.Data.SoundData", "Files": ["Data/Lost.qrd"]},
        {"StorageClass": "Framework.Data.SoundDataManager", "Files": ["Data/Last.qrd"]}]})");
    SystemCoreStartup::InitializeDataBindings();
    EXPECT_EQ(Data::GameDataManager<Data::SoundData>::FilesURI(),
              (std::vector<std::string>{"Data/Sounds.qrd", "Data/More.qrd", "Data/Last.qrd"}));
    EXPECT_EQ(LoggedWith("Could not load type: Game.NoSuchManager"), 1);
    // SoundData is a type that can be found but has no AddDataFile, so it passes the type lookup
    // and fails at the function lookup, with a message of its own.
    EXPECT_EQ(LoggedWith("Could not find function: Framework.Data.SoundData.AddDataFile"), 1);
}

// An entry component whose game sets a main scene and adds a task of its own.
class SceneMain : public MainBase {
public:
    // Set in the constructor, so the value is in place before any later step of the component can
    // read it.
    SceneMain() { mainScene = "Prison"; }

protected:
    // The end handler samples CanSaveLocally at the moment the game's own handlers run. The test
    // compares that sample with the value after the start, which shows that saving is released
    // only after them.
    void FillGameQueue(TaskQueue& queue) override {
        queue.Enqueue(std::make_shared<SimpleTask>("GameSystems", [] {}));
        queue.onQueueEnd().Add([this] { savingAllowedAtGameEnd = Save::SaveManager::Instance().CanSaveLocally(); });
    }

public:
    // Starts as true, the opposite of the expected value, so a handler that never ran makes the
    // test fail.
    bool savingAllowedAtGameEnd = true;
};

TEST_F(StartupTest, TheQueueLoadsTheMainSceneThenTheDataThenTheGameTasks) {
    main = Engine::GameObject::Create("Main")->AddComponent<SceneMain>();
    std::vector<std::string> tasks;
    // The queue exists as soon as the component is added but has not begun, so a handler attached
    // here misses no task. The empty list checked on the next line confirms it.
    main->InitializationQueue()->onTaskStart().Add([&](ITask& task) { tasks.push_back(task.Name().value_or("")); });
    EXPECT_TRUE(tasks.empty());  // the queue starts at the end of the frame
    ASSERT_TRUE(RunUntil([&] { return main->GameStarted(); }));
    // The scene comes first, the data before the saves and the game logic, and the task from
    // FillGameQueue last. A task added to the framework's queue has to be added to this list at
    // its place.
    EXPECT_EQ(tasks, (std::vector<std::string>{"LoadMainScene", "QRDs", "Saves", "GameLogics", "CoreEnd", "FrameworkEnd",
                                                 "GameSystems"}));
    // The saves were started, and local saving is allowed after the game's own end handlers.
    EXPECT_NE(Save::SaveManager::Instance().GetStorage(std::string(Save::SaveManager::ConfigStorageName)), nullptr);
    EXPECT_FALSE(static_cast<SceneMain*>(main)->savingAllowedAtGameEnd);
    EXPECT_TRUE(Save::SaveManager::Instance().CanSaveLocally());
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Prison");
    EXPECT_NE(Data::GameDataBroker::Instance()->GetManager<SoundDataManager>(), nullptr);
}

// An entry component that records its game hooks.
class HookedMain : public MainBase {
public:
    HookedMain() { disableUIRootCamera = true; }
    std::vector<std::string> journal;

protected:
    // Records whether "fromGame" is already among the user properties when the game's end handler
    // runs. The flag is printed as 0 or 1, and the test expects 0, as the tracking start comes
    // after the game's handlers.
    void FillGameQueue(TaskQueue& queue) override {
        queue.onQueueEnd().Add([this] {
            journal.push_back("game end handler, filler registered: " +
                              std::to_string(TrackingManager::Instance()->UserProperties().ContainsKey("fromGame")));
        });
    }
    // The frame number in the entry lets the test tell in which frame the key was handled, not
    // only how often.
    void BackButtonProcess() override { journal.push_back("back " + std::to_string(Engine::Time::frameCount())); }
    void FillTrackingProperties(TrackingManager::UserPropertyMap& properties) override { properties.Set("fromGame", "1"); }
};

TEST_F(StartupTest, TheQueueEndsWithTheGamesHandlersThenTheTrackingStartAndTheBackKeyReachesTheGame) {
    // A UI root with its camera, kept from an earlier start.
    Engine::GameObject* uiRoot = Engine::GameObject::Create("UI Root");
    // The camera has to hang under the root before the entry component is added. Adding the
    // component already picks the camera up and, with disableUIRootCamera set, switches it off, as
    // the checks right after it show.
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
    cameraObject->SetParent(uiRoot);
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    auto* hooked = Engine::GameObject::Create("Main")->AddComponent<HookedMain>();
    main = hooked;
    EXPECT_EQ(SystemCore::config().UICamera.Get(), camera);
    EXPECT_FALSE(camera->enabled());
    ASSERT_TRUE(RunUntil([&] { return main->GameStarted(); }));
    TrackingManager::Instance()->UpdateUserProperties();
    EXPECT_EQ(hooked->journal, std::vector<std::string>{"game end handler, filler registered: 0"});
    EXPECT_EQ(TrackingManager::Instance()->UserProperties().At("fromGame"), "1");

    // The back key: only in a frame in which it went down.
    hooked->journal.clear();
    // Three frames follow the key through its states: pressed (true, true, false), still held
    // (false, true, false) and released (false, false, true). Only the first may add an entry, so
    // the journal ends with one line although the key is held for two frames.
    Engine::Input::SetKey(Engine::KeyCode::Escape, true, true, false);
    Frame();
    // Read after the frame has run and before the next one, so it is the same number that
    // BackButtonProcess saw.
    const int pressed = Engine::Time::frameCount();
    Engine::Input::SetKey(Engine::KeyCode::Escape, false, true, false);
    Frame();
    Engine::Input::SetKey(Engine::KeyCode::Escape, false, false, true);
    Frame();
    EXPECT_EQ(hooked->journal, std::vector<std::string>{"back " + std::to_string(pressed)});

    // A destroyed entry leaves no filler behind.
    Stop();
    TrackingManager::Instance()->UpdateUserProperties();
    EXPECT_FALSE(TrackingManager::Instance()->UserProperties().ContainsKey("fromGame"));
}

// No configuration is written before this start. The files below are added after it, and each
// extension leads to its own type: .assets to an AssetsList, .csv to a plain string and .qrs to a
// script program.
TEST_F(StartupTest, AMissingConfigurationLeavesAnEmptyRecordAndTheProcessorsServeTheirExtensions) {
    Start();
    EXPECT_EQ(LoggedWith("Could not load streaming asset calderZedir.conf"), 1);
    EXPECT_FALSE(SystemCore::config().QrdBindings.has_value());
    EXPECT_EQ(SystemCore::config().SavePassPhraseComplements.size(), 1u);  // defaults kept
    Write(streaming, "Lists/packed.assets", std::string(R"({"Assets":{"UI/a.qrw":"ui/a.qrw"}})"));
    // Well-formed JSON, but an array where an object is expected. The asset must come back without
    // a value, not as an empty list.
    Write(streaming, "Lists/bad.assets", std::string("[1,2]"));
    Write(streaming, "Texts/names.csv", std::string("a;b"));
    auto* list = manager->GetAsset<AssetsList>("Lists/packed.assets");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Assets.at("UI/a.qrw"), "ui/a.qrw");
    EXPECT_FALSE(manager->TryGetAsset("Lists/bad.assets").HasValue());
    auto* text = manager->GetAsset<std::string>("Texts/names.csv");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(*text, "a;b");
    Write(streaming, "Scripts/sum.qrs", std::string("int Sum(int a, int b) { return a + b; }"));
    auto* script = manager->GetAsset<QuorScript::QuorScriptProgram>("Scripts/sum.qrs");
    ASSERT_NE(script, nullptr);
    const Any args[] = {Any(2), Any(3)};
    EXPECT_EQ(script->Exec<int>("Sum", args), 5);
    // An exact count: registering or removing a processor means changing this number too.
    EXPECT_EQ(MainBase::Processors().size(), 9u);
}

TEST_F(StartupTest, AnIdOfThePackedTableThatIsAlsoIndexedIsServedFromTheDownload) {
    // Chosen before the start, and matched by the "Android" folder in the path of the packed index
    // below.
    UsePlatform(Engine::RuntimePlatform::Android);
    Start();
    auto* config = Engine::AssetObject::Create<Patch::AssetBundleConfig>();
    Patch::AssetBundleDescription packed;
    packed.name = "packed";
    packed.usage = Patch::AssetBundleUsage::IncludeInBuild;
    config->bundleDescriptions = {packed};
    Engine::Resources::Register("AssetBundleConfig", config);
    Patch::AssetBundleConfig::Reset();
    Write(streaming, "AssetBundles/Android/index.assets.json",
          std::string(R"({"Assets":{"UI/a.qrw":"AssetBundles/Android/ui/a.qrw","UI/b.qrw":"AssetBundles/Android/ui/b.qrw"}})"));
    Patch::AssetsIndexTable index;
    // Only "UI/a.qrw" stands in both tables. It must move to the download at "patch/ui/a.qrw",
    // while "UI/b.qrw" and the bundle "packed" keep pointing into the build.
    index.Assets["UI/a.qrw"] = "patch/ui/a.qrw";
    SystemCoreStartup::UpdateAssetManagerPaths(index);
    EXPECT_EQ(manager->GetMappingPath("UI/a.qrw")->Origin(), AssetOrigin::PersistentDataPath);
    EXPECT_EQ(manager->GetMappingPath("UI/b.qrw")->Origin(), AssetOrigin::StreamingAssets);
    EXPECT_EQ(manager->GetMappingPath("packed")->Origin(), AssetOrigin::StreamingAssets);
}

// The bucket root also serves the online configuration tree.
class OnlineTreeTest : public StartupTest {
protected:
    void ExtraRoutes() override {
        http.server.Get("/bucket/config.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"system":{"onlineConfigUpdateDelay":60}})", "application/json");
        });
    }
};

// The first start finds no local copy and has to wait for the download. The second is checked
// directly after Start, without running frames in between, so the tree must be available at once
// from the cached file.
TEST_F(OnlineTreeTest, TheTreeIsDownloadedCachedAndReadAtTheNextStart) {
    Start();
    EXPECT_GE(LoggedWith("Could not file local copy of config.json"), 1);
    ASSERT_TRUE(RunUntil([&] { return (SystemCoreStartup::onlineConfig != nullptr); }));
    EXPECT_FLOAT_EQ(SystemCoreStartup::Instance()->onlineConfigUpdateDelaySec(), 60);
    EXPECT_TRUE(std::filesystem::exists(persistent + "/patch/config.json"));
    Stop();
    Start();
    EXPECT_TRUE((SystemCoreStartup::onlineConfig != nullptr));
    EXPECT_FLOAT_EQ(SystemCoreStartup::Instance()->onlineConfigUpdateDelaySec(), 60);
}

}  // namespace
