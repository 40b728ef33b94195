// The display's actions outside and inside their states: Play only in the menu, the cancel
// never in the menu, home and restart only at game over (with their analytics events and the
// restart's cop display reset), and the coins and nickname written to the profile.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/app/AppVersion.h"
#include "framework/app/TrackingManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LockstepManager.h"
#include "tests/game/flow/hud/ProfileHUDFixture.h"

namespace {

using Game::CONNECTION_STATE;
using Game::CONNECTION_STATE_INFO;
using Game::GAMESTATES;
using Game::GAMESTATES_INFO;
using Game::GameManager;

// The actions are called straight on the display and judged by the traces they leave: the state
// held by GameManager, the events recorded by TrackingManager and the connection states collected
// by a handler. SetUp clears the events and subscribes after the base has built the display, so
// each test starts with empty traces.
class HUDActionsTest : public HUDTests::ProfileHUDTest {
protected:
    void SetUp() override {
        ProfileHUDTest::SetUp();
        Framework::TrackingManager::Instance()->Clear();
        // The handler captures this, so its handle is kept in heard and has to be removed before
        // the fixture goes away.
        heard = Game::LockstepManager::onConnectionStateChanged().Add(
            [this](CONNECTION_STATE state, CONNECTION_STATE_INFO) { connection.push_back(Game::ToString(state)); });
    }
    void TearDown() override {
        Game::LockstepManager::onConnectionStateChanged().Remove(heard);
        ProfileHUDTest::TearDown();
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : Framework::TrackingManager::Instance()->Events()) names.push_back(event.Name);
        return names;
    }
    // Tells presence only: an event recorded twice still passes.
    bool Has(const std::string& name) const {
        const auto names = EventNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    std::vector<std::string> connection;
    Game::LockstepManager::OnConnectionStateChangedHandler heard;
};

TEST_F(HUDActionsTest, EachActionOutsideItsStateDoesNothing) {
    // MENU is left out because there StartGame moves on to MATCHMAKING.
    for (const GAMESTATES state : {GAMESTATES::START, GAMESTATES::MATCHMAKING, GAMESTATES::GAMEPLAY, GAMESTATES::GAME_OVER}) {
        // Written straight into the field, so a state can be set up without playing through the
        // ones before it.
        manager->gameState = state;
        hud->StartGame();
        EXPECT_EQ(GameManager::GameState(), state) << Game::ToString(state);
    }
    // GAME_OVER is left out because there both calls lead to END_OF_GAME.
    for (const GAMESTATES state : {GAMESTATES::MENU, GAMESTATES::MATCHMAKING, GAMESTATES::GAMEPLAY}) {
        manager->gameState = state;
        hud->ReturnHome();
        hud->RestartGame();
        EXPECT_EQ(GameManager::GameState(), state) << Game::ToString(state);
    }
    // Checked after both loops, so one refused call that still recorded its event fails the test.
    EXPECT_TRUE(EventNames().empty());
    manager->gameState = GAMESTATES::MENU;
    hud->CancelMatchmaking();
    EXPECT_TRUE(connection.empty());
}

TEST_F(HUDActionsTest, PlayInTheMenuStartsMatchmakingAndGameOverLeadsHomeOrToARestart) {
    manager->gameState = GAMESTATES::MENU;
    hud->StartGame();
    EXPECT_EQ(GameManager::GameState(), GAMESTATES::MATCHMAKING);

    // StartGame left the manager in MATCHMAKING, where ReturnHome does nothing, so game over is
    // set by hand.
    manager->gameState = GAMESTATES::GAME_OVER;
    hud->ReturnHome();
    EXPECT_EQ(GameManager::GameState(), GAMESTATES::END_OF_GAME);
    EXPECT_TRUE(Has("MenuEndOfGameExit"));

    Game::GameplayUI& panel = hud->gameplay;
    // Puts the panel into its cop display first; otherwise the last two checks could pass without
    // any reset.
    panel.SwitchCopHUD();
    manager->gameState = GAMESTATES::GAME_OVER;
    std::vector<std::string> infos;
    // Home and restart both end in END_OF_GAME, so only the info tells that a restart was asked
    // for. The lambda writes to a local vector and must be removed before the test returns.
    auto watch = GameManager::onGameStateChanged().Add([&](GAMESTATES, GAMESTATES_INFO info) { infos.push_back(Game::ToString(info)); });
    hud->RestartGame();
    GameManager::onGameStateChanged().Remove(watch);
    EXPECT_EQ(GameManager::GameState(), GAMESTATES::END_OF_GAME);
    EXPECT_EQ(infos, std::vector<std::string>{"RESTART_GAME"});
    EXPECT_TRUE(Has("MenuEndOfGameRestart"));
    EXPECT_TRUE(panel.softCurrencyInfo.Get()->activeSelf());
    EXPECT_FALSE(panel.prisonerStoppedInfo.Get()->activeSelf());
}

TEST_F(HUDActionsTest, CoinsChangeByTheValueEitherWayAndTheNicknameReachesTheProfile) {
    Game::UserData::SetCoins(120);
    // The argument is a difference, not a new total: 120 + 30 = 150, then 150 - 100 = 50.
    hud->ChangeCoinsValue(30);
    EXPECT_EQ(Game::UserData::Coins(), 150);
    hud->ChangeCoinsValue(-100);
    EXPECT_EQ(Game::UserData::Coins(), 50);
    hud->SetPseudo("Jailbird");
    EXPECT_EQ(Game::UserData::Pseudo(), "Jailbird");
}

}  // namespace
