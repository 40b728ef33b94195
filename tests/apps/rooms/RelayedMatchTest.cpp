// Matches in lockstep across a room server: four clients on threads of their own, each
// with its own runner and match on the default data (bots and scripted humans), start from
// their own seeds, run the master's configuration through the relay and agree on every
// checked tick; also with one client paused, with one leaving, and with every host dropping
// 5 % of the datagrams it receives.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "apps/match/MatchData.h"
#include "apps/match/MatchPlay.h"
#include "platform/rooms/DisconnectCause.h"
#include "platform/rooms/RoomClient.h"
#include "platform/rooms/RoomServer.h"
#include "platform/sim/ChecksumComparison.h"
#include "platform/sim/DeterministicConfig.h"
#include "platform/sim/Runner.h"
#include "sim/scripted/ScriptedHumans.h"
#include "sim/state/Frame.h"
#include "sim/state/MatchSimulation.h"

namespace {

using namespace std::chrono_literals;

constexpr int32_t Members = 4;
constexpr int32_t Bots = 4;
// Verified ticks each member plays: a few seconds of match.
constexpr int32_t Target = 240;
constexpr int32_t CheckEvery = 30;
// A member that has not finished by then fails the test instead of hanging it.
constexpr auto Patience = 120s;

const MatchApp::MatchData& Data() {
    static const std::unique_ptr<MatchApp::MatchData> data = [] {
        std::string error;
        auto loaded = MatchApp::MatchData::Load(std::string(CELLBLOCK_SOURCE_DIR) + "/data", error);
        EXPECT_NE(loaded, nullptr) << error;
        return loaded;
    }();
    return *data;
}

struct Scenario {
    // The member that pauses at this verified tick until the others have verified that many
    // ticks more; or that leaves at this tick.
    int32_t PausedMember = -1;
    int32_t LeavingMember = -1;
    int32_t At = 60;
    int32_t Ticks = 60;
    int32_t LossPercent = 0;
};

// What the members share: where they are, and the room's state of play.
struct Table {
    std::array<std::atomic<int32_t>, Members> Verified{};
    std::atomic<bool> RoomMade{false};
    std::atomic<bool> Failed{false};
    std::chrono::steady_clock::time_point Deadline = std::chrono::steady_clock::now() + Patience;

    bool TimeLeft() {
        if (std::chrono::steady_clock::now() > Deadline) {
            Failed = true;
        }
        return !Failed;
    }
    // The verified tick of every member but one (those that left count as done).
    bool OthersPast(int32_t member, int32_t tick, int32_t leaving) const {
        for (int32_t m = 0; m < Members; ++m) {
            if (m != member && m != leaving && Verified[static_cast<size_t>(m)].load() < tick) {
                return false;
            }
        }
        return true;
    }
};

// One member: its room client, and once the relay has answered, its runner and match.
class Member final : public Rooms::RoomCallbacks, public Lockstep::RunnerCallbacks {
public:
    Member(int32_t index, uint16_t port, Table& table, const Scenario& scenario)
        : _index(index), _port(port), _table(table), _scenario(scenario), _client(Settings(index, scenario)) {
        _client.AddCallbacks(this);
    }
    ~Member() override { _client.RemoveCallbacks(this); }

    void Run() {
        Play();
        if (_runner != nullptr && _runner->Started()) {
            _runner->Shutdown();
        }
        _client.Disconnect();
        while (_client.State() != Rooms::ClientState::Disconnected && _table.TimeLeft()) {
            _client.Service();
            _client.WaitForTraffic(5);
        }
    }

    // The match's seed as each member filled it, and as it ran.
    int32_t OwnSeed() const { return 100 + _index; }
    int32_t RunSeed = -1;
    std::map<int32_t, uint64_t> Checksums;
    // The verified tick at which each slot's player data arrived.
    std::map<int32_t, int32_t> DataTicks;
    int Mismatches = 0;
    bool Finished = false;
    // What went wrong for it, if anything (for the message of a member that did not finish).
    std::string Notes;

private:
    static Rooms::RoomClientSettings Settings(int32_t index, const Scenario& scenario) {
        Rooms::RoomClientSettings settings;
        settings.IncomingLoss = {scenario.LossPercent, 1000u + static_cast<uint64_t>(index)};
        return settings;
    }

    void Play() {
        if (!_client.Connect("127.0.0.1", _port, "relayed-match")) {
            _table.Failed = true;
            return;
        }
        while (_table.TimeLeft()) {
            _client.Service();
            if (_runner != nullptr && _runner->Started()) {
                const int32_t verified = _runner->VerifiedTick();
                _table.Verified[static_cast<size_t>(_index)] = verified;
                if (_index == _scenario.LeavingMember && verified >= _scenario.At) {
                    return;
                }
                if (_index == _scenario.PausedMember && verified >= _scenario.At && !_paused) {
                    // Frozen: no service, no step, until the others have gone on without it.
                    _paused = true;
                    while (!_table.OthersPast(_index, verified + _scenario.Ticks, _scenario.LeavingMember) &&
                           _table.TimeLeft()) {
                        std::this_thread::yield();
                    }
                    continue;
                }
                if (verified >= Target) {
                    Finished = true;
                    return;
                }
                if (_runner->Step()) {
                    continue;
                }
            }
            _client.WaitForTraffic(5);
        }
        Notes += " out of time in state " + std::to_string(static_cast<int>(_client.State())) +
                 (_runner != nullptr ? ", verified tick " + std::to_string(_runner->VerifiedTick()) : ", no runner");
    }

    // A member without a connection cannot finish: the test fails at once instead of
    // waiting out its patience.
    void OnFailedToConnect(Rooms::DisconnectCause cause) override {
        Notes += std::string(" failed to connect: ") + Rooms::DisconnectCauseName(cause) + ";";
        _table.Failed = true;
    }
    void OnConnectionFailed(Rooms::DisconnectCause cause) override {
        Notes += std::string(" connection failed: ") + Rooms::DisconnectCauseName(cause) + ";";
        _table.Failed = true;
    }
    void OnCreateRoomFailed(const std::string& reason) override { Notes += " create refused: " + reason + ";"; }
    void OnJoinRoomFailed(const std::string& reason) override { Notes += " join refused: " + reason + ";"; }
    void OnRequestRefused(const std::string& request, const std::string& reason) override {
        Notes += " " + request + " refused: " + reason + ";";
    }

    void OnJoinedLobby() override {
        if (_index == 0) {
            Rooms::RoomOptions options;
            options.MaxPlayers = Members;
            options.Plugin = Rooms::RoomServerSettings{}.RelayPlugin;
            _client.CreateRoom("match", options);
            return;
        }
        while (!_table.RoomMade && _table.TimeLeft()) {
            std::this_thread::yield();
        }
        _client.JoinRoom("match");
    }
    void OnJoinedRoom() override {
        if (_index == 0) {
            _table.RoomMade = true;
        }
    }
    void OnPlayerJoined(const Rooms::Player&) override {
        if (_client.IsMaster() && _client.CurrentRoom()->PlayerCount() == Members) {
            _client.SetRoomProperties({{"Options", std::vector<uint8_t>{0}}, {"START", true}});
        }
    }
    void OnRoomPropertiesChanged(const Rooms::Properties& changes) override {
        if (changes.count("START") == 0) {
            return;
        }
        // Every member fills its own configuration; the relay answers with the master's.
        MatchApp::MatchOptions options;
        options.Seed = OwnSeed();
        options.Players = Members + Bots;
        options.Humans = Members;
        Match::RuntimeConfig runtime = MatchApp::RuntimeConfigFor(Data(), options);
        runtime.numberOfPlayers = _client.CurrentRoom()->PlayerCount();
        _client.RequestRelayStart(Match::RuntimeConfig::ToByteArray(runtime), Deterministic().ToBytes());
    }
    void OnRelayStarted(const Lockstep::RelayStart& start) override {
        const std::optional<Match::RuntimeConfig> runtime = Match::RuntimeConfig::FromByteArray(start.RuntimeConfig);
        const std::optional<Lockstep::DeterministicConfig> config =
            Lockstep::DeterministicConfig::FromBytes(start.DeterministicConfig);
        if (!runtime || !config) {
            _table.Failed = true;
            return;
        }
        RunSeed = runtime->Seed;
        const auto slots = static_cast<int32_t>(start.Actors.size());
        _humans = std::make_unique<Match::ScriptedHumans>(Data().Map().BotNavMesh());
        _input = std::make_unique<Match::InputStreamProvider>(*_humans);
        _runner = std::make_unique<Lockstep::Runner>(MatchApp::CreateSimulation(Data(), *runtime, slots));
        Lockstep::StartParams params;
        params.Config = *config;
        params.PlayerCount = slots;
        params.SlotOwners = start.Actors;
        params.Input = _input.get();
        params.Callbacks = this;
        params.Relay = &_client.Relay();
        _runner->Start("member-" + std::to_string(_index), params);
    }

    void OnGameStarted(Lockstep::Runner& runner) override {
        const int32_t slot = runner.LocalPlayers()[0];
        Match::MatchSimulation::SendPlayerData(runner, slot, MatchApp::HumanRecord(slot));
    }
    void OnTickSimulated(Lockstep::Runner&, const Lockstep::FrameBase& base) override {
        _humans->SetFrame(&base);
        if (!base.IsVerified()) {
            return;
        }
        const auto& frame = static_cast<const Match::Frame&>(base);
        if (frame.Number() % CheckEvery == 0) {
            Checksums[frame.Number()] = frame.CalculateChecksum();
        }
        for (int32_t slot = 0; slot < Members; ++slot) {
            if (DataTicks.count(slot) == 0 && frame.GetPlayerData(Lockstep::PlayerRef::FromPlayer(slot)) != nullptr) {
                DataTicks[slot] = frame.Number();
            }
        }
    }
    void OnChecksumError(Lockstep::Runner&, const Lockstep::ChecksumMismatch&) override { ++Mismatches; }

    static Lockstep::DeterministicConfig Deterministic() {
        Lockstep::DeterministicConfig config;
        config.ChecksumInterval = CheckEvery;
        return config;
    }

    int32_t _index;
    uint16_t _port;
    Table& _table;
    const Scenario& _scenario;
    Rooms::RoomClient _client;
    std::unique_ptr<Match::ScriptedHumans> _humans;
    std::unique_ptr<Match::InputStreamProvider> _input;
    std::unique_ptr<Lockstep::Runner> _runner;
    bool _paused = false;
};

void Play(const Scenario& scenario) {
    Rooms::RoomServerSettings settings;
    settings.IncomingLoss = {scenario.LossPercent, 77};
    Rooms::RoomServer server(settings);
    ASSERT_TRUE(server.Start("127.0.0.1", 0)) << server.LastError();
    Data();
    Table table;
    std::vector<std::unique_ptr<Member>> members;
    for (int32_t m = 0; m < Members; ++m) {
        members.push_back(std::make_unique<Member>(m, server.Port(), table, scenario));
    }
    std::vector<std::thread> threads;
    for (auto& member : members) {
        threads.emplace_back([&member] { member->Run(); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    server.Stop();
    std::string notes;
    for (int32_t m = 0; m < Members; ++m) {
        notes += "\nmember " + std::to_string(m) + ":" + members[static_cast<size_t>(m)]->Notes;
    }
    ASSERT_FALSE(table.Failed) << "a member did not finish in time" << notes;

    const Member& master = *members[0];
    for (int32_t m = 0; m < Members; ++m) {
        const Member& member = *members[static_cast<size_t>(m)];
        SCOPED_TRACE("member " + std::to_string(m));
        EXPECT_EQ(member.RunSeed, master.OwnSeed()) << "every member runs the master's configuration, not its own";
        EXPECT_EQ(member.Mismatches, 0);
        EXPECT_EQ(member.Finished, m != scenario.LeavingMember);
        EXPECT_EQ(member.DataTicks, master.DataTicks) << "player data lands on one tick everywhere";
        int32_t compared = 0;
        for (const auto& [tick, checksum] : member.Checksums) {
            if (const auto other = master.Checksums.find(tick); other != master.Checksums.end()) {
                EXPECT_EQ(checksum, other->second) << "tick " << tick;
                ++compared;
            }
        }
        EXPECT_GE(compared, (m == scenario.LeavingMember ? scenario.At : Target) / CheckEvery);
    }
    EXPECT_EQ(master.DataTicks.size(), static_cast<size_t>(Members));
}

TEST(RelayedMatch, FourMembersFromTheirOwnSeedsPlayTheMastersMatchAndAgreeOnEveryCheckedTick) { Play({}); }

TEST(RelayedMatch, AMemberPausedASecondCatchesUpWhileTheOthersGoOnAndAgrees) {
    Scenario scenario;
    scenario.PausedMember = 3;
    Play(scenario);
}

TEST(RelayedMatch, TheOthersGoOnWhenAMemberLeaves) {
    Scenario scenario;
    scenario.LeavingMember = 2;
    scenario.At = 90;
    Play(scenario);
}

TEST(RelayedMatch, NothingDivergesAndEveryTickSetArrivesWhenEveryHostDropsFivePercentOfItsDatagrams) {
    Scenario scenario;
    scenario.LossPercent = 5;
    Play(scenario);
}

}  // namespace
