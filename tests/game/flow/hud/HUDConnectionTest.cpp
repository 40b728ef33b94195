// The display's connection and matchmaking texts: the status line for every state and info,
// the launch controls and the cancel button (never in the first-time flow), and the simulated
// count of found players as the countdown passes its draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/common/Options.h"
#include "game/flow/hud/HUDManager.h"
#include "platform/engine/Random.h"
#include "tests/game/flow/hud/HUDFixture.h"

namespace {

using Game::CONNECTION_STATE;
using Game::CONNECTION_STATE_INFO;

// Connection states and countdown values are fed straight into the display, and the tests read
// back its texts and which controls are active. No connection is made, so each expected text
// follows from the calls in the test alone.
class HUDConnectionTest : public HUDTests::HUDTest {
protected:
    // Launch button, countdown and cancel button: "L", "T" and "X" when shown.
    std::string Controls() const {
        // Each control has a fixed place in the string, with "-" when hidden: "-TX" is countdown
        // and cancel without the launch button. The first test relies on the cancel being at index
        // 2.
        return std::string(Active(hud->launchGameBtn.Get()) ? "L" : "-") + (Active(hud->countDownText) ? "T" : "-") +
               (Active(hud->cancelMMBtn.Get()) ? "X" : "-");
    }
    std::string Status() const { return hud->statusText.Get()->text(); }
    std::string Count() const { return hud->playerCountText.Get()->text(); }
};

TEST_F(HUDConnectionTest, EveryStateWritesItsStatusAndControlsAndTheFirstTimeFlowNeverOffersTheCancel) {
    struct Row {
        CONNECTION_STATE state;
        CONNECTION_STATE_INFO info;
        const char* status;
        const char* controls;  // outside the first-time flow; in it, never "X"
    };
    // The rows run in order on one display. CREATE_ROOM expects what IN_ROOM left behind, so it
    // has to stay directly after it.
    const Row rows[] = {
        {CONNECTION_STATE::CONNECTING_TO_SERVER, CONNECTION_STATE_INFO::NONE, "CONNECTING...", "--X"},
        {CONNECTION_STATE::CONNECTING_TO_SERVER, CONNECTION_STATE_INFO::RETRYING_TO_CONNECT, "RETRYING TO CONNECT...", "--X"},
        {CONNECTION_STATE::CONNECTED_TO_LOBBY, CONNECTION_STATE_INFO::NONE, "ONLINE", "--X"},
        {CONNECTION_STATE::JOIN_RANDOM_ROOM, CONNECTION_STATE_INFO::NONE, "JOINING ROOM", "--X"},
        {CONNECTION_STATE::IN_ROOM, CONNECTION_STATE_INFO::NONE, "WAITING FOR PLAYERS...", "-TX"},
        {CONNECTION_STATE::CREATE_ROOM, CONNECTION_STATE_INFO::NONE, "WAITING FOR PLAYERS...", "-TX"},  // unchanged
        {CONNECTION_STATE::DISCONNECTED, CONNECTION_STATE_INFO::UNABLE_TO_CONNECT,
         "UNABLE TO CONNECT\nPlease check your internet connection", "--X"},
        {CONNECTION_STATE::DISCONNECTED, CONNECTION_STATE_INFO::NETWORK_DISCONNECTED, "DISCONNECTED", "--X"},
        {CONNECTION_STATE::RECONNECTING_TO_GAME, CONNECTION_STATE_INFO::NONE, "RECONNECTING TO PREVIOUS GAME...", "--X"},
        {CONNECTION_STATE::NONE, CONNECTION_STATE_INFO::NONE, "", "---"},
    };
    // The second pass reuses the same display, which the NONE row has just emptied. The switch
    // takes effect because the fixture sets an environment outside production.
    for (const bool firstTime : {false, true}) {
        Game::Options::Instance()->forceFTUE = firstTime;
        for (const Row& row : rows) {
            hud->OnConnectionStateChanged(row.state, row.info);
            const std::string at = Game::ToString(row.state) + "/" + Game::ToString(row.info) + (firstTime ? " first time" : "");
            EXPECT_EQ(Status(), row.status) << at;
            // A copy, since the row is const and serves both passes.
            std::string controls = row.controls;
            // Hides the expected cancel: "-TX" becomes "-T-", while "---" stays as it is.
            if (firstTime) controls[2] = '-';
            EXPECT_EQ(Controls(), controls) << at;
            // The count shows in a room only, and never in the first-time flow.
            EXPECT_EQ(Count(), row.state == CONNECTION_STATE::IN_ROOM || row.state == CONNECTION_STATE::CREATE_ROOM
                                   ? (firstTime ? "" : "Players Found: 0/0")
                                   : "")
                << at;
        }
    }
}

TEST_F(HUDConnectionTest, WithManualLaunchOnlyTheRoomsMasterGetsTheButton) {
    // Set before the state change, which is when the controls are chosen. With the switch off the
    // same state gives "-TX", so here the countdown has to go as well.
    Game::Options::Instance()->useManualGameLaunch = true;
    hud->OnConnectionStateChanged(CONNECTION_STATE::IN_ROOM, CONNECTION_STATE_INFO::NONE);
    EXPECT_EQ(Controls(), "--X") << "no countdown, and no button for a client that is not the master";
}

TEST_F(HUDConnectionTest, TheFakeCountDrawsOneOrTwoBelowTheRoomSizeWithinTheTimer) {
    // A fixed seed makes the draws repeatable, so the smallest and largest sizes below do not vary
    // from run to run.
    Engine::Random::InitState(7);
    struct Row {
        int playerMax;
        std::size_t fewest, most;
    };
    // The size is playerMax less one or two and never below zero: 8 gives 6 or 7, 2 gives 0 or 1,
    // and 1 gives 0 either way. A negative room size also gives an empty list.
    for (const Row& row : {Row{-3, 0, 0}, Row{1, 0, 0}, Row{2, 0, 1}, Row{8, 6, 7}, Row{64, 62, 63}}) {
        std::vector<std::size_t> sizes;
        for (int draw = 0; draw < 40; ++draw) {
            hud->BuildFakeCount(30, row.playerMax);
            // Read after every build, so the list has to start afresh each time; if draws piled
            // up, the largest size would soon pass the limit.
            sizes.push_back(hud->mmFakeCountTimers.size());
            for (const float t : hud->mmFakeCountTimers) {
                // Both ends of the 30 s timer are allowed.
                EXPECT_GE(t, 0);
                EXPECT_LE(t, 30);
            }
        }
        // Equality, not a bound: within 40 draws both the smaller and the larger size must really
        // occur.
        EXPECT_EQ(*std::min_element(sizes.begin(), sizes.end()), row.fewest) << row.playerMax;
        EXPECT_EQ(*std::max_element(sizes.begin(), sizes.end()), row.most) << row.playerMax;
    }
}

TEST_F(HUDConnectionTest, TheFakeCountRisesAsTheCountdownPassesItsDraws) {
    hud->OnConnectionStateChanged(CONNECTION_STATE::IN_ROOM, CONNECTION_STATE_INFO::NONE);
    // Set after the room is entered, so these values replace any the state change drew. They are
    // seconds left on the countdown, from the first player found to the last.
    hud->mmFakeCountTimers = {25.5f, 12, 3};
    std::vector<std::string> shown;
    // A draw counts once the countdown is strictly below it. 26 is above 25.5, so none is found;
    // 25 gives one; 12.0 equals the second draw and still gives one; 11.9 gives two; 2.5 gives
    // three, and 0 adds nothing.
    for (const float seconds : {30.0f, 26.0f, 25.0f, 12.0f, 11.9f, 2.5f, 0.0f}) {
        hud->UpdateCountDown(seconds);
        shown.push_back(hud->countDownText.Get()->text() + " " + Count());
    }
    // The clock drops the fraction: 11.9 shows as 00:11 and 2.5 as 00:02.
    EXPECT_EQ(shown, (std::vector<std::string>{"00:30 Players Found: 0/0", "00:26 Players Found: 0/0",
                                               "00:25 Players Found: 1/0", "00:12 Players Found: 1/0",
                                               "00:11 Players Found: 2/0", "00:02 Players Found: 3/0",
                                               "00:00 Players Found: 3/0"}));
    // The countdown must leave the status line written by IN_ROOM alone.
    EXPECT_EQ(Status(), "WAITING FOR PLAYERS...");
}

}  // namespace
