// The game's whole start on the manual clock: the loading screen, "Init" loaded once for two
// waiting scenes, the framework's queue with the game's task last, START and the level; the
// time-out of the window files; the A/B tests before the tracking start.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ITask.h"
#include "core/TaskQueue.h"
#include "framework/app/SystemCore.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "game/flow/MainConfigGame.h"
#include "game/flow/hud/PredictionCullingManager.h"
#include "game/progression/UserData.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "tests/game/flow/GameFlowFixture.h"

namespace GameFlowTests {
namespace {

using Game::GAMESTATES;
using Game::GAMESTATES_INFO;
using Game::GameManager;
using Game::Main;

// A behaviour that waits for the framework as a second scene would, noting the frame it
// ends in.
class Waiter : public Engine::Behaviour {
public:
    int endedInFrame = -1;
    Engine::Routine Wait() {
        co_await Main::EnsureFrameworkIsLoaded(true);
        endedInFrame = Engine::Time::frameCount();
    }
};

class GameStartTest : public GameFlowTest {};

TEST_F(GameStartTest, TheWholeStartFromTheLoadingScreenToTheLevel) {
    std::vector<std::string> states;
    int frameOfStart = -1;
    auto handler = GameManager::onGameStateChanged().Add([&](GAMESTATES s, GAMESTATES_INFO) {
        states.push_back(Game::ToString(s));
        if (s == GAMESTATES::START) frameOfStart = Engine::Time::frameCount();
    });
    // The handler reads this test's locals: it goes with the test however the test ends.
    struct Unsubscribe {
        GameManager::OnGameStateChangedHandler handler;
        ~Unsubscribe() { GameManager::onGameStateChanged().Remove(handler); }
    } unsubscribe{handler};
    StartGame();
    EXPECT_EQ(State(), GAMESTATES::LOADING_SCREEN);
    auto* waiter = Engine::GameObject::Create("OtherScene")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Wait());
    EXPECT_TRUE(Main::IsInitializing);

    Frame();  // "Init" is built: the entry object runs the framework's start-up sequence
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(Main::Instance, entry);
    EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::SleepTimeout::NeverSleep);
    // The main menu's file was loaded while the queue was built, before the queue started.
    EXPECT_TRUE(Framework::QuorWin::QRWWindowManager::Instance()->HasModel(std::string(Main::LoadingScreen)));
    EXPECT_EQ(Framework::SystemCore::config().SavePassPhraseComplements,
              std::vector<std::string>{Game::MainConfigGame::savePassPhraseComplement});

    ASSERT_TRUE(RunUntil([&] { return Main::IsInitialized; }));
    EXPECT_EQ(TestMain::tasks, (std::vector<std::string>{"QRDs", "Saves", "GameLogics", "CoreEnd", "FrameworkEnd", "GameSystems"}));
    EXPECT_EQ(TestMain::journal, (std::vector<std::string>{"load UI/MainMenu UI/PopUpChestOpening UI/TrophyRoad "
                                                           "UI/CharactersMenu UI/TransitionPanel UI/Widgets",
                                                           "login"}));
    EXPECT_TRUE(Framework::QuorWin::QRWWindowManager::Instance()->HasModel(std::string(Main::DebugScreen)));
    // Both waits end in the frame that saw the framework initialised; "Init" was loaded once.
    ASSERT_TRUE(RunUntil([&] { return waiter->endedInFrame >= 0; }));
    EXPECT_EQ(waiter->endedInFrame, frameOfStart);
    EXPECT_EQ(std::count(loads.begin(), loads.end(), "Init"), 1);
    EXPECT_EQ(State(), GAMESTATES::START);

    // The level, and "Init" gone (the entry object survives it).
    ASSERT_TRUE(RunUntil([&] { return Engine::SceneManager::GetSceneByBuildIndex(Game::GameScenes::Level).isLoaded(); }));
    // The match's prediction culling sits in the level.
    Engine::GameObject* level = Engine::GameObject::Find("Level");
    ASSERT_NE(level, nullptr);
    EXPECT_NE(level->GetComponent<Game::PredictionCullingManager>(), nullptr);
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName(Main::InitSceneName).isLoaded());
    EXPECT_EQ(Main::Instance, entry);
    ASSERT_TRUE(RunUntil([&] { return main->GameStarted(); }));

    // The level manager's part: the menu.
    GameManager::SetGameState(GAMESTATES::MENU, GAMESTATES_INFO::NONE);
    EXPECT_EQ(states, (std::vector<std::string>{"LOADING_SCREEN", "START", "MENU"}));
    // Play time counts while the profile exists.
    ASSERT_NE(Game::UserData::Instance(), nullptr);
    const float before = Game::UserData::PlayTime();
    Frame();
    EXPECT_FLOAT_EQ(Game::UserData::PlayTime() - before, Engine::Time::deltaTime());
}

TEST_F(GameStartTest, EnsureFrameworkIsLoadedEndsAtOnceOnceTheFrameworkRuns) {
    Main::IsInitialized = true;
    auto* waiter = Engine::GameObject::Create("Late")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Wait());
    EXPECT_EQ(waiter->endedInFrame, Engine::Time::frameCount());
    Frame();
    EXPECT_TRUE(loads.empty());
    Main::IsInitialized = false;
}

// Where the first scene is: a level is not loaded again, and test scenes load none.
struct ActiveSceneCase {
    const char* scene;
    bool levelLoaded;
};

class ActiveSceneTest : public GameFlowTest, public ::testing::WithParamInterface<ActiveSceneCase> {};

TEST_P(ActiveSceneTest, TheLevelIsLoadedUnlessTheActiveSceneSaysOtherwise) {
    Engine::SceneManager::LoadScene(GetParam().scene);
    Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    ASSERT_TRUE(RunUntil([&] { return State() == GAMESTATES::START; }));
    Frames(2);
    EXPECT_EQ(Engine::SceneManager::GetSceneByBuildIndex(Game::GameScenes::Level).isLoaded(), GetParam().levelLoaded);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ActiveSceneTest,
                         ::testing::Values(ActiveSceneCase{"Prison", true}, ActiveSceneCase{"Level_Yard", false},
                                           ActiveSceneCase{"MyLevel2", false}, ActiveSceneCase{"Gym", false},
                                           ActiveSceneCase{"_test", false}, ActiveSceneCase{"Gym2", true}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(GameStartTest, WindowFilesThatNeverReportBackAreGivenUpAfterTheTimeOut) {
    TestMain::holdWindowFiles = true;
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return !TestMain::journal.empty(); }));  // "GameSystems" asked for the files
    const float asked = Engine::Time::realtimeSinceStartup();
    Frames(4);
    EXPECT_FALSE(Main::IsInitialized);
    ASSERT_TRUE(RunUntil([&] { return Main::IsInitialized; }));
    EXPECT_GE(Engine::Time::realtimeSinceStartup() - asked, Main::windowFilesTimeout);
    EXPECT_EQ(LoggedWith("The window files UI/MainMenu, UI/PopUpChestOpening, UI/TrophyRoad, UI/CharactersMenu, "
                         "UI/TransitionPanel, UI/Widgets did not load within 30 s"),
              1);
    EXPECT_EQ(TestMain::journal.back(), "login");  // the remaining steps ran
    ASSERT_TRUE(RunUntil([&] { return main->GameStarted(); }));
    EXPECT_EQ(State(), GAMESTATES::START);
}

// The loading screen is open while the queue runs and closed by "GameSystems", which opens
// the debug screen when asked.
struct ScreensCase {
    const char* name;
    bool loadingScreen;
    bool debugMenu;
};

class StartScreensTest : public GameFlowTest, public ::testing::WithParamInterface<ScreensCase> {};

TEST_P(StartScreensTest, TheLoadingScreenLastsTheQueueAndTheDebugScreenFollowsWhenAsked) {
    TestMain::loadingScreen = GetParam().loadingScreen;
    TestMain::debugMenu = GetParam().debugMenu;
    Framework::UI::UIManager* ui = Framework::UI::UIManager::Instance();
    StartGame();
    Frame();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(ui->IsOpened(Main::LoadingScreen), GetParam().loadingScreen);
    ASSERT_TRUE(RunUntil([&] { return Main::IsInitialized; }));
    EXPECT_FALSE(ui->IsOpened(Main::LoadingScreen));
    EXPECT_EQ(ui->IsOpened(Main::DebugScreen), GetParam().debugMenu);
    ui->CloseAll();
}

INSTANTIATE_TEST_SUITE_P(Settings, StartScreensTest,
                         ::testing::Values(ScreensCase{"NoScreen", false, false},
                                           ScreensCase{"LoadingScreen", true, false},
                                           ScreensCase{"LoadingAndDebugScreens", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameStartTest, TheABTestsAreAssignedBeforeTheTrackingStarts) {
    // The front hands events to the backend hook itself only while no analytics manager
    // stands behind it (one may be left by an earlier test of this program).
    Framework::TrackingManager::Receiver* const manager = Framework::TrackingManager::Manager;
    Framework::TrackingManager::Manager = nullptr;
    bool fillerAtAssignment = true;
    Framework::TrackingManager::BackendEvents = [&](const std::string& name, const Framework::TrackingManager::Properties&) {
        if (name == "abtestassigned")
            fillerAtAssignment = Framework::TrackingManager::Instance()->UserProperties().ContainsKey("totalFrags");
    };
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return main != nullptr && main->GameStarted(); }));
    Framework::TrackingManager::BackendEvents = nullptr;
    Framework::TrackingManager::Manager = manager;
    EXPECT_FALSE(fillerAtAssignment);
    Framework::TrackingManager::Instance()->UpdateUserProperties();
    EXPECT_TRUE(Framework::TrackingManager::Instance()->UserProperties().ContainsKey("totalFrags"));
}

}  // namespace
}  // namespace GameFlowTests
