#pragma once
// The connection-state machine in a running game: a profile over the real save manager, the
// game's client data (the configuration lists of data/client, replaced where a test says),
// the simulation's default data as the engine-side database, an input provider of empty
// inputs, a room server of the test's own on 127.0.0.1 (a free port), and, in a test scene
// ("Gym": no level), the connection-state machine and the game flow of a framework already
// running. Other members of a room are plain room clients the test drives (Member).
//
// Frames advance the manual clock by Seconds each; Pump runs frames (servicing the members,
// with a millisecond of real time for the network) until a condition holds.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/AppVersion.h"
#include "framework/app/TrackingManager.h"
#include "framework/data/ABTestingDataManager.h"
#include "framework/data/GameDataBroker.h"
#include "game/flow/GameConfigAsset.h"
#include "game/flow/GameManager.h"
#include "game/flow/LockstepData.h"
#include "game/flow/LockstepVersion.h"
#include "game/flow/LockstepManager.h"
#include "game/flow/Main.h"
#include "game/flow/assets/SimulationAssets.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/common/ClientData.h"
#include "game/common/Options.h"
#include "game/flow/hud/HUDManager.h"
#include "game/progression/ABTestRecords.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/RoomServer.h"
#include "platform/sim/InputFlags.h"
#include "platform/sim/InputProvider.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "platform/sim_engine/RunnerStatics.h"
#include "sim/state/MatchSimulation.h"
#include "testing/SourceDir.h"
#include "tests/game/flow/GameRunState.h"
#include "tests/game/progression/ProfileFixture.h"

namespace LockstepTests {

using Game::CONNECTION_STATE;
using Game::CONNECTION_STATE_INFO;
using Game::GAMESTATES;
using Game::GAMESTATES_INFO;
using Game::GameManager;
using Game::LockstepManager;

// The GUID of the prison map of the started database (the level's map-data object names it
// in the game; the test scene has no level).
inline std::string MapGuid() {
    const auto database = Lockstep::EngineAssetDatabase::Simulation();
    const Lockstep::Asset* map = database != nullptr ? database->Find("Map") : nullptr;
    return map != nullptr ? map->Guid() : std::string();
}

// Every local player stands still.
class StandStill final : public Match::InputProvider {
public:
    std::pair<Match::Input, int32_t> PollInput(int32_t) override { return {Match::Input{}, Lockstep::InputFlags::Repeatable}; }
};

// Another member of a room: a plain room client that remembers what it heard.
class Member final : public Rooms::RoomCallbacks {
public:
    explicit Member(uint16_t port) : _port(port) { client.AddCallbacks(this); }
    ~Member() override {
        client.RemoveCallbacks(this);
        client.Disconnect();
    }
    bool Connect(const std::string& version) { return client.Connect("127.0.0.1", _port, version); }
    void OnJoinedLobby() override { inLobby = true; }
    void OnJoinedRoom() override { inRoom = true; }
    void OnRoomPropertiesChanged(const Rooms::Properties& changes) override {
        if (changes.count("START") != 0) started = true;
        if (changes.count("START") != 0 && requestStart) {
            Match::RuntimeConfig runtime;
            runtime.Seed = seed;
            runtime.numberOfPlayers = client.CurrentRoom()->PlayerCount();
            runtime.gameConfig.maxPlayers = 4;
            runtime.cheats = cheats;
            runtime.Map.Guid = MapGuid();
            client.RequestRelayStart(Match::RuntimeConfig::ToByteArray(runtime), Lockstep::DeterministicConfig{}.ToBytes());
        }
    }
    void OnRelayStarted(const Lockstep::RelayStart&) override { relayStarted = true; }

    Rooms::RoomClient client;
    bool inLobby = false;
    bool inRoom = false;
    bool started = false;
    bool relayStarted = false;
    // What it asks the relay for once the room starts.
    bool requestStart = true;
    int32_t seed = 4242;
    Match::Cheats cheats;

private:
    uint16_t _port;
};

class LockstepTest : public ProgressionTests::ProfileTest {
protected:
    static constexpr double Seconds = 0.25;

    void SetUp() override {
        ProfileTest::SetUp();
        Game::RegisterLockstepDataReaders();
        Game::ClientData::RegisterFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/data/client");
        Framework::AppVersion::SetEnvironment("DEV");
        Lockstep::RunnerStatics::SetDatabaseStart(
            [] { return Game::StartSimulationAssets(std::string(CELLBLOCK_SOURCE_DIR) + "/data").Ok(); });
        ASSERT_TRUE(server.Start("127.0.0.1", 0)) << server.LastError();
        LockstepManager::settings.serverPort = server.Port();
        LockstepManager::settings.disconnectTimeoutMs = 5000;
        timers = Engine::AssetObject::Create<Game::TimersDataAsset>();
        Engine::Resources::Register(std::string(Game::TimersDataAsset::ResourcePrefix) + "Timers", timers);
        Framework::TrackingManager::Instance()->Clear();
        Lockstep::InputProvider::Register(&input);
        heard = LockstepManager::onConnectionStateChanged().Add([this](CONNECTION_STATE state, CONNECTION_STATE_INFO info) {
            states.push_back(Game::ToString(state));
            infos.push_back(Game::ToString(info));
        });
        // The game's shipped A/B tests: "offlineMode" 0, every match online.
        auto* broker = Framework::Data::GameDataBroker::Instance();
        if (!Framework::Data::ABTestingDataManager::Instance())
            broker->RegisterManager(std::make_shared<Framework::Data::ABTestingDataManager>(), "");
        broker->ResetData<Framework::Data::ABTestingData>();
        Framework::Data::ABTestingDataManager::Instance()->UpdateData(Framework::Any::Shared(Game::ABTestRecords::Default()));
        profile = Start();
    }
    void TearDown() override {
        LockstepManager::onConnectionStateChanged().Remove(heard);
        Lockstep::InputProvider::Unregister(&input);
        members.clear();
        server.Stop();
        GameFlowTests::ResetGameRunState();
        LockstepManager::settings = Game::LockstepSettings{};
        LockstepManager::settings.serverPort = 0;
        Lockstep::RunnerStatics::SetDatabaseStart(nullptr);
        ProfileTest::TearDown();
    }

    // The game's first scene as it runs once the framework is up: the machine with the
    // configuration lists of the client data, then the game flow, whose start reaches START.
    void Open() {
        Game::Main::IsInitialized = true;
        Engine::SceneManager::LoadScene("Gym");
        lockstep = Engine::GameObject::Create("LockstepManager")->AddComponent<LockstepManager>();
        lockstep->gameConfigs = Game::GameConfigList::Load(Game::GameConfigList::OnlineResource);
        lockstep->offlineGameConfigs = Game::GameConfigList::Load(Game::GameConfigList::OfflineResource);
        if (onlineSize > 0)
            for (auto& config : lockstep->gameConfigs) config->simulationConfig.maxRealPlayers = onlineSize;
        Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        ASSERT_EQ(GameManager::GameState(), GAMESTATES::START);
        lockstep->runtimeConfig.Map.Guid = MapGuid();
        ASSERT_FALSE(lockstep->runtimeConfig.Map.Guid.empty());
    }
    // Play pressed in the menu.
    void Play() {
        GameManager::SetGameState(GAMESTATES::MENU, GAMESTATES_INFO::NONE);
        GameManager::SetGameState(GAMESTATES::MATCHMAKING, GAMESTATES_INFO::NONE);
    }

    void Frame(double seconds = Seconds) {
        clock->Advance(seconds);
        Engine::Runtime::RunFrame();
    }
    // Frames until the condition holds (the members serviced in between); false when it
    // still does not after many frames.
    bool Pump(const std::function<bool()>& condition, double seconds = Seconds, int frames = 4000) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            for (auto& member : members) member->client.Service();
            Frame(seconds);
            if (lockstep != nullptr) lockstep->Network().WaitForTraffic(1);
        }
        return condition();
    }
    ::testing::AssertionResult PumpTo(CONNECTION_STATE state, double seconds = Seconds) {
        if (Pump([&] { return lockstep->connectionState == state; }, seconds)) return ::testing::AssertionSuccess();
        std::string heardStates;
        for (std::size_t i = states.size() > 12 ? states.size() - 12 : 0; i < states.size(); ++i) heardStates += " " + states[i] + "/" + infos[i];
        return ::testing::AssertionFailure() << "never reached " << Game::ToString(state) << "; heard:" << heardStates;
    }
    Member& AddMember() {
        members.push_back(std::make_unique<Member>(server.Port()));
        return *members.back();
    }
    // A member in the lobby of this build's version.
    Member& MemberInLobby() {
        Member& member = AddMember();
        EXPECT_TRUE(member.Connect(Game::LockstepVersion::Version(false)));
        EXPECT_TRUE(Pump([&] { return member.inLobby; }));
        return member;
    }
    // The events of that name, in order.
    std::vector<Framework::TrackingManager::Properties> Events(const std::string& name) const {
        std::vector<Framework::TrackingManager::Properties> found;
        for (const auto& event : Framework::TrackingManager::Instance()->Events())
            if (event.Name == name) found.push_back(event.Properties);
        return found;
    }
    // The states heard from the first time `first` was entered.
    std::vector<std::string> StatesFrom(const std::string& first) const {
        for (std::size_t i = 0; i < states.size(); ++i)
            if (states[i] == first) return {states.begin() + static_cast<std::ptrdiff_t>(i), states.end()};
        return {};
    }

    Rooms::RoomServer server;
    std::shared_ptr<Game::UserData> profile;
    Game::TimersDataAsset* timers = nullptr;
    LockstepManager* lockstep = nullptr;
    // The room size of every online configuration (0: as the data has it).
    uint8_t onlineSize = 0;
    StandStill standStill;
    Match::InputStreamProvider input{standStill};
    std::vector<std::unique_ptr<Member>> members;
    std::vector<std::string> states;
    std::vector<std::string> infos;
    LockstepManager::OnConnectionStateChangedHandler heard;
};

}  // namespace LockstepTests
