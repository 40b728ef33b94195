// The rules the game relies on and the bounds, against a server on 127.0.0.1: only the
// master starts, "START" closes and hides at once, hostile input is answered while the
// others are served, a client that never reads is dropped.

#include <gtest/gtest.h>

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

// A master in its room and a second member.
struct TwoInARoom {
    explicit TwoInARoom(RoomServerSettings settings = {}) : Server(std::move(settings)) {
        RoomOptions options;
        options.MaxPlayers = 4;
        EXPECT_TRUE(Connected(Master, Server.Port()));
        Master.Client.CreateRoom("room", options);
        EXPECT_TRUE(Pump({&Master}, [&] { return Master.Has("JoinedRoom [master]"); }));
        EXPECT_TRUE(Connected(Member, Server.Port()));
        Member.Client.JoinRoom("room");
        EXPECT_TRUE(Pump({&Master, &Member}, [&] { return Member.Has("JoinedRoom") && Master.Has("PlayerJoined 2 [master]"); }));
    }
    // Both have seen a marker update: everything sent before it has been delivered.
    bool Settle(int32_t marker) {
        Master.Client.SetRoomProperties({{"marker", marker}});
        const auto seen = [&](const Probe& p) {
            return !p.Changes.empty() && p.Changes.back() == Properties{{"marker", marker}};
        };
        return Pump({&Master, &Member}, [&] { return seen(Master) && seen(Member); });
    }

    ServerFixture Server;
    Probe Master, Member;
};

TEST(ServerRules, OnlyTheMasterWritesStartOptionsTimeAndConfigIdxOrHidesTheRoomAndARefusalTellsNobodyElse) {
    TwoInARoom room;
    int32_t marker = 0;
    for (const char* key : {"START", "Options", "Time", "ConfigIdx"}) {
        room.Member.Client.SetRoomProperties({{key, true}, {"other", int32_t{1}}});
        ++marker;
        ASSERT_TRUE(Pump({&room.Master, &room.Member}, [&] {
            return room.Member.Count("Refused SetRoomProperties NotMaster") == static_cast<size_t>(marker);
        })) << key;
        // The master's marker goes out after the refusal: whatever the refused update had
        // sent would have reached the members before it.
        ASSERT_TRUE(room.Settle(marker));
        // Nothing of the refused update reached anybody, nothing of it was kept.
        for (Probe* probe : {&room.Master, &room.Member}) {
            EXPECT_EQ(probe->Changes.size(), static_cast<size_t>(marker)) << key;
            EXPECT_EQ(probe->Client.CurrentRoom()->CustomProperties.count("other"), 0u) << key;
        }
    }
    EXPECT_TRUE(room.Member.Client.CurrentRoom()->IsOpen);
    room.Master.Client.SetRoomProperties({{"Time", 3.5f}});
    ASSERT_TRUE(Pump({&room.Master, &room.Member}, [&] { return room.Member.Has("RoomChanged Time:float"); }));

    // Nor may the member hide the room from random joins.
    room.Member.Client.SetRoomVisible(false);
    ASSERT_TRUE(Pump({&room.Master, &room.Member}, [&] { return room.Member.Has("Refused SetRoomVisible NotMaster"); }));
    Probe joiner;
    ASSERT_TRUE(Connected(joiner, room.Server.Port()));
    joiner.Client.JoinRandomRoom();
    ASSERT_TRUE(Pump({&joiner}, [&] { return joiner.Has("JoinedRoom"); }));
    EXPECT_TRUE(room.Member.Client.CurrentRoom()->IsVisible);
    room.Master.Client.SetRoomVisible(false);
    ASSERT_TRUE(Pump({&room.Master, &room.Member}, [&] { return !room.Member.Client.CurrentRoom()->IsVisible; }));
}

TEST(ServerRules, StartClosesAndHidesTheRoomInTheSameStepAndAClosedRoomRefusesJoins) {
    TwoInARoom room;
    // What the member's room looked like as each update arrived.
    struct Flags final : RoomCallbacks {
        explicit Flags(RoomClient& client) : Client(client) {}
        void OnRoomPropertiesChanged(const Properties& changes) override {
            Seen.emplace_back(changes.count("START") != 0, Client.CurrentRoom()->IsOpen, Client.CurrentRoom()->IsVisible);
        }
        RoomClient& Client;
        std::vector<std::tuple<bool, bool, bool>> Seen;
    } flags(room.Member.Client);
    room.Member.Client.AddCallbacks(&flags);
    room.Master.Client.SetRoomProperties({{"Options", std::vector<uint8_t>{0, 1}}, {"START", true}});
    ASSERT_TRUE(Pump({&room.Master, &room.Member}, [&] { return !flags.Seen.empty(); }));
    room.Member.Client.RemoveCallbacks(&flags);
    EXPECT_EQ(flags.Seen, (std::vector<std::tuple<bool, bool, bool>>{{true, false, false}}));

    Probe late;
    ASSERT_TRUE(Connected(late, room.Server.Port()));
    late.Client.JoinRoom("room");
    ASSERT_TRUE(Pump({&late}, [&] { return late.Has("JoinRoomFailed RoomClosed"); }));
    late.Client.JoinRandomRoom();
    ASSERT_TRUE(Pump({&late}, [&] { return late.Has("JoinRandomFailed NoMatchingRoom"); }));
}

Properties ManyProperties(int count) {
    Properties properties;
    for (int i = 0; i < count; ++i) {
        properties["k" + std::to_string(i)] = int32_t{i};
    }
    return properties;
}

std::vector<uint8_t> CreateBody(int32_t maximum, const Properties& properties) {
    RoomOptions options;
    options.MaxPlayers = maximum;
    options.CustomProperties = properties;
    return internal::EncodeCreate("hostile", options, {});
}

TEST(ServerRules, HostileInputIsAnsweredWhileTheServerServesTheOthers) {
    TwoInARoom room;
    const RoomServerSettings bounds;
    struct Case {
        const char* Name;
        std::vector<uint8_t> Bytes;
        // The refusal expected (request type, rule), or none: the peer is disconnected.
        std::optional<std::pair<int, std::string>> Refusal;
    };
    const auto create = static_cast<int>(MessageType::Create);
    std::vector<uint8_t> unknownType = internal::BodyWriter(static_cast<MessageType>(200), 0).Take();
    const std::vector<Case> cases = {
        {"a packet over the bound", std::vector<uint8_t>(bounds.MaxPacketBytes + 1, 0x90), std::nullopt},
        {"an undecodable body", {0xC1, 0x00}, std::pair<int, std::string>{0, "BadBody"}},
        {"a body cut short", {0x93, 0x03}, std::pair<int, std::string>{0, "BadBody"}},
        {"a container bigger than the body", {0xDD, 0xFF, 0xFF, 0xFF, 0xFF}, std::pair<int, std::string>{0, "BadBody"}},
        {"an unknown type", unknownType, std::pair<int, std::string>{200, "UnknownType"}},
        {"fields of the wrong kind", internal::BodyWriter(MessageType::Create, 1).Int(5).Take(),
         std::pair<int, std::string>{create, "BadBody"}},
        {"too many properties", CreateBody(4, ManyProperties(bounds.MaxRoomProperties + 1)),
         std::pair<int, std::string>{create, "TooManyProperties"}},
        {"an oversized value", CreateBody(4, {{"big", std::string(bounds.MaxValueBytes + 1, 'x')}}),
         std::pair<int, std::string>{create, "ValueTooLong"}},
        {"an oversized key", CreateBody(4, {{std::string(bounds.MaxKeyBytes + 1, 'k'), 1}}),
         std::pair<int, std::string>{create, "KeyTooLong"}},
        {"a room over the size bound", CreateBody(bounds.MaxRoomSize + 1, {}),
         std::pair<int, std::string>{create, "RoomSizeOutOfRange"}},
        {"a room of no size", CreateBody(0, {}), std::pair<int, std::string>{create, "RoomSizeOutOfRange"}},
    };
    int32_t marker = 0;
    for (const Case& c : cases) {
        RawPeer peer(room.Server.Port());
        ASSERT_TRUE(InLobby(peer)) << c.Name;
        peer.Send(c.Bytes);
        if (c.Refusal) {
            ASSERT_TRUE(Pump({}, [&] { return !peer.Refusals().empty(); }, {&peer})) << c.Name;
            EXPECT_EQ(peer.Refusals(), (std::vector<std::pair<int, std::string>>{*c.Refusal})) << c.Name;
            EXPECT_TRUE(peer.Connected) << c.Name;
        } else {
            ASSERT_TRUE(Pump({}, [&] { return !peer.Connected; }, {&peer})) << c.Name;
            EXPECT_EQ(peer.DisconnectData, static_cast<uint32_t>(internal::DisconnectCode::PacketTooLarge));
        }
        // The room's members are served all the while, and nothing of the case was made.
        ASSERT_TRUE(room.Settle(++marker)) << c.Name;
    }
    EXPECT_EQ(room.Server.Server.Stats().Rooms, 1);
}

TEST(ServerRules, AClientThatNeverReadsIsDroppedAndItsRoomGoesOn) {
    RoomServerSettings settings;
    settings.MaxPendingBytes = 32 * 1024;
    // Only its unread data drops the silent client here: not its silence (ENet's time-out)
    // and not the master's budget.
    settings.ClientTimeoutMs = 600'000;
    settings.MaxClientBytesPerSecond = 64 * 1024 * 1024;
    TwoInARoom room(settings);
    RawPeer silent(room.Server.Port());
    ASSERT_TRUE(InLobby(silent));
    silent.Send(internal::EncodeJoin("room", {}));
    ASSERT_TRUE(Pump({&room.Master}, [&] { return room.Master.Has("PlayerJoined 3 [master]"); }, {&silent}));
    // From now on the raw peer acknowledges nothing. The master publishes one update at a
    // time, the next once both members have the last, so that only the silent one's unread
    // data grows, whatever the machine's load.
    size_t published = 0;
    ASSERT_TRUE(Pump({&room.Master, &room.Member}, [&] {
        if (room.Master.Has("PlayerLeft 3 master 1 [master]")) {
            return true;
        }
        if (room.Master.Changes.size() == published && room.Member.Changes.size() == published) {
            ++published;
            room.Master.Client.SetRoomProperties(
                {{"Time", std::vector<uint8_t>(900, static_cast<uint8_t>(published))}});
        }
        return false;
    }));
    EXPECT_EQ(room.Server.Server.Stats().Dropped, 1u);
    ASSERT_TRUE(room.Settle(1));
    EXPECT_EQ(room.Member.Client.CurrentRoom()->PlayerCount(), 2);
}

}  // namespace
}  // namespace Rooms
