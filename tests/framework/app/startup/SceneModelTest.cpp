// The scene lifecycle: a level scene's marked asset callbacks, the start after both reports in
// either order, re-entering, the active-scene component and asset lists.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/GameApplication.h"
#include "framework/app/startup/AssetLoadCallbackAttribute.h"
#include "framework/app/startup/AssetsList.h"
#include "framework/app/startup/AssetsListProcessor.h"
#include "framework/app/startup/LevelScene.h"
#include "framework/app/startup/SetSceneToActive.h"
#include "framework/app/startup/StartupModule.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Scene.h"
#include "platform/engine/UnhandledExceptions.h"
#include "tests/framework/assets/AssetsFixture.h"

using namespace Framework;
using namespace Framework::SceneManagement;
using Framework::AssetManagement::LoadAssetResult;
using Framework::AssetManagement::LoadPriority;

namespace SceneTests {

// Writes down its lifecycle; OnHigh and OnLow are the callbacks of two batches.
class JournalScene : public LevelScene {
public:
    std::vector<std::string> journal;
    // The entry keeps the number of ids in the result, so "high 2" also proves that both assets of
    // the batch came in a single call.
    void OnHigh(const LoadAssetResult& result) { journal.push_back("high " + std::to_string(result.AssetsId().size())); }
    void OnLow(const LoadAssetResult& result) { journal.push_back("low " + std::to_string(result.AssetsId().size())); }
    // An attribute marks the method named just before it, so the order of this chain pairs OnHigh
    // with the High batch and OnLow with the Low one.
    static void Reflect(TypeBuilder<JournalScene>& t) {
        t.Name("SceneTests", "JournalScene")
            .Base<LevelScene>()
            .Method("OnHigh", &JournalScene::OnHigh)
            .Attribute(AssetLoadCallbackAttribute::Make(LoadPriority::High))
            .Method("OnLow", &JournalScene::OnLow)
            .Attribute(AssetLoadCallbackAttribute::Make(LoadPriority::Low));
    }

protected:
    void OnInit() override { journal.push_back("init"); }
    void OnStart() override { journal.push_back("start"); }
    void OnEnter() override { journal.push_back("enter"); }
};

// A scene without marked methods.
class PlainScene : public JournalScene {
public:
    // The reflected base is LevelScene although the C++ base is JournalScene. This leaves the
    // marked OnHigh and OnLow out of the reflected chain, while the journal and the lifecycle
    // overrides are still inherited.
    static void Reflect(TypeBuilder<PlainScene>& t) { t.Name("SceneTests", "PlainScene").Base<LevelScene>(); }
};

// A marked method that takes no LoadAssetResult.
class BadScene : public LevelScene {
public:
    // The int parameter is the point: the method carries the attribute but cannot be turned into a
    // callback taking a LoadAssetResult.
    void OnCount(int count) { (void)count; }
    static void Reflect(TypeBuilder<BadScene>& t) {
        t.Name("SceneTests", "BadScene")
            .Base<LevelScene>()
            .Method("OnCount", &BadScene::OnCount)
            .Attribute(AssetLoadCallbackAttribute::Make(LoadPriority::Normal));
    }
};

class SceneModelTest : public AssetsTests::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        for (const char* id : {"Levels/walls.txt", "Levels/doors.txt", "Levels/guards.txt"}) Write(streaming, id, std::string("x"));
        // Loading and a slice of 8 differ from what Started() looks for, so a true result must
        // come from the scene and not from the initial state.
        GameApplication::Instance()->SetGameState(GameState::Loading);
        Engine::QualitySettings::SetAsyncUploadTimeSlice(8);
    }
    template <class T>
    T* AddScene() {
        // The result is dropped; the call is made for its effect on the type, before the component
        // of that type is created.
        TypeOf<T>();
        return Engine::GameObject::Create("Scene")->AddComponent<T>();
    }
    // Three assets give two batches, because assets of equal priority share one: High holds walls
    // and doors, Low holds guards. Hence the "high 2" and "low 1" expected later.
    JournalScene* TwoBatchScene() {
        auto* scene = AddScene<JournalScene>();
        scene->Storage().AddAsset("Levels/walls.txt", LoadPriority::High);
        scene->Storage().AddAsset("Levels/doors.txt", LoadPriority::High);
        scene->Storage().AddAsset("Levels/guards.txt", LoadPriority::Low);
        return scene;
    }
    static bool Started() {
        return GameApplication::Instance()->gameState() == GameState::Playing &&
               Engine::Application::backgroundLoadingPriority() == Engine::ThreadPriority::Low &&
               Engine::QualitySettings::asyncUploadTimeSlice() == 2;
    }
};

TEST_F(SceneModelTest, TwoPrioritiesMakeTwoRequestsAndTheSceneStartsAfterBothReportsInEitherOrder) {
    for (const bool initializeFirst : {true, false}) {
        SCOPED_TRACE(initializeFirst ? "initialisation first" : "assets first");
        // The pass before this one left the state at Playing, which has to be undone before the
        // early checks for a scene that has not started.
        GameApplication::Instance()->SetGameState(GameState::Loading);
        JournalScene* scene = TwoBatchScene();
        ASSERT_EQ(scene->Storage().Batches().Count(), 2u);
        if (initializeFirst) {
            // This report comes before Initialize and must be remembered: alone it starts nothing,
            // and the start follows once the batches have loaded.
            scene->InitializeFinished();
            EXPECT_FALSE(Started());
            scene->Initialize(Any(7), nullptr);
            RunQueue();
        } else {
            scene->Initialize(Any(7), nullptr);
            RunQueue();
            // Both batches have reported here, yet "start" is absent, since the other report is
            // still to come.
            EXPECT_EQ(scene->journal, (std::vector<std::string>{"init", "high 2", "low 1"}));
            EXPECT_FALSE(Started());
            scene->InitializeFinished();
        }
        EXPECT_EQ(scene->journal, (std::vector<std::string>{"init", "high 2", "low 1", "start"}));
        EXPECT_TRUE(Started());
        EXPECT_EQ(scene->Data.As<int>(), 7);
        // Both settings are moved away from their started values. Otherwise the second pass could
        // satisfy Started() with what the first one left behind.
        Engine::QualitySettings::SetAsyncUploadTimeSlice(8);
        Engine::Application::SetBackgroundLoadingPriority(Engine::ThreadPriority::Normal);
    }
}

TEST_F(SceneModelTest, TheBatchesAreAskedForInTheOrderTheyWereMadeEachWithItsPriority) {
    auto* scene = AddScene<PlainScene>();
    scene->Storage().AddAsset("Levels/guards.txt", LoadPriority::Low);
    scene->Storage().AddAsset("Levels/walls.txt", LoadPriority::VeryHigh);
    // The second Low asset joins the batch made first and does not move it. The order stays Low,
    // VeryHigh, which shows as "1 2" (priority value 1, two assets) and then "4 1".
    scene->Storage().AddAsset("Levels/doors.txt", LoadPriority::Low);
    for (const auto& [priority, batch] : scene->Storage().Batches()) {
        EXPECT_EQ(batch.Priority, priority);
        // PlainScene has no marked methods, so the callbacks are set by hand. The batch of the
        // loop is const, hence the second lookup by priority, and the priority is captured by
        // value because the callback runs after the loop has ended.
        scene->Storage().Batch(priority).Callback = [scene, priority](const LoadAssetResult& result) {
            scene->journal.push_back(std::to_string(static_cast<int>(priority)) + " " + std::to_string(result.AssetsId().size()));
        };
    }
    scene->Initialize({}, nullptr);
    RunQueue();
    EXPECT_EQ(scene->journal, (std::vector<std::string>{"init", "1 2", "4 1"}));
    EXPECT_FALSE(scene->waitDataLoaded());
}

TEST_F(SceneModelTest, ASceneWithoutBatchesStartsOnItsOwnInitialisation) {
    auto* scene = AddScene<PlainScene>();
    EXPECT_TRUE(scene->Storage().Batches().Empty());
    scene->Initialize({}, nullptr);
    // No queue run is needed: with no batch to load, Initialize leaves nothing to wait for, but it
    // does not start the scene by itself.
    EXPECT_FALSE(scene->waitDataLoaded());
    EXPECT_FALSE(Started());
    scene->InitializeFinished();
    EXPECT_EQ(scene->journal, (std::vector<std::string>{"init", "start"}));
    EXPECT_TRUE(Started());
}

TEST_F(SceneModelTest, EnteringSetsTheStateAndCallsTheReadyCallbackOnlyWhenGiven) {
    auto* scene = AddScene<PlainScene>();
    // Entering works on a scene that was never initialised and writes neither "init" nor "start".
    // The null callback must simply be passed over.
    scene->Enter(Any(3), nullptr);
    EXPECT_EQ(scene->journal, std::vector<std::string>{"enter"});
    EXPECT_EQ(GameApplication::Instance()->gameState(), GameState::Playing);
    EXPECT_EQ(Engine::QualitySettings::asyncUploadTimeSlice(), 2);
    EXPECT_EQ(scene->Data.As<int>(), 3);
    int ready = 0;
    scene->Enter(Any(4), [&] { ++ready; });
    // No frame passes in between, so the callback ran before Enter returned.
    EXPECT_EQ(ready, 1);
}

TEST_F(SceneModelTest, TheDelayedCallbackCallsTheReadyCallbackOnceAtTheEndOfTheFrame) {
    auto* scene = AddScene<PlainScene>();
    int ready = 0;
    scene->Initialize({}, [&] { ++ready; });
    scene->StartCoroutine(scene->DelayedCallback());
    EXPECT_EQ(ready, 0);
    Frame();
    EXPECT_EQ(ready, 1);
    // A second coroutine must find the callback already used up, so the count stays at 1 after
    // another frame.
    scene->StartCoroutine(scene->DelayedCallback());
    Frame();
    EXPECT_EQ(ready, 1);
}

TEST_F(SceneModelTest, AMarkedMethodThatTakesNoResultIsAProgrammingError) {
    std::vector<std::string> errors;
    // The handler has to be in place before the scene is added, because the error is raised during
    // that call. Rethrowing is the way to get the message out of an exception_ptr.
    Engine::UnhandledExceptions::Add([&](const Engine::Object*, const std::exception_ptr& e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& caught) {
            errors.push_back(caught.what());
        }
    });
    AddScene<BadScene>();
    EXPECT_EQ(errors, std::vector<std::string>{"Failed to cast OnCount to Action<LoadAssetResult>"});
}

TEST_F(SceneModelTest, TheActiveSceneComponentActivatesItsOwnScene) {
    const Engine::Scene first = Engine::SceneManager::GetActiveScene();
    Engine::SceneManager::AddToBuild("Yard", [] { Engine::GameObject::Create("Marker")->AddComponent<SetSceneToActive>(); });
    // An additive load keeps the first scene and does not by itself change the active one, so the
    // switch to Yard is the work of the component on Marker.
    Engine::SceneManager::LoadSceneAsync("Yard", Engine::LoadSceneMode::Additive);
    Frames(2);
    EXPECT_FALSE(Engine::SceneManager::GetActiveScene() == first);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Yard");
}

TEST_F(SceneModelTest, AnAssetListWithAnEmptyAssetsObjectGivesAnEmptyMap) {
    RegisterStartupModule();
    AssetManagement::AssetManager::Processors processors = AssetsTests::DefaultProcessors();
    // The list processor is added to the default ones before the manager is built from them.
    processors.push_back(std::make_shared<AssetsListProcessor>());
    manager = AssetManagement::AssetManager::Instantiate(processors);
    Write(streaming, "Lists/none.assets", std::string(R"({"Assets":{}})"));
    auto* list = manager->GetAsset<AssetsList>("Lists/none.assets");
    // A null list ends the test here, since the next line dereferences it.
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->Assets.empty());
}

}  // namespace SceneTests
