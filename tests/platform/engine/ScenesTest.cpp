// Several loaded scenes: the build list, additive loads and unloads carried out by the next
// frame, the routines that wait for them, the two scene events, and which scene an object
// belongs to.

#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace EngineTests {
namespace {

// Fixture with a three-entry build list, so index 0 is Boot, 1 is Init and 2 is Level_Yard in the
// tests below. Scene events are noted in the same trace as the probes' callbacks, which lets one
// list prove the order between them.
class Scenes : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::AddToBuild("Boot", [] { GameObject::Create("managers"); });
        // The builder runs when Init is loaded, not here, so entry stays null until that load is
        // carried out.
        SceneManager::AddToBuild("Init", [this] { entry = Make("entry"); });
        // The wall hangs under the yard, so the level has one root although it makes two objects.
        SceneManager::AddToBuild("Level_Yard", [] {
            GameObject* yard = GameObject::Create("yard");
            GameObject::Create("wall")->SetParent(yard);
        });
        // A note reads name#index, with -1 for a scene outside the build list.
        SceneManager::AddSceneLoaded([this](const Engine::Scene& s) { Note("loaded " + s.name() + "#" + std::to_string(s.buildIndex())); });
        SceneManager::AddSceneUnloaded(
            [this](const Engine::Scene& s) { Note("unloaded " + s.name() + "#" + std::to_string(s.buildIndex())); });
    }

    static std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) names.push_back(SceneManager::GetSceneAt(i).name());
        return names;
    }
    static std::vector<std::string> RootNames(const Engine::Scene& scene) {
        std::vector<std::string> names;
        for (GameObject* o : scene.GetRootGameObjects()) names.push_back(o->name());
        return names;
    }

    Probe* entry = nullptr;
};

TEST_F(Scenes, LoadSceneReplacesEveryLoadedSceneAndBuildsTheNewOne) {
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), -1);
    SceneManager::LoadScene(0);
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"Boot"});
    EXPECT_EQ(RootNames(SceneManager::GetActiveScene()), std::vector<std::string>{"managers"});
    SceneManager::LoadScene("Level_Yard");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
    SceneManager::LoadScene("Nowhere");  // outside the build list: an empty scene
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), -1);
    EXPECT_TRUE(SceneManager::GetActiveScene().GetRootGameObjects().empty());
    // The valid indexes are 0 to 2. Unlike an unknown name, an unknown index replaces nothing and
    // raises no event.
    SceneManager::LoadScene(7);  // logged, nothing changes
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Nowhere");
    // The old scene is reported unloaded before the new one is reported loaded. No Step has run,
    // so the notes carry frame 0.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"0.unloaded Main#-1", "0.loaded Boot#0", "0.unloaded Boot#0",
                                                 "0.loaded Level_Yard#2", "0.unloaded Level_Yard#2",
                                                 "0.loaded Nowhere#-1"}));
}

TEST_F(Scenes, AnAdditiveLoadIsCarriedOutByTheNextFrameBeforeTheRoutinesThatWaitForIt) {
    SceneManager::LoadScene(0);
    const Engine::Scene boot = SceneManager::GetActiveScene();
    Probe* host = Make("host");
    // Silences the host's update and gui notes. The entry probe keeps its own, to show that the
    // load comes before its first update.
    host->noteUpdates = false;
    const AsyncOperation init = SceneManager::LoadSceneAsync("Init");
    // The operation is a by-value parameter, so the coroutine frame holds its own copy while
    // suspended; a capture would depend on the lambda object staying alive.
    auto waiter = [](AsyncOperation op) -> Routine {
        co_await op;
        Note("init loaded");
        co_await SceneManager::LoadSceneAsync(2);
        Note("level loaded");
    };
    host->StartCoroutine(waiter(init));
    EXPECT_FALSE(init.isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // Drops the frame 0 notes, so the expected trace starts with the first Step.
    Trace().clear();

    Step();
    EXPECT_TRUE(init.isDone());
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Boot", "Init"}));
    EXPECT_EQ(SceneManager::GetActiveScene(), boot);  // an additive load leaves the active scene
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->gameObject()->scene(), SceneManager::GetSceneByName("Init"));
    EXPECT_EQ(RootNames(boot), (std::vector<std::string>{"managers", "host"}));
    // The routine asked for the level during frame 1, after that frame's loads were done, so this
    // load falls to frame 2.
    Step();
    EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Boot", "Init", "Level_Yard"}));
    EXPECT_EQ(RootNames(SceneManager::GetSceneByBuildIndex(2)), std::vector<std::string>{"yard"});
    EXPECT_EQ(Trace(), (std::vector<std::string>{"1.loaded Init#1", "1.entry.update", "1.init loaded", "1.entry.gui",
                                                 "2.loaded Level_Yard#2", "2.entry.update", "2.level loaded",
                                                 "2.entry.gui"}));
    EXPECT_TRUE(SceneManager::LoadSceneAsync(9).isDone());  // outside the build list: logged, done
}

TEST_F(Scenes, AnUnloadDestroysTheScenesRootsAndTellsItsBuildIndex) {
    SceneManager::LoadScene(0);
    SceneManager::LoadSceneAsync(1);
    SceneManager::LoadSceneAsync(2);
    Step();
    ASSERT_NE(entry, nullptr);
    Object::DontDestroyOnLoad(entry);  // survives: belongs to no scene
    GameObject* wall = GameObject::Find("wall");
    ASSERT_NE(wall, nullptr);
    wall->SetParent(nullptr);  // a root of the level still
    EXPECT_EQ(wall->scene(), SceneManager::GetSceneByBuildIndex(2));
    Probe* guard = SceneManager::GetSceneByBuildIndex(2).GetRootGameObjects()[0]->AddComponent<Probe>("guard");
    guard->noteUpdates = entry->noteUpdates = false;
    // The raw wall pointer must not be followed once its scene is gone; the handle can still be
    // asked whether the object lives.
    Handle<GameObject> wallHandle(wall);
    const Engine::Scene init = SceneManager::GetSceneByName("Init");
    Trace().clear();

    const AsyncOperation level = SceneManager::UnloadSceneAsync(2);
    SceneManager::UnloadSceneAsync(init);
    // Both unloads are only requested so far, so the count stays at three until the next Step.
    EXPECT_EQ(SceneManager::sceneCount(), 3);
    Step();
    EXPECT_TRUE(level.isDone());
    EXPECT_FALSE(wallHandle.IsAlive());
    EXPECT_FALSE(init.isLoaded());
    EXPECT_EQ(init.name(), "Init");  // a scene value keeps its name and index
    EXPECT_EQ(entry->gameObject()->scene(), Engine::Scene());
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"Boot"});
    // Unloads run in the order requested, and a scene's objects are destroyed before its event is
    // raised. Init shows no destroy note because entry, its only object, was taken out of it
    // above.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"2.guard.disable", "2.guard.destroy", "2.unloaded Level_Yard#2",
                                                 "2.unloaded Init#1"}));
    EXPECT_TRUE(SceneManager::UnloadSceneAsync(0).isDone());  // the only scene stays
    EXPECT_TRUE(SceneManager::UnloadSceneAsync(init).isDone());
    // A further frame shows that neither of the two requests above was left waiting.
    Step();
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"Boot"});
}

TEST_F(Scenes, UnloadingTheActiveSceneMakesTheFirstSceneLeftActive) {
    // The level is loaded first and Boot is added to it, so the level is active and its unload has
    // to hand that role to Boot.
    SceneManager::LoadScene(2);
    SceneManager::LoadSceneAsync(0);
    Step();
    GameObject* loose = GameObject::Create("loose");  // made outside a builder: the active scene
    EXPECT_EQ(loose->scene().name(), "Level_Yard");
    SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene());
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Boot");
    EXPECT_TRUE(SceneManager::SetActiveScene(SceneManager::GetActiveScene()));
    EXPECT_FALSE(SceneManager::SetActiveScene(Engine::Scene()));
    // Reset puts back the single Main scene and empties the build list, hence 0 entries instead of
    // 3.
    Runtime::Reset();
    EXPECT_EQ(LoadedNames(), std::vector<std::string>{"Main"});
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 0);
}

}  // namespace
}  // namespace EngineTests
