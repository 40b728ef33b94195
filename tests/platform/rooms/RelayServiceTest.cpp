// Rooms with the relay, against a server on 127.0.0.1: the start (the master's runtime
// configuration for all, a different deterministic one refused) and relayed runners over
// RoomClients agreeing on every verified tick, also on a lossy or slow network.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/sim/DeterministicConfig.h"
#include "platform/sim/Runner.h"
#include "tests/platform/rooms/RoomTestKit.h"
#include "tests/platform/sim/TallyFrame.h"

namespace Rooms {
namespace {

using Testing::Connected;
using Testing::Probe;
using Testing::Pump;
using Testing::ServerFixture;

// Members in one relay room, the first its master, started with "START".
struct RelayRoom {
    // Members join one at a time, each seen in the room before the next connects, so actor numbers
    // follow the index in Probes: index 0 is actor 1 and the master, index 1 is actor 2. The size
    // may exceed the members, which leaves slots empty.
    RelayRoom(int32_t members, int32_t size, RoomServerSettings serverSettings = {}, RoomClientSettings clientSettings = {},
              uint64_t lossSeed = 0)
        : Server(std::move(serverSettings)) {
        for (int32_t m = 0; m < members; ++m) {
            RoomClientSettings settings = clientSettings;
            // This overwrites a seed set in clientSettings and gives each client its own: a
            // lossSeed of 7 with three members makes 7, 8 and 9.
            settings.IncomingLoss.Seed = lossSeed + static_cast<uint64_t>(m);
            Probes.push_back(std::make_unique<Probe>(settings));
            Probe& probe = *Probes.back();
            EXPECT_TRUE(Connected(probe, Server.Port()));
            if (m == 0) {
                RoomOptions options;
                options.MaxPlayers = size;
                options.Plugin = RoomServerSettings{}.RelayPlugin;
                probe.Client.CreateRoom("relay", options);
            } else {
                probe.Client.JoinRoom("relay");
            }
            // The earlier members are pumped too, so they stay serviced while the newcomer joins.
            // Two lines are accepted because the master's log lines end in its mark and the
            // others' do not.
            EXPECT_TRUE(Pump(All(), [&] { return probe.Has("JoinedRoom") || probe.Has("JoinedRoom [master]"); }));
        }
        Probes[0]->Client.SetRoomProperties({{"START", true}});
        // A start request made before the relay has begun is refused with NotStarted, so the room
        // counts as ready only when every member has seen a change.
        EXPECT_TRUE(Pump(All(), [&] {
            return std::all_of(Probes.begin(), Probes.end(), [](const auto& p) { return !p->Changes.empty(); });
        }));
    }
    std::vector<Probe*> All() {
        std::vector<Probe*> all;
        for (auto& probe : Probes) {
            all.push_back(probe.get());
        }
        return all;
    }

    // Declared before Probes: the constructor needs its port to connect them, and on destruction
    // the clients go first, while their server still exists.
    ServerFixture Server;
    // Held by pointer, because All() and the waiting lambdas refer to single probes, which must
    // not move when the vector grows.
    std::vector<std::unique_ptr<Probe>> Probes;
};

TEST(RelayService, EveryMemberRunsTheMastersRuntimeConfigurationAndAMismatchGetsNoSlot) {
    RelayRoom room(3, 4);
    const std::vector<uint8_t> deterministic = Lockstep::DeterministicConfig{}.ToBytes();
    Lockstep::DeterministicConfig other;
    // One differing setting is enough to have the whole configuration refused.
    other.InputDelay = 5;
    for (size_t m = 0; m < 3; ++m) {
        // Each fills its own runtime configuration (its own seed, say).
        room.Probes[m]->Client.RequestRelayStart({static_cast<uint8_t>(10 + m)}, m == 2 ? other.ToBytes() : deterministic);
    }
    // No start goes out before every member has been answered or has asked, so the two starts and
    // the refusal are awaited together.
    ASSERT_TRUE(Pump(room.All(), [&] {
        return room.Probes[0]->Start && room.Probes[1]->Start &&
               room.Probes[2]->Has("Refused RequestRelayStart ConfigMismatch");
    }));
    for (size_t m = 0; m < 2; ++m) {
        const Lockstep::RelayStart& start = *room.Probes[m]->Start;
        // Member 0 asked with {10} and member 1 with {11}; both must run {10}.
        EXPECT_EQ(start.RuntimeConfig, std::vector<uint8_t>{10});
        EXPECT_EQ(start.DeterministicConfig, deterministic);
        // Only accepted members take slots. Actor 3 was refused, so slot 2 reads -1 just like slot
        // 3, which nobody joined for.
        EXPECT_EQ(start.Actors, (std::vector<int32_t>{1, 2, -1, -1}));
        EXPECT_EQ(start.Slot, static_cast<int32_t>(m));
    }
    EXPECT_FALSE(room.Probes[2]->Start.has_value());
    // A room without the relay has nobody to ask.
    Probe alone;
    ASSERT_TRUE(Connected(alone, room.Server.Port()));
    RoomOptions options;
    options.MaxPlayers = 2;
    // Plugin stays at its default here, while RelayRoom names the relay's plugin for its room.
    alone.Client.CreateRoom("plain", options);
    ASSERT_TRUE(Pump({&alone}, [&] { return alone.Has("JoinedRoom [master]"); }));
    alone.Client.RequestRelayStart({}, deterministic);
    ASSERT_TRUE(Pump({&alone}, [&] { return alone.Has("Refused RequestRelayStart NoRelay [master]"); }));
}

// Keeps one member's checksums by tick, so that the members' runs can be compared once all have
// finished.
class Verified final : public Lockstep::RunnerCallbacks {
public:
    void OnTickSimulated(Lockstep::Runner&, const Lockstep::FrameBase& frame) override {
        // Frames built on predicted input may differ between members until the real inputs arrive;
        // only verified ones have to agree.
        if (frame.IsVerified()) {
            Checksums[frame.Number()] = frame.CalculateChecksum();
        }
    }
    void OnChecksumError(Lockstep::Runner&, const Lockstep::ChecksumMismatch&) override { ++Mismatches; }
    std::map<int32_t, uint64_t> Checksums;
    int Mismatches = 0;
};

// Runs relayed tally runners over the room's clients until each has verified `ticks`.
void PlayRelayed(RelayRoom& room, int32_t ticks) {
    const size_t members = room.Probes.size();
    Lockstep::DeterministicConfig config;
    // Even the shortest run here, 120 ticks, spans six such intervals, so a count of no mismatches
    // rests on several reports.
    config.ChecksumInterval = 20;
    for (auto& probe : room.Probes) {
        probe->Client.RequestRelayStart({1}, config.ToBytes());
    }
    ASSERT_TRUE(Pump(room.All(), [&] {
        return std::all_of(room.Probes.begin(), room.Probes.end(), [](const auto& p) { return p->Start.has_value(); });
    }));
    // The runners keep pointers to elements of these two vectors. They are sized once and never
    // grown, and they are declared before the runners so that they outlive them.
    std::vector<Lockstep::Testing::ScriptedInput> inputs(members);
    std::vector<Verified> records(members);
    std::vector<std::unique_ptr<Lockstep::Runner>> runners;
    for (size_t m = 0; m < members; ++m) {
        const Lockstep::RelayStart& start = *room.Probes[m]->Start;
        runners.push_back(std::make_unique<Lockstep::Runner>(Lockstep::Testing::TallySetup()));
        Lockstep::StartParams params;
        // The configuration is read back from the relay's start, not taken from the local one, so
        // the runner uses what was really delivered.
        params.Config = *Lockstep::DeterministicConfig::FromBytes(start.DeterministicConfig);
        // This counts slots, not members: three members in a room of four give 4, and the empty
        // slot's owner is -1.
        params.PlayerCount = static_cast<int32_t>(start.Actors.size());
        params.SlotOwners = start.Actors;
        params.Input = &inputs[m];
        params.Callbacks = &records[m];
        params.Relay = &room.Probes[m]->Client.Relay();
        runners.back()->Start("member", params);
    }
    ASSERT_TRUE(Pump(room.All(), [&] {
        bool done = true;
        for (auto& runner : runners) {
            // Every runner steps on every pass, also one already past the target, because the
            // others' ticks wait for its inputs. Putting the step inside the condition below would
            // skip runners as soon as one was behind.
            runner->Step();
            done = done && runner->VerifiedTick() >= ticks;
        }
        return done;
    }));
    // An honest runner never sends past the relay's window.
    EXPECT_EQ(room.Server.Server.Stats().InputsRefused, 0u);
    for (size_t m = 0; m < members; ++m) {
        EXPECT_EQ(records[m].Mismatches, 0);
        for (int32_t tick = 1; tick <= ticks; ++tick) {
            // The lookup throws when a tick has no record, so a tick that was verified but never
            // reported fails too, even for member 0, which is otherwise compared with itself.
            EXPECT_EQ(records[m].Checksums.at(tick), records[0].Checksums.at(tick)) << "member " << m << " tick " << tick;
        }
    }
}

TEST(RelayService, RelayedRunnersOverRoomClientsAgreeOnEveryVerifiedTick) {
    // The fourth slot stays empty, so the runners also play with a slot nobody owns.
    RelayRoom room(3, 4);
    PlayRelayed(room, 180);
}

TEST(RelayService, RelayedRunnersAgreeOnEveryVerifiedTickWithTheServerOnSeveralThreads) {
    RoomServerSettings settings;
    settings.Threads = 4;
    // Eight members: all on one of the four threads is a chance of one in 16 000, and then
    // this is the test above.
    RelayRoom room(8, 8, settings);
    PlayRelayed(room, 180);
    const RoomServerStats stats = room.Server.Server.Stats();
    EXPECT_EQ(stats.Threads, 4);
    // These are lower bounds, since runners go on past the target while slower ones catch up; 8
    // members over 180 ticks make at least 1440 inputs.
    EXPECT_GE(stats.TickSets, 180u);
    EXPECT_GE(stats.Inputs, 8u * 180u);
}

TEST(RelayService, RelayedRunnersAgreeWithEveryHostDroppingFivePercentOfItsDatagrams) {
    RoomServerSettings server;
    server.IncomingLoss = {5, 99};
    RoomClientSettings client;
    // Only the percentage is set, as RelayRoom fills in each client's seed.
    client.IncomingLoss.Percent = 5;
    RelayRoom room(3, 3, server, client, 7);
    PlayRelayed(room, 180);
}

TEST(RelayService, RelayedRunnersAgreeWithTheServerDroppingAFifthAndDelayingTheRest) {
    RoomServerSettings server;
    server.IncomingLoss = {20, 5, 30};
    RelayRoom room(2, 2, server);
    PlayRelayed(room, 120);
    // Every round trip takes the delay.
    ASSERT_TRUE(Pump(room.All(), [&] { return room.Probes[0]->Client.Ping() > 0; }));
    // Only what the server receives is delayed, so a round trip contains the 30 once, not twice.
    EXPECT_GE(room.Probes[0]->Client.Ping(), 30);
}

TEST(RelayService, RelayedRunnersStayConnectedOnALinkThatLosesAFifthEachWayAndIsSlow) {
    RoomServerSettings server;
    server.IncomingLoss = {20, 11, 30};
    RoomClientSettings client;
    // The seed given here does not last: RelayRoom replaces it with 21 and 22.
    client.IncomingLoss = {20, 1, 30};
    RelayRoom room(2, 2, server, client, 21);
    PlayRelayed(room, 300);
    for (const auto& probe : room.Probes) {
        EXPECT_EQ(probe->Client.State(), ClientState::InRoom);
    }
    // The clients' own state is checked above; this asks the server's side, which could have given
    // up a link on its own.
    EXPECT_EQ(room.Server.Server.Stats().Clients, 2);
}

}  // namespace
}  // namespace Rooms
