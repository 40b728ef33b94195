// The connection-state machine against a room server of the test's own: the online road to
// GAMEPLAY as the room's creator and as a joiner, the master's start when the room fills and
// at the countdown's end, the countdown moving to the next master, and the rooms a client
// refuses (a failed creation, a peer's unusable "ConfigIdx" or "Time").

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/flow/hud/HUDLayout.h"
#include "platform/sim/Runner.h"
#include "tests/game/flow/LockstepFixture.h"

namespace LockstepTests {
namespace {

using Strings = std::vector<std::string>;

class LockstepOnlineTest : public LockstepTest {};

TEST_F(LockstepOnlineTest, TheCreatorOfARoomStartsWhenItFillsAndEveryStateIsEnteredInOrder) {
    onlineSize = 2;
    Open();
    Play();
    ASSERT_TRUE(PumpTo(CONNECTION_STATE::IN_ROOM));
    EXPECT_TRUE(lockstep->Network().IsMaster());
    Strings connection;
    for (const auto& event : Events("PelluxConnection")) connection.push_back(event.at("State"));
    EXPECT_EQ(connection, (Strings{"TryToConnectToPellux", "ConnectedToPellux", "RandomJoinFailed", "CreatedRoom", "JoinedRoom"}));

    Member& other = MemberInLobby();
    other.client.JoinRandomRoom();
    ASSERT_TRUE(PumpTo(CONNECTION_STATE::GAMEPLAY));
    EXPECT_EQ(StatesFrom("CONNECTING_TO_SERVER"),
              (Strings{"CONNECTING_TO_SERVER", "CONNECTED_TO_LOBBY", "JOIN_RANDOM_ROOM", "CREATE_ROOM", "IN_ROOM",
                       "STARTING_GAME", "LAUCHING_SIMULATION_ONLINE", "GAMEPLAY"}));
    EXPECT_EQ(GameManager::GameState(), GAMESTATES::GAMEPLAY);
    ASSERT_TRUE(Pump([&] { return other.relayStarted; })) << "the other member was answered too";
    // The match runs the relay's configuration: the master's, this client's own.
    ASSERT_NE(Lockstep::Runner::Default(), nullptr);
    EXPECT_EQ(Lockstep::Runner::Default()->PlayerCount(), 2) << "the room's maximum";
    EXPECT_EQ(lockstep->runtimeConfig.numberOfPlayers, 2) << "the players present";

    const auto ended = Events("MatchmakingEnded");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].at("Result"), "Success");
    EXPECT_EQ(ended[0].at("NumberOfPlayers"), "2");
    const auto battles = Events("BattleStarted");
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(battles[0].at("type"), "Online");
    EXPECT_EQ(battles[0].at("BattleType"), "Online");
    EXPECT_EQ(battles[0].count("pelluxRoomID"), 1u);
    EXPECT_EQ(LoggedWith("seed = " + std::to_string(lockstep->runtimeConfig.Seed)), 1);

    // The end of the match closes the connection and shuts the runner down.
    GameManager::SetGameState(GAMESTATES::GAME_OVER, GAMESTATES_INFO::VICTORY);
    EXPECT_EQ(lockstep->connectionState, CONNECTION_STATE::GAME_OVER);
    EXPECT_EQ(Lockstep::Runner::Default(), nullptr);
    ASSERT_TRUE(Pump([&] { return lockstep->Network().State() == Rooms::ClientState::Disconnected; }));
}

TEST_F(LockstepOnlineTest, AJoinerTakesTheMastersConfigurationAndPlaysTheRelaysSeed) {
    Open();
    Member& master = MemberInLobby();
    Rooms::RoomOptions options;
    options.MaxPlayers = 2;
    options.Plugin = LockstepManager::settings.relayPlugin;
    options.CustomProperties = {{"Time", 30.0f}, {"ConfigIdx", 1}};
    master.client.CreateRoom("masters-room", options);
    ASSERT_TRUE(Pump([&] { return master.inRoom; }));

    Game::HUDManager* hud = Game::HUDLayout::Build(nullptr);
    Play();
    ASSERT_TRUE(PumpTo(CONNECTION_STATE::IN_ROOM));
    EXPECT_FALSE(lockstep->Network().IsMaster());
    EXPECT_EQ(lockstep->currentGameConfigIndex, 1);
    // The simulated count is drawn over the room's time and the chosen configuration's room of
    // 8 players (8 less 1 or 2 draws); the line never shows fewer than the room's two real
    // players.
    EXPECT_GE(hud->mmFakeCountTimers.size(), 6u);
    EXPECT_LE(hud->mmFakeCountTimers.size(), 7u);
    for (const float t : hud->mmFakeCountTimers) EXPECT_LE(t, 30);
    EXPECT_EQ(hud->statusText.Get()->text(), "WAITING FOR PLAYERS...");
    // Out of the room's configuration's players, not of the joiner's own first choice.
    const int roomsPlayers = lockstep->gameConfigs[1]->simulationConfig.maxPlayers;
    ASSERT_NE(roomsPlayers, lockstep->gameConfigs[0]->simulationConfig.maxPlayers);
    EXPECT_EQ(hud->playerCountText.Get()->text(),
              "Players Found: " + std::to_string(std::max(hud->fakeCounter, 2)) + "/" + std::to_string(roomsPlayers));

    master.client.SetRoomProperties({{"Time", 12.5f}});
    ASSERT_TRUE(Pump([&] { return lockstep->previousTimer == 12.5f; }));
    master.client.SetRoomProperties({{"Options", std::vector<uint8_t>{1, 2, 3}}, {"START", true}});
    ASSERT_TRUE(PumpTo(CONNECTION_STATE::GAMEPLAY));
    EXPECT_EQ(lockstep->runtimeConfig.Seed, master.seed) << "every client plays the relay's configuration";
    EXPECT_EQ(StatesFrom("IN_ROOM"), (Strings{"IN_ROOM", "LAUCHING_SIMULATION_ONLINE", "GAMEPLAY"}));
}

TEST_F(LockstepOnlineTest, TheMasterStartsAtTheEndOfItsCountdownAndRepublishesTheTime) {
    onlineSize = 3;
    Open();
    Play();
    ASSERT_TRUE(PumpTo(CONNECTION_STATE::IN_ROOM));
    Member& other = MemberInLobby();
    other.client.JoinRandomRoom();
    ASSERT_TRUE(Pump([&] { return other.inRoom; }));
    const float joinedAt = std::get<float>(other.client.CurrentRoom()->CustomProperties.at("Time"));
    EXPECT_LE(joinedAt, lockstep->currentGameConfig()->matchmakingTimeout);

    ASSERT_TRUE(PumpTo(CONNECTION_STATE::STARTING_GAME, 0.5));
    ASSERT_TRUE(Pump([&] { return other.started; }));
    const float last = std::get<float>(other.client.CurrentRoom()->CustomProperties.at("Time"));
    EXPECT_LE(last, 0.0f);
    EXPECT_GT(last, -0.5f) << "the last step's time, published before the start";
    EXPECT_FALSE(other.client.CurrentRoom()->IsVisible);
    ASSERT_TRUE(PumpTo(CONNECTION_STATE::GAMEPLAY));
    EXPECT_EQ(Lockstep::Runner::Default()->PlayerCount(), 3) << "the room's maximum, not the players present";
    EXPECT_EQ(lockstep->runtimeConfig.numberOfPlayers, 2);
}

TEST_F(LockstepOnlineTest, WhenTheMasterLeavesItsSuccessorRestartsTheCountdownFromTheRoomsTime) {
    Open();
    Member& master = MemberInLobby();
    Rooms::RoomOptions options;
    options.MaxPlayers = 4;
    options.Plugin = LockstepManager::settings.relayPlugin;
    options.CustomProperties = {{"Time", 1.5f}, {"ConfigIdx", 0}};
    master.client.CreateRoom("short-room", options);
    ASSERT_TRUE(Pump([&] { return master.inRoom; }));
    Play();
    ASSERT_TRUE(PumpTo(CONNECTION_STATE::IN_ROOM));
    EXPECT_FALSE(lockstep->matchmakingTimeoutRoutine.IsRunning()) << "only the master counts down";

    master.client.LeaveRoom();
    ASSERT_TRUE(Pump([&] { return lockstep->Network().IsMaster(); }));
    EXPECT_TRUE(lockstep->matchmakingTimeoutRoutine.IsRunning());
    EXPECT_EQ(LoggedWith("other player was master"), 1);
    EXPECT_EQ(LoggedWith("Master has disconnected, transfering match"), 1);
    ASSERT_TRUE(PumpTo(CONNECTION_STATE::GAMEPLAY));
    EXPECT_EQ(StatesFrom("IN_ROOM"), (Strings{"IN_ROOM", "STARTING_GAME", "LAUCHING_SIMULATION_ONLINE", "GAMEPLAY"}));
}

// A room this client cannot use sends it down the retry path instead of leaving it waiting.
struct RefusedRoom {
    const char* what;
    Rooms::Properties properties;
};

class RefusedRoomTest : public LockstepTest, public ::testing::WithParamInterface<RefusedRoom> {};

TEST_P(RefusedRoomTest, APeersUnusableRoomIsLeftForTheRetryPath) {
    Open();
    Member& master = MemberInLobby();
    Rooms::RoomOptions options;
    options.MaxPlayers = 4;
    options.CustomProperties = GetParam().properties;
    master.client.CreateRoom("odd-room", options);
    ASSERT_TRUE(Pump([&] { return master.inRoom; }));
    Play();
    ASSERT_TRUE(PumpTo(CONNECTION_STATE::DISCONNECTED));
    EXPECT_EQ(StatesFrom("IN_ROOM"), (Strings{"IN_ROOM", "DISCONNECTED"}));
    EXPECT_EQ(infos.back(), "UNABLE_TO_CONNECT");
    EXPECT_EQ(LoggedWith("Leaving the room"), 1);
    ASSERT_TRUE(Pump([&] { return master.client.CurrentRoom()->PlayerCount() == 1; }));
    // The retry reconnects and finds the same room: it is refused again, and so on.
    ASSERT_TRUE(PumpTo(CONNECTION_STATE::CONNECTING_TO_SERVER));
    EXPECT_EQ(infos.back(), "RETRYING_TO_CONNECT");
    EXPECT_EQ(lockstep->numberOfRetry, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, RefusedRoomTest,
    ::testing::Values(RefusedRoom{"index past the list", {{"Time", 5.0f}, {"ConfigIdx", 3}}},
                      RefusedRoom{"negative index", {{"Time", 5.0f}, {"ConfigIdx", -1}}},
                      RefusedRoom{"index as a float", {{"Time", 5.0f}, {"ConfigIdx", 1.0f}}},
                      RefusedRoom{"no index", {{"Time", 5.0f}}},
                      RefusedRoom{"time as an int", {{"Time", 5}, {"ConfigIdx", 0}}},
                      RefusedRoom{"time as text", {{"Time", std::string("5")}, {"ConfigIdx", 0}}}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST_F(LockstepOnlineTest, AFailedRoomCreationTakesTheRetryPathInsteadOfWaitingForEver) {
    onlineSize = 65;  // more than the server allows in a room
    Open();
    Play();
    ASSERT_TRUE(PumpTo(CONNECTION_STATE::DISCONNECTED));
    EXPECT_EQ(StatesFrom("CREATE_ROOM"), (Strings{"CREATE_ROOM", "DISCONNECTED"}));
    EXPECT_EQ(infos.back(), "UNABLE_TO_CONNECT");
    ASSERT_TRUE(PumpTo(CONNECTION_STATE::CONNECTING_TO_SERVER));
    EXPECT_EQ(infos.back(), "RETRYING_TO_CONNECT");
    // It connects anew (the old connection is closed first) and fails the same way.
    ASSERT_TRUE(Pump([&] { return states.size() > 0 && std::count(states.begin(), states.end(), "CREATE_ROOM") == 2; }));
    EXPECT_EQ(lockstep->numberOfRetry, 1);
}

}  // namespace
}  // namespace LockstepTests
