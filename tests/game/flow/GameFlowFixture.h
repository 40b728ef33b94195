#pragma once
// The game's start on the manual clock: the framework's start-up fixture (a temporary
// persistent folder, the streaming folder with the game's window files, a local patch
// storage), the game's scenes in the build list, a timers asset and a test entry object
// that records its login, may hold back the window-file load and takes its scene settings
// from the test; the toolkit's element templates are registered as the program does.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ITask.h"
#include "core/TaskQueue.h"
#include "framework/app/LocalNotificationManager.h"
#include "platform/sdk/LocalNotificationPlugin.h"
#include "framework/app/TrackingManager.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameScenes.h"
#include "game/flow/GameWindowFiles.h"
#include "game/flow/Main.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/progression/ProgressionModule.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "tests/framework/app/startup/StartupFixture.h"
#include "tests/game/flow/GameRunState.h"

namespace GameFlowTests {

// The game's entry object with the login recorded, and the window-file load held back when
// asked (it then never reports back).
class TestMain : public Game::Main {
public:
    // The scene settings the next entry object is made with.
    static inline bool loadingScreen = false;
    static inline bool debugMenu = false;
    TestMain() {
        displayLoadingScreen = loadingScreen;
        openDebugMenu = debugMenu;
    }

    static inline std::vector<std::string> journal;
    static inline std::vector<std::string> tasks;
    static inline bool holdWindowFiles = false;

protected:
    void FillGameQueue(Framework::TaskQueue& queue) override {
        Main::FillGameQueue(queue);
        queue.onTaskStart().Add([](Framework::ITask& task) { tasks.push_back(task.Name().value_or("")); });
    }
    void LoadWindowFiles(std::vector<std::string> files, std::function<void()> onFinished) override {
        std::string joined;
        for (const std::string& file : files) joined += (joined.empty() ? "" : " ") + file;
        journal.push_back("load " + joined);
        if (!holdWindowFiles) Main::LoadWindowFiles(std::move(files), std::move(onFinished));
    }
    void StartLogin() override { journal.push_back("login"); }
};

class GameFlowTest : public StartupTests::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        ResetGameRunState();
        Game::RegisterProgressionModule();
        Framework::QuorWin::DefaultElementTemplates::Register();  // the program's packaged templates
        Framework::AppVersion::SetEnvironment("DEV");  // the first-time flow follows the switch
        for (const auto& file : Game::GameWindowFiles::Files()) {
            const auto bytes = Game::GameWindowFiles::Layout(file);
            ASSERT_TRUE(bytes.has_value());
            Write(streaming, file.path + Framework::UI::UIManager::UIExtension, *bytes);
        }
        timers = Engine::AssetObject::Create<Game::TimersDataAsset>();
        timers->firstGameDelay = 1.5f;
        timers->splashFadeInTime = 0.25f;
        Engine::Resources::Register(std::string(Game::TimersDataAsset::ResourcePrefix) + "Timers", timers);
        // The game's table, with the test's entry object in "Init".
        for (const Game::GameScene& scene : Game::GameScenes::Table())
            Engine::SceneManager::AddToBuild(scene.name, scene.name == std::string(Game::Main::InitSceneName)
                                                             ? std::function<void()>([this] { MakeEntry(); })
                                                             : scene.build);
        TestMain::journal.clear();
        TestMain::tasks.clear();
        TestMain::holdWindowFiles = false;
        TestMain::loadingScreen = TestMain::debugMenu = false;
        Framework::TrackingManager::Instance()->Clear();
        Framework::LocalNotificationManager::lastNotifExecutionFramePause = 0;
        Framework::LocalNotificationManager::lastNotifExecutionFrameUnpause = 0;
        Sdk::LocalNotificationPlugin::Reset();
        Engine::SceneManager::AddSceneLoaded([this](const Engine::Scene& s) { loads.push_back(s.name()); });
    }
    void TearDown() override {
        main = nullptr;
        Framework::LocalNotificationManager::Instance()->CancelAll();
        Framework::AppVersion::SetEnvironment(Framework::AppVersion::ProductionEnvironment);
        ResetGameRunState();
        StartupTest::TearDown();
    }

    virtual void MakeEntry() {
        entry = Engine::GameObject::Create("Main")->AddComponent<TestMain>();
        main = entry;
    }

    // Loads the first scene: the game flow starts.
    void StartGame() { Engine::SceneManager::LoadScene(Game::GameScenes::First); }

    static Game::GAMESTATES State() { return Game::GameManager::GameState(); }

    Game::TimersDataAsset* timers = nullptr;
    TestMain* entry = nullptr;
    std::vector<std::string> loads;
};

}  // namespace GameFlowTests
