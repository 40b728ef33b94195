// Rooms as clients see them, against a server on 127.0.0.1: versions, join random, what a
// joiner reads, change sets, the master's succession, player properties set early.

#include <gtest/gtest.h>

#include <memory>

#include "tests/platform/rooms/RoomTestKit.h"

namespace Rooms {
namespace {

using Testing::Connected;
using Testing::Probe;
using Testing::Pump;
using Testing::ServerFixture;

// Each test runs its own server and checks two things: the lines the probes' callbacks wrote and
// the room copy each client holds. A test connects its probes, has one create a room, which makes
// that one actor 1 and master, then lets others join and act. Pump services only the probes in its
// list, so a step names everyone whose reaction it waits for. Lines are matched whole, " [master]"
// included, so a wait also shows whether the probe was master when called. The fixture is declared
// before the probes, so the server outlives them.
RoomOptions Options(int32_t maximum, bool open = true, bool visible = true) {
    RoomOptions options;
    options.MaxPlayers = maximum;
    options.IsOpen = open;
    options.IsVisible = visible;
    return options;
}

// A refused call returns false at once instead of waiting out Pump's limit. Has searches all lines
// since the probe was made, so use this once per probe: a second call would be satisfied by the
// first room's line.
bool Create(Probe& probe, const std::string& name, const RoomOptions& options) {
    return probe.Client.CreateRoom(name, options) && Pump({&probe}, [&] { return probe.Has("JoinedRoom [master]"); });
}

TEST(RoomService, ClientsSeeOnlyTheRoomsOfTheirOwnVersion) {
    ServerFixture server;
    Probe first, other, same;
    ASSERT_TRUE(Connected(first, server.Port(), "v1"));
    ASSERT_TRUE(Connected(other, server.Port(), "v2"));
    ASSERT_TRUE(Connected(same, server.Port(), "v1"));
    ASSERT_TRUE(Create(first, "room", Options(4)));

    // The room is open, visible and has three free places, so only the version can rule it out.
    other.Client.JoinRandomRoom();
    ASSERT_TRUE(Pump({&other}, [&] { return other.Has("JoinRandomFailed NoMatchingRoom"); }));
    other.Client.JoinRoom("room");
    ASSERT_TRUE(Pump({&other}, [&] { return other.Has("JoinRoomFailed NoSuchRoom"); }));
    // The control: a client of the creator's version finds the room, so the two failures above are
    // not due to a missing room.
    same.Client.JoinRandomRoom();
    ASSERT_TRUE(Pump({&same}, [&] { return same.Has("JoinedRoom"); }));
    EXPECT_EQ(same.Client.CurrentRoom()->Name, "room");
}

TEST(RoomService, JoinRandomSkipsClosedInvisibleAndFullRooms) {
    ServerFixture server;
    Probe creators[4];
    // Options(1) is full as soon as its creator is inside. The one room that fits is created last,
    // so simply taking the oldest room would not pass.
    const std::pair<const char*, RoomOptions> rooms[] = {
        {"closed", Options(4, false)}, {"hidden", Options(4, true, false)}, {"full", Options(1)}, {"fits", Options(4)}};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Connected(creators[i], server.Port()));
        ASSERT_TRUE(Create(creators[i], rooms[i].first, rooms[i].second));
    }
    Probe joiner;
    ASSERT_TRUE(Connected(joiner, server.Port()));
    joiner.Client.JoinRandomRoom();
    ASSERT_TRUE(Pump({&joiner}, [&] { return joiner.Has("JoinedRoom"); }));
    EXPECT_EQ(joiner.Client.CurrentRoom()->Name, "fits");
    // By name, a closed room refuses and a full one too.
    Probe late;
    ASSERT_TRUE(Connected(late, server.Port()));
    // Both refusals come over one connection: a failed join leaves the client able to ask again.
    late.Client.JoinRoom("closed");
    ASSERT_TRUE(Pump({&late}, [&] { return late.Has("JoinRoomFailed RoomClosed"); }));
    late.Client.JoinRoom("full");
    ASSERT_TRUE(Pump({&late}, [&] { return late.Has("JoinRoomFailed RoomFull"); }));
}

TEST(RoomService, AJoinerReadsEveryRoomAndPlayerPropertyAtOnceWithItsType) {
    ServerFixture server;
    Probe master, joiner;
    ASSERT_TRUE(Connected(master, server.Port()));
    // Set before the room exists, so the value has to reach the server along with the creation or
    // ahead of it.
    master.Client.SetPlayerProperties({{"Nickname", std::string("Ann")}});
    RoomOptions options = Options(4);
    options.CustomProperties = {{"Time", 12.5f},
                                {"ConfigIdx", int32_t{2}},
                                {"Ranked", true},
                                {"Options", std::vector<uint8_t>{1, 0, 1}},
                                {"Map", std::string("prison")}};
    ASSERT_TRUE(Create(master, "room", options));
    ASSERT_TRUE(Connected(joiner, server.Port()));
    joiner.Client.JoinRoom("room");
    ASSERT_TRUE(Pump({&joiner}, [&] { return joiner.Has("JoinedRoom"); }));
    // Joined is copied inside OnJoinedRoom, so these checks cover what the joiner had at that
    // moment, not what later messages might add.
    ASSERT_TRUE(joiner.Joined.has_value());
    // Variants are equal only if they hold the same type, so an int 2 that came back as 2.0f would
    // fail here.
    EXPECT_EQ(joiner.Joined->CustomProperties, options.CustomProperties);
    EXPECT_EQ(joiner.Joined->MasterActor, 1);
    ASSERT_EQ(joiner.Joined->PlayerCount(), 2);
    EXPECT_EQ(joiner.Joined->Players[0].CustomProperties, (Properties{{"Nickname", std::string("Ann")}}));
    EXPECT_EQ(joiner.Client.LocalActor(), 2);
    EXPECT_FALSE(joiner.Client.IsMaster());
}

TEST(RoomService, AJoinerReadsTheWholeRoomWhenItIsLargerThanAnyRequest) {
    ServerFixture server;
    // Three members of 15 properties of 1000 bytes: the room's state is twice the largest
    // request a client may send.
    std::vector<std::unique_ptr<Probe>> members;
    for (int32_t m = 0; m < 3; ++m) {
        // Each probe registers its own address with its client as a callback, so it is held by
        // pointer and stays put when the vector grows.
        members.push_back(std::make_unique<Probe>());
        Probe& probe = *members.back();
        ASSERT_TRUE(Connected(probe, server.Port()));
        Properties large;
        for (int32_t i = 0; i < 15; ++i) {
            // The bytes are the member's index, so properties handed to the wrong player would not
            // compare equal. Each member sends about 15,000 bytes itself; only the sum of about
            // 45,000 is too large for one request.
            large["p" + std::to_string(i)] = std::vector<uint8_t>(1000, static_cast<uint8_t>(m));
        }
        probe.Client.SetPlayerProperties(large);
        if (m == 0) {
            ASSERT_TRUE(Create(probe, "large", Options(8)));
        } else {
            probe.Client.JoinRoom("large");
            ASSERT_TRUE(Pump({&probe}, [&] { return probe.Has("JoinedRoom"); }));
        }
    }
    Probe joiner;
    ASSERT_TRUE(Connected(joiner, server.Port()));
    joiner.Client.JoinRoom("large");
    ASSERT_TRUE(Pump({&joiner}, [&] { return joiner.Has("JoinedRoom"); }));
    ASSERT_EQ(joiner.Joined->PlayerCount(), 4);
    // Players are listed in order of joining, so index m is the member made in round m; the joiner
    // is the fourth.
    for (int32_t m = 0; m < 3; ++m) {
        EXPECT_EQ(joiner.Joined->Players[static_cast<size_t>(m)].CustomProperties,
                  members[static_cast<size_t>(m)]->Client.LocalPlayerProperties());
    }
}

TEST(RoomService, AFloatThatIsAWholeNumberArrivesAsAFloat) {
    ServerFixture server;
    Probe master, joiner;
    ASSERT_TRUE(Connected(master, server.Port()));
    RoomOptions options = Options(4);
    // "Time" and "Int" hold the same number in different types, so guessing the type from the
    // value would get one of them wrong.
    options.CustomProperties = {{"Time", 20.0f}, {"Zero", 0.0f}, {"Negative", -3.0f}, {"Large", 1e9f}, {"Int", int32_t{20}}};
    ASSERT_TRUE(Create(master, "room", options));
    ASSERT_TRUE(Connected(joiner, server.Port()));
    joiner.Client.JoinRoom("room");
    ASSERT_TRUE(Pump({&joiner}, [&] { return joiner.Has("JoinedRoom"); }));
    EXPECT_EQ(joiner.Client.CurrentRoom()->CustomProperties, options.CustomProperties);
    // The join carried the whole room; this sends a single change, the other way a float travels.
    master.Client.SetRoomProperties({{"Time", 19.0f}});
    // The line names only key and type; the value is checked next.
    ASSERT_TRUE(Pump({&master, &joiner}, [&] { return joiner.Has("RoomChanged Time:float"); }));
    EXPECT_EQ(std::get<float>(joiner.Client.CurrentRoom()->CustomProperties.at("Time")), 19.0f);
}

TEST(RoomService, AnUpdateIsOneChangeSetForEveryMemberTheSenderIncluded) {
    ServerFixture server;
    Probe master, member;
    ASSERT_TRUE(Connected(master, server.Port()));
    ASSERT_TRUE(Create(master, "room", Options(4)));
    ASSERT_TRUE(Connected(member, server.Port()));
    member.Client.JoinRoom("room");
    // The member writes once it is in the room itself, whichever side hears of the join first.
    ASSERT_TRUE(
        Pump({&member, &master}, [&] { return master.Has("PlayerJoined 2 [master]") && member.Has("JoinedRoom"); }));
    member.Client.SetRoomProperties({{"Round", int32_t{3}}, {"Map", std::string("yard")}});
    ASSERT_TRUE(Pump({&member, &master},
                     [&] { return member.Changes.size() == 1 && master.Changes.size() == 1; }));
    for (Probe* probe : {&master, &member}) {
        // Two keys in one request must arrive as one entry. Had they been split, the first entry
        // would hold a single key and differ.
        EXPECT_EQ(probe->Changes[0], (Properties{{"Round", int32_t{3}}, {"Map", std::string("yard")}}));
        EXPECT_EQ(probe->Client.CurrentRoom()->CustomProperties.at("Round"), PropertyValue(int32_t{3}));
    }
    // Player properties come back to everybody as well.
    member.Client.SetPlayerProperties({{"Nickname", std::string("Bob")}});
    ASSERT_TRUE(Pump({&member, &master}, [&] {
        // The suffix tells who hears the change, not whose it is: both lines are about player 2,
        // but only the master's copy carries it.
        return member.Has("PlayerChanged 2 Nickname:text") && master.Has("PlayerChanged 2 Nickname:text [master]");
    }));
}

TEST(RoomService, TheNextMasterIsSetBeforeTheLeaveCallback) {
    ServerFixture server;
    Probe first, second, third;
    ASSERT_TRUE(Connected(first, server.Port()));
    ASSERT_TRUE(Create(first, "room", Options(4)));
    for (Probe* probe : {&second, &third}) {
        ASSERT_TRUE(Connected(*probe, server.Port()));
        probe->Client.JoinRoom("room");
        // Waiting for each join before the next begins fixes the numbers: second is actor 2, third
        // is actor 3.
        ASSERT_TRUE(Pump({probe}, [&] { return probe->Has("JoinedRoom"); }));
    }
    first.Client.LeaveRoom();
    ASSERT_TRUE(Pump({&first, &second, &third}, [&] {
        // The first "JoinedLobby" dates from connecting, so only a count of two shows that the
        // client is back from the room.
        return first.Count("JoinedLobby") == 2 && second.Has("MasterChanged 2 [master]") && third.Has("MasterChanged 2");
    }));
    // The second member is the master already while it hears of the leave.
    const std::vector<std::string> tail(second.Lines.end() - 2, second.Lines.end());
    // PlayerLeft comes first, yet already reads "master 2 [master]": the probe asks its client for
    // the master during the callback, so the succession must be applied before it runs.
    EXPECT_EQ(tail, (std::vector<std::string>{"PlayerLeft 1 wasMaster master 2 [master]", "MasterChanged 2 [master]"}));
    EXPECT_TRUE(third.Has("PlayerLeft 1 wasMaster master 2"));
    EXPECT_TRUE(first.Has("LeftRoom"));
    EXPECT_EQ(first.Client.CurrentRoom(), nullptr);
    // Another member leaving leaves the master in place.
    third.Client.Disconnect();
    // No "wasMaster" this time, since actor 3 was an ordinary member.
    ASSERT_TRUE(Pump({&second, &third}, [&] { return second.Has("PlayerLeft 3 master 2 [master]"); }));
    // Still the one line from the first departure; a further announcement would make it two.
    EXPECT_EQ(second.Count("MasterChanged 2 [master]"), 1u);
}

TEST(RoomService, PlayerPropertiesSetBeforeConnectingAreSeenOnJoin) {
    ServerFixture server;
    Probe master, joiner;
    ASSERT_TRUE(Connected(master, server.Port()));
    ASSERT_TRUE(Create(master, "room", Options(4)));
    joiner.Client.SetPlayerProperties({{"Nickname", std::string("Early")}});
    ASSERT_TRUE(Connected(joiner, server.Port()));
    joiner.Client.JoinRandomRoom();
    ASSERT_TRUE(
        Pump({&joiner, &master}, [&] { return master.Has("PlayerJoined 2 [master]") && joiner.Has("JoinedRoom"); }));
    // Checked from both sides: the master learns of the name through the join it is told of, the
    // joiner through its own copy of the room.
    EXPECT_EQ(master.Client.CurrentRoom()->Find(2)->CustomProperties.at("Nickname"), PropertyValue(std::string("Early")));
    EXPECT_EQ(joiner.Joined->Find(2)->CustomProperties.at("Nickname"), PropertyValue(std::string("Early")));
}

TEST(RoomService, CallsTheStateDoesNotAllowAnswerFalseAndSendNothing) {
    ServerFixture server;
    Probe probe;
    EXPECT_FALSE(probe.Client.JoinRandomRoom());
    EXPECT_FALSE(probe.Client.SetRoomProperties({{"a", 1}}));
    EXPECT_FALSE(probe.Client.ReconnectAndRejoin());
    // The exception among the calls made while unconnected: it needs no room, so it succeeds.
    EXPECT_TRUE(probe.Client.SetPlayerProperties({{"Nickname", std::string("x")}})) << "kept for the next join";
    ASSERT_TRUE(Connected(probe, server.Port()));
    EXPECT_FALSE(probe.Client.Connect("127.0.0.1", server.Port(), "v")) << "connected already";
    // The probe is in the lobby by now, so being connected is not enough; there is no room to
    // leave.
    EXPECT_FALSE(probe.Client.LeaveRoom());
}

}  // namespace
}  // namespace Rooms
