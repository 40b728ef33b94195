// Members that break the rules on purpose, against a server on 127.0.0.1: one that sends its
// inputs ahead of the others, one that sends more than its bounds a second, many that flood
// their room with large updates or joins, and what the server holds for them.

#include <gtest/gtest.h>

#include <chrono>

#include "platform/sim/DeterministicConfig.h"
#include "tests/platform/rooms/RoomTestKit.h"

namespace Rooms {
namespace {

using internal::MessageType;
using Testing::Connected;
using Testing::InLobby;
using Testing::Probe;
using Testing::Pump;
using Testing::RawPeer;
using Testing::ServerFixture;

RoomOptions HostileRoomOptions(int32_t maximum, bool relay = false) {
    RoomOptions options;
    options.MaxPlayers = maximum;
    options.Plugin = relay ? RoomServerSettings{}.RelayPlugin : "";
    return options;
}

// A raw peer that joined the room by name.
bool RawJoined(RawPeer& peer, const std::string& room, const Properties& player = {}) {
    if (!InLobby(peer)) {
        return false;
    }
    peer.Send(internal::EncodeJoin(room, player));
    return Pump({}, [&] { return peer.Got(MessageType::Joined); }, {&peer});
}

Properties LargeProperties(int32_t count, size_t bytes, uint8_t fill) {
    Properties properties;
    for (int32_t i = 0; i < count; ++i) {
        properties["p" + std::to_string(i)] = std::vector<uint8_t>(bytes, fill);
    }
    return properties;
}

TEST(HostileMembers, AMemberRunningAheadIsRefusedPastTheWindowAndClosesNoTickForTheOthers) {
    RoomServerSettings settings;
    // Time closes nothing here: only inputs do.
    settings.RelayGraceMs = 600'000;
    ServerFixture server(settings);
    Probe honest;
    ASSERT_TRUE(Connected(honest, server.Port()));
    honest.Client.CreateRoom("relay", HostileRoomOptions(2, true));
    ASSERT_TRUE(Pump({&honest}, [&] { return honest.Has("JoinedRoom [master]"); }));
    RawPeer forged(server.Port());
    ASSERT_TRUE(RawJoined(forged, "relay"));
    honest.Client.SetRoomProperties({{"START", true}});
    ASSERT_TRUE(Pump({&honest}, [&] { return forged.Got(MessageType::RoomChanged); }, {&forged}));
    const std::vector<uint8_t> deterministic = Lockstep::DeterministicConfig{}.ToBytes();
    honest.Client.RequestRelayStart({1}, deterministic);
    forged.Send(internal::EncodeRelayStart(std::vector<uint8_t>{2}, deterministic), internal::RelayChannel);
    ASSERT_TRUE(Pump({&honest}, [&] { return honest.Start && forged.Got(MessageType::RelayStarted); }, {&forged}));
    const int32_t forgedSlot = 1 - honest.Start->Slot;

    // Every tick of the first 300 at once: the window (prediction window and input delay,
    // 10 ticks) is taken, the rest refused, and the member hears it once.
    const Lockstep::PlayerInput input{{7}, 0, std::nullopt};
    for (int32_t tick = 1; tick <= 300; ++tick) {
        forged.Send(internal::EncodeInput(tick, forgedSlot, input), internal::RelayChannel);
    }
    ASSERT_TRUE(Pump({&honest}, [&] { return server.Server.Stats().InputsRefused == 290; }, {&forged}));
    ASSERT_TRUE(Pump({&honest}, [&] { return !forged.Refusals().empty(); }, {&forged}));
    EXPECT_EQ(forged.Refusals().front(), (std::pair<int, std::string>{static_cast<int>(MessageType::Input), "TooFarAhead"}));

    // Then large inputs for the ticks it may still send: what the room holds for the member
    // is bounded, the rest refused.
    const Lockstep::PlayerInput large{std::vector<uint8_t>(1000, 1), 0, std::vector<uint8_t>(8000, 2)};
    for (int32_t tick = 11; tick <= 20; ++tick) {
        forged.Send(internal::EncodeInput(tick, forgedSlot, large), internal::RelayChannel);
    }
    forged.Send(internal::EncodeChecksum(1, 99), internal::RelayChannel);
    ASSERT_TRUE(Pump({&honest}, [&] { return honest.Client.Relay().ReceiveChecksum().has_value(); }, {&forged}));
    EXPECT_GT(server.Server.Stats().InputsRefused, 290u);

    // No tick closed without the honest member: the first set is tick 1 with its own input.
    EXPECT_FALSE(forged.Got(MessageType::TickSet));
    honest.Client.Relay().SendInput(honest.Start->Slot, 1, Lockstep::PlayerInput{{5}, 0, std::nullopt});
    Lockstep::TickSet set;
    ASSERT_TRUE(Pump({&honest}, [&] { return honest.Client.Relay().ReceiveTickSet(set); }, {&forged}));
    EXPECT_EQ(set.Tick, 1);
    EXPECT_EQ(set.Inputs[static_cast<size_t>(honest.Start->Slot)].Bytes, std::vector<uint8_t>{5});
    EXPECT_EQ(set.Inputs[static_cast<size_t>(forgedSlot)].Bytes, std::vector<uint8_t>{7});
    EXPECT_EQ(server.Server.Stats().Dropped, 0u);
}

TEST(HostileMembers, AMemberOverItsBudgetsHearsTooFastWhileTheOthersAreServed) {
    RoomServerSettings settings;
    settings.MaxClientMessagesPerSecond = 50;
    ServerFixture server(settings);
    Probe master;
    ASSERT_TRUE(Connected(master, server.Port()));
    master.Client.CreateRoom("room", HostileRoomOptions(4));
    ASSERT_TRUE(Pump({&master}, [&] { return master.Has("JoinedRoom [master]"); }));
    RawPeer flooder(server.Port());
    ASSERT_TRUE(RawJoined(flooder, "room"));
    const auto started = std::chrono::steady_clock::now();
    for (int32_t i = 0; i < 500; ++i) {
        flooder.Send(internal::EncodeSetPlayerProps({{"n", i}}));
    }
    ASSERT_TRUE(Pump({&master}, [&] { return !flooder.Refusals().empty() && flooder.Acknowledged(); }, {&flooder}));
    EXPECT_EQ(flooder.Refusals().front(),
              (std::pair<int, std::string>{static_cast<int>(MessageType::SetPlayerProps), "TooFast"}));
    // The server has taken the whole flood in: the master's update goes out after all that
    // was accepted of it.
    master.Client.SetRoomProperties({{"Time", 1.0f}});
    ASSERT_TRUE(Pump({&master}, [&] { return master.Has("RoomChanged Time:float [master]"); }, {&flooder}));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const RoomServerStats stats = server.Server.Stats();
    const size_t accepted = master.Count("PlayerChanged 2 n:int [master]");
    EXPECT_EQ(accepted + stats.TooFast, 500u);
    // A second's worth at once (less the hello and the join), then 50 a second.
    EXPECT_LE(static_cast<double>(accepted), 48 + 50 * seconds) << seconds << " s";
    EXPECT_TRUE(flooder.Connected);
}

// Six members update 16 properties of 1000 bytes each as fast as they can, then leave and
// join again with them, beside an honest member that only listens.
TEST(HostileMembers, HoweverManyMembersFloodTheRoomEachMemberHearsAtMostTheRoomsBudget) {
    RoomServerSettings settings;
    ServerFixture server(settings);
    Probe master, honest;
    ASSERT_TRUE(Connected(master, server.Port()));
    master.Client.CreateRoom("room", HostileRoomOptions(8));
    ASSERT_TRUE(Pump({&master}, [&] { return master.Has("JoinedRoom [master]"); }));
    ASSERT_TRUE(Connected(honest, server.Port()));
    honest.Client.JoinRoom("room");
    ASSERT_TRUE(Pump({&master, &honest}, [&] { return honest.Has("JoinedRoom"); }));

    const auto started = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<RawPeer>> flooders;
    std::vector<RawPeer*> raw;
    for (int32_t f = 0; f < 6; ++f) {
        flooders.push_back(std::make_unique<RawPeer>(server.Port()));
        raw.push_back(flooders.back().get());
        ASSERT_TRUE(RawJoined(*raw.back(), "room"));
    }
    ASSERT_TRUE(Pump({&master, &honest}, [&] { return honest.Has("PlayerJoined 8"); }, raw));
    const size_t heardBefore = honest.Lines.size();
    const Properties large = LargeProperties(16, 1000, 3);
    for (int32_t round = 0; round < 10; ++round) {
        for (RawPeer* peer : raw) {
            peer->Send(internal::EncodeSetPlayerProps(large));
        }
    }
    for (int32_t round = 0; round < 5; ++round) {
        for (RawPeer* peer : raw) {
            peer->Send(internal::EncodeLeave());
            peer->Send(internal::EncodeJoin("room", large));
        }
    }
    // The master's marker goes out after everything accepted of the flood.
    ASSERT_TRUE(Pump({&master, &honest}, [&] {
        return std::all_of(raw.begin(), raw.end(), [](RawPeer* peer) { return peer->Refusals().size() >= 1; });
    }, raw));
    master.Client.SetRoomProperties({{"Time", 2.0f}});
    ASSERT_TRUE(Pump({&master, &honest}, [&] { return honest.Has("RoomChanged Time:float"); }, raw));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // Each large event is over 16 000 bytes; the room sent at most its budget's capacity
    // and its rate for the time that passed.
    size_t large_events = 0;
    for (const std::string& line : std::vector<std::string>(honest.Lines.begin() + heardBefore, honest.Lines.end())) {
        large_events += line.rfind("PlayerChanged ", 0) == 0 || line.rfind("PlayerJoined ", 0) == 0 ? 1 : 0;
    }
    const double budget = static_cast<double>(settings.MaxRoomEventBytesPerSecond) * (1 + seconds);
    EXPECT_LE(static_cast<double>(large_events) * 16000, budget) << large_events << " in " << seconds << " s";
    EXPECT_LT(large_events, 6u * 15u) << "some were refused";
    const RoomServerStats stats = server.Server.Stats();
    EXPECT_EQ(stats.Dropped, 0u);
    EXPECT_EQ(honest.Client.State(), ClientState::InRoom);
}

TEST(HostileMembers, WhatTheServerHoldsForAMemberAndForARoomIsBounded) {
    RoomServerSettings settings;
    settings.MaxMemberBytes = 2000;
    settings.MaxRoomBytes = 5000;
    ServerFixture server(settings);
    Probe master, member, joiner, other;
    for (Probe* probe : {&master, &member, &joiner, &other}) {
        ASSERT_TRUE(Connected(*probe, server.Port()));
    }
    master.Client.CreateRoom("room", HostileRoomOptions(8));
    ASSERT_TRUE(Pump({&master}, [&] { return master.Has("JoinedRoom [master]"); }));
    member.Client.JoinRoom("room");
    ASSERT_TRUE(Pump({&member}, [&] { return member.Has("JoinedRoom"); }));

    const auto text = [](size_t bytes) { return std::string(bytes, 'x'); };
    // A member's own properties: 1 + 1000 and 1 + 1000 are over 2000.
    member.Client.SetPlayerProperties({{"a", text(1000)}, {"b", text(1000)}});
    ASSERT_TRUE(Pump({&member}, [&] { return member.Has("Refused SetPlayerProperties MemberDataTooLarge"); }));
    member.Client.SetPlayerProperties({{"a", text(999)}, {"b", text(999)}});
    ASSERT_TRUE(Pump({&member}, [&] { return member.Has("PlayerChanged 2 a:text,b:text"); }));
    // The room: 2000 of the member and 3 * 1001 of its own are over 5000.
    master.Client.SetRoomProperties({{"c", text(1000)}, {"d", text(1000)}, {"e", text(1000)}});
    ASSERT_TRUE(Pump({&master}, [&] { return master.Has("Refused SetRoomProperties RoomDataTooLarge [master]"); }));
    master.Client.SetRoomProperties({{"c", text(1000)}, {"d", text(1000)}});
    ASSERT_TRUE(Pump({&master}, [&] { return master.Has("RoomChanged c:text,d:text [master]"); }));
    // A joiner whose properties the room cannot hold any more.
    joiner.Client.SetPlayerProperties({{"n", text(1000)}});
    joiner.Client.JoinRoom("room");
    ASSERT_TRUE(Pump({&joiner}, [&] { return joiner.Has("JoinRoomFailed RoomDataTooLarge"); }));
    // A random join passes over that room to one that can.
    other.Client.CreateRoom("second", HostileRoomOptions(8));
    ASSERT_TRUE(Pump({&other}, [&] { return other.Has("JoinedRoom [master]"); }));
    joiner.Client.JoinRandomRoom();
    ASSERT_TRUE(Pump({&joiner}, [&] { return joiner.Has("JoinedRoom"); }));
    EXPECT_EQ(joiner.Client.CurrentRoom()->Name, "second");
}

}  // namespace
}  // namespace Rooms
