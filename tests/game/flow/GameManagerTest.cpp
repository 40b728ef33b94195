// The game-state machine without the framework's start: transitions, entry actions, the
// menu's scheduling, the match record, the level reload, the splash, the phases and nicknames.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Log.h"
#include "framework/app/AppVersion.h"
#include "framework/app/TrackingManager.h"
#include "framework/diagnostics/profiling/FramerateMonitor.h"
#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameScenes.h"
#include "game/flow/Main.h"
#include "game/flow/SplashScreen.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/common/ExitPanel.h"
#include "game/common/Options.h"
#include "game/progression/UserData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "tests/core/UpdateLoopFixture.h"
#include "tests/game/flow/GameRunState.h"

namespace GameFlowTests {
namespace {

using Game::GAMEPLAY_STATES;
using Game::GAMESTATES;
using Game::GAMESTATES_INFO;
using Game::GameManager;

// The level's exit panel, noting the game state each call sees.
class RecordingPanel : public Game::IExitPanel {
public:
    // Entries read "<move> in <state>", for example "show in START", in call order; the overrides
    // that do not call Note leave no trace here.
    std::vector<std::string> calls;
    void Show() override { Note("show"); }
    void MoveToTutorialHeight() override { Note("tutorial height"); }
    void MoveToMatchHeight() override { Note("match height"); }
    void StartEndAnimation() override {}
    Engine::Transform* ExitPlace() override { return nullptr; }
    std::string CurrentRoomName() const override { return {}; }

private:
    // The state is read while the manager is still inside its call, so an entry tells whether an
    // action ran before or after the new state was stored.
    void Note(const std::string& what) { calls.push_back(what + " in " + Game::ToString(GameManager::GameState())); }
};

// A game manager in a test scene ("Gym": no level is loaded) of a framework already running.
class GameManagerTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    // The order matters: the timers, the initialised mark, the panel and the scene must be in
    // place before the manager is added, because adding it runs the start-up through to START
    // without a frame.
    void SetUp() override {
        UpdateLoopTest::SetUp();
        Framework::AppVersion::SetEnvironment("DEV");
        *Game::Options::Instance() = Game::Options();
        timers = Engine::AssetObject::Create<Game::TimersDataAsset>();
        // These two values add up to 1.75 s, the delay the scheduled menu cases below expect;
        // changing either means changing those cases.
        timers->firstGameDelay = 1.5f;
        timers->splashFadeInTime = 0.25f;
        Engine::Resources::Register(std::string(Game::TimersDataAsset::ResourcePrefix) + "Timers", timers);
        // With the framework marked as running, the manager's wait for it ends at once and no
        // entry object is needed.
        Game::Main::IsInitialized = true;
        // The lambda hands out the address of a fixture member, so the registration must be reset
        // before the fixture goes.
        Game::IExitPanel::current.Register([this] { return &panel; });
        Framework::TrackingManager::Instance()->Clear();
        Engine::SceneManager::LoadScene("Gym");
        manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // Notes both the state passed to the handler and the one the manager reports at that
        // moment, so a test can see that the event comes after the change. The handle is kept for
        // the removal in TearDown.
        heard = GameManager::onGameStateChanged().Add([this](GAMESTATES state, GAMESTATES_INFO info) {
            journal.push_back("event " + Game::ToString(state) + " " + Game::ToString(info) + " in " +
                              Game::ToString(GameManager::GameState()));
        });
    }
    // The event and the panel registration are static and would outlive this fixture; both are
    // undone first, while the journal and panel they refer to still exist.
    void TearDown() override {
        GameManager::onGameStateChanged().Remove(heard);
        Game::IExitPanel::current.Reset();
        GameFlowTests::ResetGameRunState();
        *Game::Options::Instance() = Game::Options();
        Framework::AppVersion::SetEnvironment(Framework::AppVersion::ProductionEnvironment);
        Framework::TrackingManager::Instance()->Clear();
        UpdateLoopTest::TearDown();
    }
    // Frames of `seconds` until the state is reached; the time it took, or -1.
    float SecondsUntil(GAMESTATES state, float seconds = 0.01f, int frames = 400) {
        // By default this waits at most 400 frames of 0.01 s, about 4 s, well beyond the longest
        // expected delay of 1.75 s. A state already in force gives 0, which is why failure needs
        // the separate value -1.
        const float start = Engine::Time::time();
        for (int i = 0; i < frames && GameManager::GameState() != state; ++i) {
            // The clock moves before the frame runs, so the frame already sees the new time and
            // the measured span includes it.
            clock->Advance(seconds);
            Engine::Runtime::RunFrame();
        }
        return GameManager::GameState() == state ? Engine::Time::time() - start : -1;
    }

    Game::TimersDataAsset* timers = nullptr;
    GameManager* manager = nullptr;
    RecordingPanel panel;
    std::vector<std::string> journal;
    GameManager::OnGameStateChangedHandler heard;
};

// VICTORY is passed with the unchanged state on purpose: the info kept for logging must stay NONE,
// which shows that the call returns before it stores, logs or raises.
TEST_F(GameManagerTest, TheCurrentStateAgainDoesNothingAndEntryActionsSeeThePreviousState) {
    EXPECT_EQ(GameManager::GameState(), GAMESTATES::START);  // the start-up ran to its end at once
    journal.clear();
    // The start-up has already logged changes of its own, so the count is compared with this
    // baseline and not with zero.
    const int logged = LoggedWith("Game State changed");
    GameManager::SetGameState(GAMESTATES::START, GAMESTATES_INFO::VICTORY);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(GameManager::lastGameStateInfoForLogging, GAMESTATES_INFO::NONE);
    EXPECT_EQ(LoggedWith("Game State changed"), logged);

    GameManager::SetGameState(GAMESTATES::INTRO, GAMESTATES_INFO::NONE);
    GameManager::SetGameState(GAMESTATES::GAMEPLAY, GAMESTATES_INFO::NONE);
    // Entering INTRO moves the panel while the state still reads START, and entering GAMEPLAY
    // while it reads INTRO: entry actions run before the new state is stored, the event after it.
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"tutorial height in START", "match height in INTRO"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"event INTRO NONE in INTRO", "event GAMEPLAY NONE in GAMEPLAY"}));
    // Entering GAMEPLAY also sets the phase, without a separate SetGameplayState call.
    EXPECT_EQ(GameManager::GameplayState(), GAMEPLAY_STATES::COLLECT);
    EXPECT_EQ(LoggedWith("Game State changed to GAMEPLAY"), 1);
}

// Unlike SetGameState, the phase setter has no check for an equal value: COLLECT set twice is
// logged twice and reaches the handlers twice.
TEST_F(GameManagerTest, SetGameplayStateRaisesOnEveryCallAndTheChopperShowsThePanel) {
    std::vector<std::string> phases;
    // The handler holds a reference to the local list, so it is removed before the test returns.
    auto h = GameManager::onGameplayStateChanged().Add([&](GAMEPLAY_STATES s) { phases.push_back(Game::ToString(s)); });
    GameManager::SetGameplayState(GAMEPLAY_STATES::COLLECT);
    GameManager::SetGameplayState(GAMEPLAY_STATES::COLLECT);
    GameManager::SetGameplayState(GAMEPLAY_STATES::CHOPPER_CALLED);
    GameManager::onGameplayStateChanged().Remove(h);
    EXPECT_EQ(phases, (std::vector<std::string>{"COLLECT", "COLLECT", "CHOPPER_CALLED"}));
    // One entry for three calls: the two COLLECT calls leave the panel alone, and the phase change
    // does not touch the game state, which is still START.
    EXPECT_EQ(panel.calls, std::vector<std::string>{"show in START"});
    EXPECT_EQ(LoggedWith("Gameplay State changed to COLLECT"), 2);
}

// A single journal entry means that the reset goes straight from START to GAME_OVER with no state
// in between.
TEST_F(GameManagerTest, TheFrameRateMonitorsResetAllEndsTheGameAsDied) {
    auto* monitor = Engine::GameObject::Create("Monitor")->AddComponent<Framework::Diagnostics::FramerateMonitor>();
    journal.clear();
    monitor->ResetAll();
    EXPECT_EQ(journal, std::vector<std::string>{"event GAME_OVER DIED in GAME_OVER"});
}

// The frames run the manager's update with no profile; the message would appear in the log if play
// time were counted regardless.
TEST_F(GameManagerTest, PlayTimeIsLeftAloneWithoutAProfile) {
    ASSERT_EQ(Game::UserData::Instance(), nullptr);
    Frames(3);
    EXPECT_EQ(LoggedWith("there is no profile yet"), 0);
}

// Entering the menu: what schedules matchmaking, and after how long.
struct MenuCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    bool forceFTUE;
    bool startGameImmediately;
    bool restartGame;
    // Expected seconds from entering the menu: 1.5 + 0.25 = 1.75 for the first game, or 0.02, two
    // of the helper's frames, for a restart.
    float delay;  // -1: nothing scheduled
};

class MenuTest : public GameManagerTest, public ::testing::WithParamInterface<MenuCase> {};

// The options and the restart flag must be set before the state changes, since entering the menu
// reads them within that call.
TEST_P(MenuTest, TheMenuSchedulesMatchmakingByItsRules) {
    const MenuCase c = GetParam();
    Game::Options::Instance()->forceFTUE = c.forceFTUE;
    Game::Options::Instance()->startGameImmediately = c.startGameImmediately;
    manager->restartGame = c.restartGame;
    GameManager::SetGameState(GAMESTATES::MENU, GAMESTATES_INFO::NONE);
    // If the flag stayed set, the next visit to the menu would start another match unasked.
    EXPECT_FALSE(manager->restartGame);  // cleared at once
    // The wait is measured in steps of 0.01 s, so the check below allows one frame plus rounding:
    // an expected 1.75 passes from 1.7399 to 1.7601.
    const float took = SecondsUntil(GAMESTATES::MATCHMAKING);
    if (c.delay < 0)
        EXPECT_EQ(took, -1);
    else
        EXPECT_NEAR(took, c.delay, 0.0101f);
}

// The last case sets all three switches and still expects 0.02: a restart takes precedence over
// the longer first-game delay.
INSTANTIATE_TEST_SUITE_P(Rules, MenuTest,
                         ::testing::Values(MenuCase{"NothingScheduled", false, false, false, -1},
                                           MenuCase{"ForcedTutorial", true, false, false, 1.75f},
                                           MenuCase{"StartImmediately", false, true, false, 1.75f},
                                           MenuCase{"Restart", false, false, true, 0.02f},
                                           MenuCase{"RestartWithTheOthers", true, true, true, 0.02f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, EachMatchmakingStartsAFreshRecordAndReportsTheQuality) {
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);  // no device tier: the level in force
    auto* quality = Engine::GameObject::Create("Quality")->AddComponent<Framework::Diagnostics::QualitySettingsManager>();
    // Leftovers of an earlier match, one number and one dictionary, which entering MATCHMAKING has
    // to wipe.
    Game::UserData::EOGinfo.totalFrags = 4;
    Game::UserData::EOGinfo.bestWeaponDict["Revolver"] = 1.6f;
    // This local is the timers asset; it hides the fixture's manual clock of the same name for the
    // rest of the test.
    Game::TimersDataAsset* clock = Game::TimersDataAsset::Instance();
    ASSERT_NE(clock, nullptr);
    clock->currentGameTimer = 0;  // the last match ran out
    GameManager::SetGameState(GAMESTATES::MATCHMAKING, GAMESTATES_INFO::NONE);
    EXPECT_EQ(clock->currentGameTimer, clock->gameDuration);
    EXPECT_EQ(Game::UserData::EOGinfo.totalFrags, 0);
    EXPECT_TRUE(Game::UserData::EOGinfo.bestWeaponDict.empty());
    // A second round with another dictionary shows that the record is renewed at each entry and
    // not just the first time.
    Game::UserData::EOGinfo.bestWeaponKilledDict["Shotgun"] = 0.8f;
    // The detour through the menu is needed because setting MATCHMAKING while it is in force would
    // do nothing.
    GameManager::SetGameState(GAMESTATES::MENU, GAMESTATES_INFO::NONE);
    GameManager::SetGameState(GAMESTATES::MATCHMAKING, GAMESTATES_INFO::NONE);
    EXPECT_TRUE(Game::UserData::EOGinfo.bestWeaponKilledDict.empty());
    // SetUp emptied the event list, so the two entries into MATCHMAKING account for both events.
    const auto& events = Framework::TrackingManager::Instance()->Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Name, "MatchmakingStarted");
    EXPECT_EQ(events[1].Properties.at("Quality"), quality->currentQualityName);
    // Without this check the comparison above would also pass with two empty names.
    EXPECT_FALSE(quality->currentQualityName.empty());
}

// The game's scenes with an empty "Init", over a framework already running.
class GameScenesTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        Game::Main::IsInitialized = true;
        // Scenes are added in the table's order, as the tests look the level up by its build
        // index. "Init" gets an empty builder, so loading it makes no entry object.
        for (const Game::GameScene& scene : Game::GameScenes::Table())
            Engine::SceneManager::AddToBuild(scene.name, scene.name == std::string(Game::Main::InitSceneName)
                                                             ? std::function<void()>([] {})
                                                             : scene.build);
        timers = Engine::AssetObject::Create<Game::TimersDataAsset>();
        Engine::Resources::Register(std::string(Game::TimersDataAsset::ResourcePrefix) + "Timers", timers);
        Engine::SceneManager::AddSceneLoaded([this](const Engine::Scene& s) { loads.push_back(s.name()); });
    }
    void TearDown() override {
        GameFlowTests::ResetGameRunState();
        UpdateLoopTest::TearDown();
    }
    Game::TimersDataAsset* timers = nullptr;
    std::vector<std::string> loads;
};

// The splash must exist, and the timers must hold their values, before the manager is made: the
// durations are copied while it is being added, with no frame in between.
TEST_F(GameScenesTest, ASplashOfTheSceneTakesItsDurationsFromTheTimers) {
    timers->splashFadeInTime = 0.4f;
    timers->splashDisplayTime = 1.5f;
    timers->splashFadeOutTime = 0.75f;
    auto* splash = Engine::GameObject::Create("Splash")->AddComponent<Game::SplashScreen>();
    Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(splash->fadeInTime, 0.4f);
    EXPECT_EQ(splash->displayTime, 1.5f);
    EXPECT_EQ(splash->fadeOutTime, 0.75f);
}

TEST_F(GameScenesTest, TheEndOfTheGameReloadsTheLevelAndOnlyTheLevelsUnloadDoes) {
    // Loading the first scene builds the game manager, and one frame later its request for the
    // level has been met.
    Engine::SceneManager::LoadScene(Game::GameScenes::First);  // the game manager asks for the level
    Frame();
    EXPECT_EQ(loads, (std::vector<std::string>{"Game", "Level_Prison"}));
    // "Init" serves here as a scene that is not the level; its unloading must leave the list of
    // loads at three names.
    Engine::SceneManager::LoadSceneAsync(Game::Main::InitSceneName);
    Frame();
    Engine::SceneManager::UnloadSceneAsync(Game::Main::InitSceneName);  // another scene: no reload
    Frames(2);
    EXPECT_EQ(loads, (std::vector<std::string>{"Game", "Level_Prison", "Init"}));

    GameManager::SetGameState(GAMESTATES::GAME_OVER, GAMESTATES_INFO::DIED);
    // The RESTART_GAME info is what raises the manager's restart flag, which the next entry into
    // the menu consumes.
    GameManager::SetGameState(GAMESTATES::END_OF_GAME, GAMESTATES_INFO::RESTART_GAME);
    EXPECT_TRUE(GameManager::Instance()->restartGame);
    const float safeSwitch = Game::TimersDataAsset::Instance()->safeSwitchTime();
    // Frames here last 0.25 s. The cast drops the remainder and the extra frame makes up for it: a
    // delay of 0.6 s would give 2 + 1 frames, 0.75 s.
    Frames(static_cast<int>(safeSwitch / 0.25f) + 1);  // the delay is due: the unload is asked for
    // Still three loads: the level may be loaded again only after its unload has finished, which
    // takes the frames that follow.
    EXPECT_EQ(loads.size(), 3u);
    Frames(4);
    EXPECT_EQ(loads, (std::vector<std::string>{"Game", "Level_Prison", "Init", "Level_Prison"}));
    EXPECT_TRUE(Engine::SceneManager::GetSceneByBuildIndex(Game::GameScenes::Level).isLoaded());
}

TEST_F(GameScenesTest, UnloadAndLoadUnloadsFirstThenLoadsTheNamedSceneAdditively) {
    Engine::SceneManager::LoadScene("Gym");  // a test scene: the manager loads no level
    auto* manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    Engine::SceneManager::LoadSceneAsync(Game::Main::InitSceneName);
    Frame();
    std::vector<std::string> journal;
    const int unloaded =
        Engine::SceneManager::AddSceneUnloaded([&](const Engine::Scene& s) { journal.push_back("unloaded " + s.name()); });
    const int loaded = Engine::SceneManager::AddSceneLoaded([&](const Engine::Scene& s) { journal.push_back("loaded " + s.name()); });
    // With true, the given scene is unloaded first and the load follows; "Gym" stays, so the load
    // does not replace the open scenes.
    manager->UnloadAndLoad(true, Engine::SceneManager::GetSceneByName(Game::Main::InitSceneName), "Level_Prison");
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"unloaded Init", "loaded Level_Prison"}));
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName("Gym").isLoaded());

    journal.clear();
    // With false, the scene argument is ignored: "Gym" is passed but no unload is noted. "Init"
    // can be loaded again because the first call removed it.
    manager->UnloadAndLoad(false, Engine::SceneManager::GetSceneByName("Gym"), Game::Main::InitSceneName);
    Frames(3);
    EXPECT_EQ(journal, std::vector<std::string>{"loaded Init"});
    // Both listeners write to the local journal, so they are removed before it goes out of scope.
    Engine::SceneManager::RemoveSceneUnloaded(unloaded);
    Engine::SceneManager::RemoveSceneLoaded(loaded);
}

TEST(GameManagerNickname, TheNicknameKeepsTheNonZeroCharactersInOrder) {
    struct Case {
        std::u16string units;
        std::string text;
    };
    // The explicit length 3 keeps the zero in the middle, where a plain literal would end after
    // "A". The accented letter is one UTF-16 unit but two UTF-8 bytes, and the last case writes 32
    // units.
    const Case cases[] = {{u"A", "A"}, {std::u16string(u"A\0B", 3), "AB"}, {u"", ""}, {u"Jos\u00e9", "Jos\xc3\xa9"},
                          {std::u16string(32, u'x'), std::string(32, 'x')}};
    for (const Case& c : cases) {
        // A new actor for each case, so that no characters of a longer name remain behind a
        // shorter one.
        Match::ActorFields actor;
        for (std::size_t i = 0; i < c.units.size(); ++i) actor.nickname[i] = c.units[i];
        EXPECT_EQ(GameManager::GetActorNicknameAsString(actor), c.text);
    }
}

}  // namespace
}  // namespace GameFlowTests
