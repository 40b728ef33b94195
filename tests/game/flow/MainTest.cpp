// The entry object after the start: the analytics user properties, "GameDrop" at a pause and
// the come-back notifications; the configuration values it writes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/SystemCore.h"
#include "framework/diagnostics/profiling/FramerateMonitor.h"
#include "game/flow/MainConfigGame.h"
#include "game/common/Options.h"
#include "game/common/CameraRig.h"
#include "game/progression/UserData.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/LocalNotificationPlugin.h"
#include "tests/game/flow/GameFlowFixture.h"

namespace GameFlowTests {
namespace {

using Framework::TrackingManager;
using Game::GAMESTATES;
using Game::GAMESTATES_INFO;
using Game::GameManager;

// Begins each test with a game that has finished starting and an empty event list. Property reads
// what the last update stored, so a test must call Keys after changing the profile and before
// asking for a value.
class StartedGameTest : public GameFlowTest {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        StartGame();
        // The entry object appears only after some frames, so the condition checks for null before
        // asking whether the game has started.
        ASSERT_TRUE(RunUntil([&] { return main != nullptr && main->GameStarted(); }));
        profile = Game::UserData::Instance();
        ASSERT_NE(profile, nullptr);
        // Drops the events of the start itself, so the tests count only what they cause.
        TrackingManager::Instance()->Clear();
    }
    void TearDown() override {
        // The preset's callback is static and would otherwise carry over into the next test.
        Game::CameraPreset::name.Reset();
        // Released before the base teardown, so the test does not keep the profile alive while the
        // game is taken down.
        profile.reset();
        GameFlowTest::TearDown();
    }
    std::vector<std::string> Keys() {
        // The update comes first, because the stored properties do not follow the profile by
        // themselves.
        TrackingManager::Instance()->UpdateUserProperties();
        std::vector<std::string> keys;
        for (const auto& [key, value] : TrackingManager::Instance()->UserProperties()) keys.push_back(key);
        return keys;
    }
    std::string Property(const std::string& key) { return TrackingManager::Instance()->UserProperties().At(key); }
    std::vector<std::string> Drops() const {
        // Each entry joins state and battle type, as in "MENU online", so one comparison checks
        // both and their order.
        std::vector<std::string> drops;
        for (const auto& e : TrackingManager::Instance()->Events())
            if (e.Name == "GameDrop") drops.push_back(e.Properties.at("State") + " " + e.Properties.at("BattleType"));
        return drops;
    }

    std::shared_ptr<Game::UserData> profile;
};

// Kept as a list because the tests compare the order too. A new property must be added at the
// place where it is sent.
const std::vector<std::string> playerKeys{"totalFrags",
                                          "cameraPreset",
                                          "coins",
                                          "trophies",
                                          "numberOfBattles",
                                          "numberOfVictories",
                                          "winStreak",
                                          "numberOfCharactersUnlocked",
                                          "numberOfChestsOpened",
                                          "numberOfTrophyRoadRewardsReceived",
                                          "playTime",
                                          "league"};
// These come last, after the frame rates and the A/B tests.
const std::vector<std::string> managerKeys{"BuildNumber", "BuildName", "PatchVersion", "DeviceModel"};

// Flattens the groups in the order given, so a test can put optional groups between the fixed
// ones.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(StartedGameTest, TheUserPropertiesComeInTheirOrderFrameRatesOnlyWithAMonitor) {
    // "zeta" is registered before "alpha" to show that the tests are listed in order of
    // registration, not alphabetically.
    profile->RegisterNewABTesting("zeta", "2");
    profile->RegisterNewABTesting("alpha", "0.5");
    Game::UserData::SetPlayTime(61.9f);
    Game::UserData::SetCoins(120);
    EXPECT_EQ(Keys(), Join({playerKeys, {"[A/B Test] zeta", "[A/B Test] alpha", "ABTestGroup "}, managerKeys}));
    // Play time is cut to whole seconds: 61.9 gives 61, not 62.
    EXPECT_EQ(Property("playTime"), "61");
    EXPECT_EQ(Property("coins"), "120");
    EXPECT_EQ(Property("cameraPreset"), "notSet");
    // The group value strings together name, value and an underscore for each test. The space at
    // the end of the key is part of it.
    EXPECT_EQ(Property("ABTestGroup "), "zeta2_alpha0.5_");
    Game::CameraPreset::name.Register([] { return std::string("Shoulder"); });
    // Called only for its update; the returned keys are not needed.
    Keys();
    EXPECT_EQ(Property("cameraPreset"), "Shoulder");

    auto* monitor = Engine::GameObject::Create("Monitor")->AddComponent<Framework::Diagnostics::FramerateMonitor>();
    struct Case {
        float average;
        bool framerate;
    };
    // The average is sent only strictly between 3 and 70: 3.0 and 70.0 are left out, 3.5 and 69.6
    // are sent. The menu and gameplay rates do not depend on it.
    for (const Case c : {Case{2.5f, false}, Case{3.0f, false}, Case{3.5f, true}, Case{69.6f, true}, Case{70.0f, false}}) {
        monitor->averageFPS = c.average;
        monitor->currentMenuFPS = 58.5f;
        monitor->currentGamePlayFPS = 29.4f;
        std::vector<std::string> rates = {"averageFPSMenu", "averageFPSGameplay"};
        if (c.framerate) rates.insert(rates.begin(), "framerate");
        EXPECT_EQ(Keys(), Join({playerKeys, rates, {"[A/B Test] zeta", "[A/B Test] alpha", "ABTestGroup "}, managerKeys}))
            << c.average;
        // These rates are rounded, unlike the play time: 58.5 becomes 59 and 29.4 becomes 29.
        EXPECT_EQ(Property("averageFPSMenu"), "59");
        EXPECT_EQ(Property("averageFPSGameplay"), "29");
    }
}

TEST_F(StartedGameTest, APauseSendsGameDropAndTheComeBackRemindersOnePerIdToThePlugin) {
    const Sdk::LocalNotificationPlugin& plugin = Sdk::LocalNotificationPlugin::Instance();
    GameManager::SetGameState(GAMESTATES::MENU, GAMESTATES_INFO::NONE);
    Engine::Runtime::SendPause(true);
    Engine::Runtime::SendFocus(false);  // the same trip to the background: reminders once
    EXPECT_EQ(plugin.Shown().size(), 3u);
    Engine::Runtime::SendPause(false);  // resume: nothing sent, the reminders withdrawn
    // One entry for pause, lost focus and resume together: only the pause reports a drop.
    EXPECT_EQ(Drops(), std::vector<std::string>{"MENU online"});
    EXPECT_TRUE(plugin.Shown().empty());

    Frames(3);
    // Switched on just for this pause, since the battle type is taken when the pause arrives.
    // After a match the state is reported by its result, VICTORY, not as GAME_OVER.
    Game::Options::Instance()->forceFTUE = true;
    GameManager::SetGameState(GAMESTATES::GAME_OVER, GAMESTATES_INFO::VICTORY);
    Engine::Runtime::SendPause(true);
    Game::Options::Instance()->forceFTUE = false;
    Frames(3);
    Engine::Runtime::SendPause(true);  // a second pause without a resume: each id once
    // Each pause reports a drop, even without a resume between them, while the reminders below
    // stay at three because a repeated id replaces the earlier one.
    EXPECT_EQ(Drops(), (std::vector<std::string>{"MENU online", "VICTORY tutorial", "VICTORY online"}));
    std::vector<std::string> reminders;
    // Adding 0.5 before the cast rounds to the nearest second, so a delay stored slightly too low
    // does not print one less.
    for (const Sdk::LocalNotification& n : plugin.Shown())
        reminders.push_back(n.title + " " + n.message + " " + std::to_string(static_cast<long long>(n.delay.count() + 0.5)));
    EXPECT_EQ(reminders, (std::vector<std::string>{"You're not guilty! Escape NOW! 86410", "A RIOT is happening!! Escape NOW! 172810",
                                                   "Time to ESCAPE!! Escape NOW! 604810"}));
}

TEST(MainConfigGameTest, TheSettingsGoIntoTheConfigurationAndTheComplementKeepsTheOldSaves) {
    // Ties the game's constant to the first complement of a default configuration, so neither can
    // change without the other.
    EXPECT_EQ(Game::MainConfigGame::savePassPhraseComplement, Framework::SystemConfiguration().SavePassPhraseComplements[0]);
    Framework::SystemConfiguration config;
    Game::MainConfigGame::Init(config);
    EXPECT_TRUE(config.amplitudeId.empty());
    EXPECT_TRUE(config.adjustId.empty());
    Game::MainConfigGame::amplitudeKey = "0123456789abcdef0123456789abcdef";
    Game::MainConfigGame::adjustAppToken = "abc123def456";
    // The same configuration is filled a second time, which shows that Init takes the values as
    // they are at each call.
    Game::MainConfigGame::Init(config);
    EXPECT_EQ(config.amplitudeId, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(config.adjustId, "abc123def456");
    // Both settings are static, so they are cleared for the tests that run afterwards.
    Game::MainConfigGame::amplitudeKey.clear();
    Game::MainConfigGame::adjustAppToken.clear();
}

}  // namespace
}  // namespace GameFlowTests
