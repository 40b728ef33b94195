// The connection-state machine's failures and starts on the manual clock: retries after an
// unreachable server, a cancel during the wait, a lost connection and a pause in each group
// of states, the configuration choice and the seed, the developer switches of a match in
// "PROD", the nickname's cut, the local road through INTRO, and the version string.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/sim/PlayerRef.h"
#include "platform/sim/Runner.h"
#include "sim/state/Frame.h"
#include "tests/game/flow/LockstepFixture.h"

namespace LockstepTests {
namespace {

using Strings = std::vector<std::string>;

// Adds a clock to the shared fixture. WatchTimes records the game time of each state change, and
// the retry test reads that list with the same indices as the states, which lines up only because
// it starts listening before Open and Play.
class LockstepStatesTest : public LockstepTest {
protected:
    // The game time at which each state was entered.
    void WatchTimes() {
        // The event belongs to the class, not to one manager, and the callback captures this, so
        // the handle is kept for TearDown to remove.
        timesHandler = LockstepManager::onConnectionStateChanged().Add(
            [this](CONNECTION_STATE, CONNECTION_STATE_INFO) { times.push_back(Engine::Time::time()); });
    }
    // Runs for tests that never called WatchTimes too. The handler goes first, while the members
    // it writes to still exist, and the base teardown follows.
    void TearDown() override {
        LockstepManager::onConnectionStateChanged().Remove(timesHandler);
        LockstepTest::TearDown();
    }
    // Frames until that many states were heard.
    bool PumpToCount(std::size_t count) {
        // Compares with >= because one frame can enter several states, so an exact count could be
        // stepped over.
        return Pump([&] { return states.size() >= count; });
    }
    std::vector<float> times;
    LockstepManager::OnConnectionStateChangedHandler timesHandler;
};

TEST_F(LockstepStatesTest, AnUnreachableServerIsRetriedAfterTheDelaysAndEachRetryIsCounted) {
    // Shortens the wait for a server that never answers, so each attempt fails soon.
    LockstepManager::settings.disconnectTimeoutMs = 200;
    // The port is read while the server still runs. After Stop the client is pointed at it
    // explicitly.
    const uint16_t closed = server.Port();
    server.Stop();  // nothing listens there any more
    LockstepManager::settings.serverPort = closed;
    WatchTimes();
    Open();
    Play();
    // Five states are the first attempt, its failure, the first retry, its failure and the start
    // of the second retry, hence a retry count of 2 below.
    ASSERT_TRUE(PumpToCount(5));
    EXPECT_EQ(StatesFrom("CONNECTING_TO_SERVER"),
              (Strings{"CONNECTING_TO_SERVER", "DISCONNECTED", "CONNECTING_TO_SERVER", "DISCONNECTED", "CONNECTING_TO_SERVER"}));
    EXPECT_EQ(infos, (Strings{"NONE", "UNABLE_TO_CONNECT", "RETRYING_TO_CONNECT", "UNABLE_TO_CONNECT", "RETRYING_TO_CONNECT"}));
    EXPECT_EQ(lockstep->numberOfRetry, 2);
    // The retry comes delayBeforeRetryingConnection after the failure; each retry connects
    // only after delayDuringRetryingConnection, so its failure comes later still.
    EXPECT_GE(times[2] - times[1], timers->delayBeforeRetryingConnection - 0.01f);
    // The upper bound allows one more Seconds, since the end of the wait is noticed only when a
    // frame runs. The 0.01 absorbs float rounding.
    EXPECT_LT(times[2] - times[1], timers->delayBeforeRetryingConnection + Seconds + 0.01f);
    EXPECT_GE(times[3] - times[2], timers->delayDuringRetryingConnection - 0.01f);
    // Each failure event carries the number of retries begun before it: 0 for the first attempt, 1
    // for the first retry. The manager's own counter already reads 2 here because the second retry
    // has started.
    std::vector<std::string> retries;
    for (const auto& event : Events("PelluxConnection"))
        if (event.at("State") == "FailedToConnectToPellux") retries.push_back(event.at("Cause") + " " + event.at("NumberOfRetry"));
    EXPECT_EQ((Strings{retries.begin(), retries.begin() + 2}), (Strings{"Timeout 0", "Timeout 1"}));
}

TEST_F(LockstepStatesTest, ACancelDuringTheWaitReturnsToTheMenuAndTheRetryNeverComes) {
    LockstepManager::settings.disconnectTimeoutMs = 200;
    const uint16_t closed = server.Port();
    server.Stop();
    LockstepManager::settings.serverPort = closed;
    Open();
    Play();
    // Stops between the first failure and its retry, the only moment at which a retry is pending
    // and can be cancelled.
    ASSERT_TRUE(PumpTo(CONNECTION_STATE::DISCONNECTED));
    LockstepManager::SetConnectionState(CONNECTION_STATE::DISCONNECTING, CONNECTION_STATE_INFO::USER_CANCELED);
    EXPECT_EQ(GameManager::GameState(), GAMESTATES::MENU);
    for (int i = 0; i < 40; ++i) Frame();  // ten seconds: far past every retry delay
    // A retry that survived the cancel would move the state to CONNECTING_TO_SERVER and raise the
    // counter to 1, so either of these two checks would show it.
    EXPECT_EQ(lockstep->connectionState, CONNECTION_STATE::DISCONNECTING);
    EXPECT_EQ(lockstep->numberOfRetry, 0);
    EXPECT_EQ(Events("MatchmakingEnded").size(), 0u) << "no countdown ran";
}

TEST_F(LockstepStatesTest, AConnectionLostWhileWaitingInARoomEndsTheCountdownAndReconnectsOnTheNextFrame) {
    LockstepManager::settings.disconnectTimeoutMs = 300;
    onlineSize = 4;
    Open();
    Play();
    ASSERT_TRUE(PumpTo(CONNECTION_STATE::IN_ROOM));
    // Guards the test's premise: without a running countdown, the later check that it has stopped
    // would prove nothing.
    ASSERT_TRUE(lockstep->matchmakingTimeoutRoutine.IsRunning());
    server.Stop();
    ASSERT_TRUE(PumpTo(CONNECTION_STATE::DISCONNECTED, 0.01));
    EXPECT_EQ(infos.back(), "NETWORK_DISCONNECTED");
    const auto ended = Events("MatchmakingEnded");
    // Exactly one event: the loss ends the countdown once, and the countdown does not report a
    // second end of its own.
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].at("Result"), "Pellux Disconnected");
    EXPECT_FALSE(lockstep->matchmakingTimeoutRoutine.IsRunning());
    // A single frame is enough here. After a failed first attempt the retry waits for
    // delayBeforeRetryingConnection, but a connection that had worked is taken up again at once.
    Frame();
    EXPECT_EQ(lockstep->connectionState, CONNECTION_STATE::CONNECTING_TO_SERVER);
    EXPECT_EQ(infos.back(), "RETRYING_TO_CONNECT");
    // The game state never falls back to MENU, so for the player the search simply goes on.
    EXPECT_EQ(GameManager::GameState(), GAMESTATES::MATCHMAKING);
}

// A lost connection (or a pause) by the group of states it happens in.
struct LossCase {
    // Becomes the test's name, with underscores for the spaces.
    const char* what;
    CONNECTION_STATE previous;
    GAMESTATES game;
    // Also selects how the loss is raised: APPLICATION_PAUSE goes through the engine's pause
    // message, any other value straight through SetConnectionState.
    CONNECTION_STATE_INFO info;
    GAMESTATES gameAfter;
    // Compared only in rows where the game state changes. In the others it is a placeholder.
    GAMESTATES_INFO gameInfoAfter;
    // The first state entered in the frame after the loss, or the state still held if that frame
    // enters none.
    CONNECTION_STATE nextFrame;
};

// Runs each row as a test of its own, with a freshly opened manager that is placed in the wanted
// state instead of being played there.
class LossTest : public LockstepStatesTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(LossTest, WhatALossDoesDependsOnTheGroupOfStates) {
    const LossCase c = GetParam();
    Open();
    GameManager::SetGameState(c.game, GAMESTATES_INFO::NONE);
    // Writes the field instead of calling SetConnectionState, so the manager stands in the state
    // without a change being announced and without a server or a room behind it.
    lockstep->connectionState = c.previous;
    GAMESTATES_INFO gameInfo = GAMESTATES_INFO::NONE;
    // Subscribed after the game state is set up, so gameInfo can only come from the loss itself.
    auto watch = GameManager::onGameStateChanged().Add([&](GAMESTATES, GAMESTATES_INFO info) { gameInfo = info; });
    if (c.info == CONNECTION_STATE_INFO::APPLICATION_PAUSE)
        Engine::Runtime::SendPause(true);
    else
        LockstepManager::SetConnectionState(CONNECTION_STATE::DISCONNECTED, c.info);
    // Removed before the next frame: the callback refers to a local variable, and only the
    // immediate reaction should be recorded.
    GameManager::onGameStateChanged().Remove(watch);
    EXPECT_EQ(GameManager::GameState(), c.gameAfter);
    if (c.gameAfter != c.game) {
        EXPECT_EQ(gameInfo, c.gameInfoAfter);
    }
    // Taken after the loss, so a DISCONNECTED already heard is not counted. In "lost in the match"
    // the next entry is GAME_OVER; in "lost while starting" nothing follows, and the current
    // state, DISCONNECTED, is compared instead.
    const std::size_t heardBefore = states.size();
    Frame();
    // The first state the next frame enters: a quick server can take a reconnection further within that frame.
    const std::string next = states.size() > heardBefore ? states[heardBefore] : Game::ToString(lockstep->connectionState);
    EXPECT_EQ(next, Game::ToString(c.nextFrame));
}

// The rows show three reactions. Room states keep MATCHMAKING and reconnect, STARTING_GAME drops
// to MENU and stays disconnected, and GAMEPLAY ends in GAME_OVER. A pause acts like a loss in a
// room or a match, but in state NONE it changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Groups, LossTest,
    ::testing::Values(
        LossCase{"lost in a room", CONNECTION_STATE::IN_ROOM, GAMESTATES::MATCHMAKING, CONNECTION_STATE_INFO::NETWORK_DISCONNECTED,
                 GAMESTATES::MATCHMAKING, GAMESTATES_INFO::NONE, CONNECTION_STATE::CONNECTING_TO_SERVER},
        LossCase{"lost while starting", CONNECTION_STATE::STARTING_GAME, GAMESTATES::MATCHMAKING,
                 CONNECTION_STATE_INFO::NETWORK_DISCONNECTED, GAMESTATES::MENU, GAMESTATES_INFO::DISCONNECTED,
                 CONNECTION_STATE::DISCONNECTED},
        LossCase{"lost in the match", CONNECTION_STATE::GAMEPLAY, GAMESTATES::GAMEPLAY, CONNECTION_STATE_INFO::NETWORK_DISCONNECTED,
                 GAMESTATES::GAME_OVER, GAMESTATES_INFO::DISCONNECTED, CONNECTION_STATE::GAME_OVER},
        LossCase{"paused in a room", CONNECTION_STATE::JOIN_RANDOM_ROOM, GAMESTATES::MATCHMAKING,
                 CONNECTION_STATE_INFO::APPLICATION_PAUSE, GAMESTATES::MATCHMAKING, GAMESTATES_INFO::NONE,
                 CONNECTION_STATE::CONNECTING_TO_SERVER},
        LossCase{"paused in the match", CONNECTION_STATE::GAMEPLAY, GAMESTATES::GAMEPLAY, CONNECTION_STATE_INFO::APPLICATION_PAUSE,
                 GAMESTATES::GAME_OVER, GAMESTATES_INFO::DISCONNECTED, CONNECTION_STATE::GAME_OVER},
        LossCase{"paused in the menu", CONNECTION_STATE::NONE, GAMESTATES::MENU, CONNECTION_STATE_INFO::APPLICATION_PAUSE,
                 GAMESTATES::MENU, GAMESTATES_INFO::NONE, CONNECTION_STATE::NONE}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest accepts only letters, digits and underscores in parameter names, so "lost in
        // a room" becomes "lost_in_a_room".
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(LockstepStatesTest, APauseInTheMenuTouchesNeitherTheStateNorTheConnection) {
    Open();
    GameManager::SetGameState(GAMESTATES::MENU, GAMESTATES_INFO::NONE);
    Engine::Runtime::SendPause(true);
    // The developer's simulated disconnection is tried from the menu as well, and must be as quiet
    // as the pause: no state change is heard from either.
    Game::Options::Instance()->SimulateIGDisconnection();
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(lockstep->Network().State(), Rooms::ClientState::Disconnected);
    EXPECT_EQ(GameManager::GameState(), GAMESTATES::MENU);
}

// The configuration choice over three configurations.
struct ChoiceCase {
    const char* name;
    int games;
    // Goes into forceFTUE, which puts the player in the first-time flow whatever the number of
    // games.
    bool ftue;
    bool bypassTuto;
    // Position in the list the test builds: 0 has no game limit, 1 a limit of 3, 2 a limit of 10,
    // and 3 is the tutorial.
    int index;
};

class ChoiceTest : public LockstepStatesTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceTest, TheHighestEligibleConfigurationIsChosenAndIndexZeroIsTheFallback) {
    const ChoiceCase c = GetParam();
    Open();
    Game::GameConfigs configs;
    // The order matters, because the result is an index and the highest eligible one wins.
    for (const auto& [maxGames, inFTUE, tutorial] : {std::tuple{-1, false, false}, {3, false, false}, {10, false, false},
                                                      {-1, true, true}}) {
        auto* config = Engine::AssetObject::Create<Game::GameConfigAsset>();
        config->maxGameCount = maxGames;
        config->useInFTUE = inFTUE;
        config->isTutorial = tutorial;
        configs.emplace_back(config);
    }
    // Replaces the loaded list after Open, so the expected indices do not depend on the shipped
    // data.
    lockstep->gameConfigs = configs;
    Game::UserData::SetNumberOfGames(c.games);
    Game::Options::Instance()->forceFTUE = c.ftue;
    Game::Options::Instance()->bypassTuto = c.bypassTuto;
    lockstep->SetupGameConfigIndex();
    EXPECT_EQ(lockstep->currentGameConfigIndex, c.index);
}

// With 0 games both limits admit the player and the higher index, 2, wins. With 5 games only the
// limit of 10 does. At 10 games that limit is used up, since the count must stay below it, and 0
// remains. The first-time flow picks 3 even after 20 games, unless the tutorial is bypassed; then
// the ordinary choice applies.
INSTANTIATE_TEST_SUITE_P(Configurations, ChoiceTest,
                         ::testing::Values(ChoiceCase{"NewPlayer", 0, false, false, 2},
                                           ChoiceCase{"FiveGames", 5, false, false, 2},
                                           ChoiceCase{"TenGames", 10, false, false, 0},
                                           ChoiceCase{"TutorialNewPlayer", 0, true, false, 3},
                                           ChoiceCase{"TutorialAfterTwentyGames", 20, true, false, 3},
                                           ChoiceCase{"TutorialBypassedNewPlayer", 0, true, true, 2},
                                           ChoiceCase{"TutorialBypassedAfterTwentyGames", 20, true, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LockstepStatesTest, ARandomSeedLiesInItsRangeAndTheConfiguredSeedStaysInTheGameConfig) {
    Open();
    Match::GameConfig config;
    config.seed = 77;
    // Differs from the 3 players passed in, so a count wrongly taken from the configuration would
    // show.
    config.maxPlayers = 9;
    lockstep->SetupRuntimeConfig(3, Match::Cheats{}, config);
    EXPECT_EQ(lockstep->runtimeConfig.Seed, 77);
    EXPECT_EQ(lockstep->runtimeConfig.numberOfPlayers, 3);
    EXPECT_EQ(lockstep->runtimeConfig.gameConfig, config);
    // From here the seed is drawn anew at each call and goes only into runtimeConfig.Seed. The
    // copied configuration keeps its 77.
    config.useRandomSeed = true;
    std::vector<int32_t> seeds;
    for (int i = 0; i < 20; ++i) {
        lockstep->SetupRuntimeConfig(1, Match::Cheats{}, config);
        seeds.push_back(lockstep->runtimeConfig.Seed);
        EXPECT_GE(seeds.back(), 0);
        EXPECT_LE(seeds.back(), 10000);
        EXPECT_EQ(lockstep->runtimeConfig.gameConfig.seed, 77);
    }
    // std::unique drops only neighbouring duplicates, so the seeds are sorted first. More than one
    // distinct value in 20 calls shows that the draw is not fixed.
    std::sort(seeds.begin(), seeds.end());
    EXPECT_GT(std::unique(seeds.begin(), seeds.end()) - seeds.begin(), 1);
}

TEST_F(LockstepStatesTest, InProductionAMatchRunsWithoutDeveloperSwitchesWhateverItIsGiven) {
    Match::Cheats cheats;
    cheats.godMod = true;
    cheats.goldEscape = true;
    Open();
    // The same call is made before and after the environment changes, so the environment alone
    // explains the different result.
    lockstep->SetupRuntimeConfig(1, cheats, Match::GameConfig{});
    EXPECT_EQ(lockstep->runtimeConfig.cheats, cheats) << "developer builds keep them";
    Framework::AppVersion::SetEnvironment(Framework::AppVersion::ProductionEnvironment);
    lockstep->SetupRuntimeConfig(1, cheats, Match::GameConfig{});
    EXPECT_EQ(lockstep->runtimeConfig.cheats, Match::Cheats{});

    // Nor what the relay carries: the master's record with its switches on.
    Game::UserData::SetNumberOfGames(1);  // past the first-time flow of production
    Member& master = MemberInLobby();
    master.cheats = cheats;
    Rooms::RoomOptions options;
    options.MaxPlayers = 2;
    options.Plugin = LockstepManager::settings.relayPlugin;
    options.CustomProperties = {{"Time", 30.5f}, {"ConfigIdx", 0}};
    master.client.CreateRoom("prod-room", options);
    // The master must be inside its room before Play, so that matchmaking has a room to find.
    ASSERT_TRUE(Pump([&] { return master.inRoom; }));
    Play();
    ASSERT_TRUE(PumpTo(CONNECTION_STATE::IN_ROOM));
    // Sent only once the local player is in the room. START then takes both into the match.
    master.client.SetRoomProperties({{"Options", std::vector<uint8_t>{}}, {"START", true}});
    ASSERT_TRUE(PumpTo(CONNECTION_STATE::GAMEPLAY));
    // The matching seed proves that the master's record was used, so the cleared switches below
    // were removed from it and did not come from a locally built configuration.
    EXPECT_EQ(lockstep->runtimeConfig.Seed, master.seed);
    EXPECT_EQ(lockstep->runtimeConfig.cheats, Match::Cheats{});
}

// The nickname sent is cut to 40 UTF-16 units, never inside a surrogate pair.
TEST_F(LockstepStatesTest, TheNicknameIsCutToFortyUnitsBeforeAnyPairItWouldSplit) {
    Open();
    const std::string face = "\xF0\x9F\x98\x80";  // one character, two UTF-16 units
    // 39 letters and the face make 41 units, and a cut at 40 would halve the pair, so only 39 are
    // sent. With 38 letters the pair ends exactly at 40 and stays, and only the "d" is lost.
    const struct {
        std::string pseudo;
        std::string sent;
    } cases[] = {
        {std::string(41, 'a'), std::string(40, 'a')},
        {std::string(40, 'a'), std::string(40, 'a')},
        {std::string(39, 'b') + face, std::string(39, 'b')},
        {std::string(38, 'c') + face + "d", std::string(38, 'c') + face},
        {"Ann", "Ann"},
    };
    for (const auto& c : cases) {
        Game::UserData::SetPseudo(c.pseudo);
        EXPECT_EQ(LockstepManager::GetNickname(), c.sent) << c.pseudo;
        // Read from the network client although the test only called SetPseudo and GetNickname.
        const auto& sent = lockstep->Network().LocalPlayerProperties();
        ASSERT_EQ(sent.count("Nickname"), 1u);
        EXPECT_EQ(std::get<std::string>(sent.at("Nickname")), c.sent) << "the profile publishes each change";
    }
    // One log line for "Ann", although GetNickname was called after the change too: reading the
    // name does not publish it again.
    EXPECT_EQ(LoggedWith("SetLocalPlayerPelluxNickname Ann"), 1);
}

TEST_F(LockstepStatesTest, TheTutorialGoesThroughIntroAndItsCountdownToALocalMatchWithThePlayersRecord) {
    // Set before Open, so the first-time flow is already in force when the menu is entered.
    Game::Options::Instance()->forceFTUE = true;
    Game::UserData::SetPseudo("Rookie");
    Open();
    std::vector<std::string> gameStates;
    // Subscribed before the menu is set, so MENU is the first entry in the list.
    auto watch = GameManager::onGameStateChanged().Add([&](GAMESTATES s, GAMESTATES_INFO) { gameStates.push_back(Game::ToString(s)); });
    GameManager::SetGameState(GAMESTATES::MENU, GAMESTATES_INFO::NONE);  // the first-time flow goes on by itself
    ASSERT_TRUE(PumpTo(CONNECTION_STATE::GAMEPLAY));
    GameManager::onGameStateChanged().Remove(watch);
    EXPECT_EQ(gameStates, (Strings{"MENU", "MATCHMAKING", "INTRO", "GAMEPLAY"}));
    // No room state appears between connecting and the offline launch: the tutorial leaves the
    // online road there.
    EXPECT_EQ(StatesFrom("CONNECTING_TO_SERVER"), (Strings{"CONNECTING_TO_SERVER", "LAUCHING_SIMULATION_OFFLINE", "GAMEPLAY"}));
    EXPECT_EQ(GameManager::GameState(), GAMESTATES::GAMEPLAY);
    EXPECT_EQ(lockstep->Network().State(), Rooms::ClientState::Disconnected) << "no room service in the tutorial";
    const Game::GameConfigAsset* config = lockstep->currentGameConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->isTutorial);
    // The offline countdown drew the simulated count over its 3 s and the room of 6.
    const Game::HUDManager* hud = Game::HUDManager::Instance();
    EXPECT_GE(hud->mmFakeCountTimers.size(), 4u);
    EXPECT_LE(hud->mmFakeCountTimers.size(), 5u);
    for (const float t : hud->mmFakeCountTimers) EXPECT_LE(t, 3);

    Lockstep::Runner* runner = Lockstep::Runner::Default();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->RunnerId(), "LOCALDEBUG");
    // The local match has the configuration's full number of seats, although one person plays.
    EXPECT_EQ(runner->PlayerCount(), config->simulationConfig.maxPlayers);
    EXPECT_EQ(lockstep->runtimeConfig.Seed, config->simulationConfig.seed);
    const auto battles = Events("BattleStarted");
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(battles[0].at("type"), "tutorial");
    // A local match has no room, so the key is absent, not empty.
    EXPECT_EQ(battles[0].count("pelluxRoomID"), 0u);
    // The player's record reaches the simulation with the first polled input.
    ASSERT_TRUE(Pump([&] {
        // Both can be null at first: the runner may have no verified frame yet, and a frame has no
        // data for the player until the input carrying the record is simulated.
        const auto* frame = static_cast<const Match::Frame*>(runner->VerifiedFrame());
        return frame != nullptr && frame->GetPlayerData(Lockstep::PlayerRef::FromPlayer(0)) != nullptr;
    }));
    // Fetched again because the pointer in the condition above was local to it.
    const auto* frame = static_cast<const Match::Frame*>(runner->VerifiedFrame());
    EXPECT_EQ(frame->GetPlayerData(Lockstep::PlayerRef::FromPlayer(0))->nickname, std::optional<std::string>("Rookie"));
}

struct VersionCase {
    const char* name;
    const char* environment;
    bool overrideVersion;
    // Asks for "v. " in front of the version.
    bool prefix;
    const char* version;
};

class VersionTest : public LockstepStatesTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionTest, TheVersionFollowsTheEnvironmentAndTheOverride) {
    const VersionCase c = GetParam();
    Framework::AppVersion::SetEnvironment(c.environment);
    Game::Options::Instance()->overrideVersion = c.overrideVersion;
    // Set in every row, so the overrideVersion flag alone decides whether the text is used.
    Game::Options::Instance()->versionOverride = "custom-build";
    // Stops here when the version data did not load, before Version is asked for.
    ASSERT_NE(Game::LockstepVersion::Instance(), nullptr) << "data/client/LockstepVersion.json";
    EXPECT_EQ(Game::LockstepVersion::Version(c.prefix), c.version);
}

// DEV and QA share the number 2283 and differ in the suffix, while PROD has its own, 0.0.1. The
// override replaces the whole text in DEV, suffix included, and has no effect in PROD.
INSTANTIATE_TEST_SUITE_P(Environments, VersionTest,
                         ::testing::Values(VersionCase{"Dev", "DEV", false, false, "2283_DEV"},
                                           VersionCase{"QAWithPrefix", "QA", false, true, "v. 2283_QA"},
                                           VersionCase{"DevOverridden", "DEV", true, false, "custom-build"},
                                           VersionCase{"ProdIgnoresTheOverride", "PROD", true, false, "0.0.1_PROD"},
                                           VersionCase{"ProdWithPrefix", "PROD", false, true, "v. 0.0.1_PROD"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LockstepStatesTest, TheShippedListsHoldATutorialAndABadCountIsRefusedWithItsField) {
    const Game::GameConfigs online = Game::GameConfigList::Load(Game::GameConfigList::OnlineResource);
    const Game::GameConfigs offline = Game::GameConfigList::Load(Game::GameConfigList::OfflineResource);
    ASSERT_FALSE(online.empty());
    ASSERT_FALSE(offline.empty());
    for (const Game::GameConfigs* list : {&online, &offline}) {
        // Both flags must sit on the same entry, as on the tutorial entry in the configuration
        // choice above.
        EXPECT_TRUE(std::any_of(list->begin(), list->end(), [](const auto& c) { return c->isTutorial && c->useInFTUE; }));
        for (const auto& config : *list) {
            EXPECT_FALSE(config->name().empty());
            // Real players take some of the match's seats, so their limit may not exceed the
            // total.
            EXPECT_GE(config->simulationConfig.maxPlayers, config->simulationConfig.maxRealPlayers) << config->name();
        }
    }
    Game::ClientJsonReader reader;
    const auto json = nlohmann::json::parse(
        R"({"configs": [{"name": "x", "simulationConfig": {"maxRealPlayers": 300}}]})");
    // A bad value rejects the whole list: the result is null, and the reason stays in the reader.
    // Its text carries the path to the field, with the index of the entry, so a wrong line in a
    // long list can be found.
    EXPECT_EQ(Game::GameConfigList::Read(json, reader), nullptr);
    ASSERT_TRUE(reader.Error().has_value());
    EXPECT_NE(reader.Error()->find("configs[0].simulationConfig.maxRealPlayers"), std::string::npos) << *reader.Error();
}

}  // namespace
}  // namespace LockstepTests
