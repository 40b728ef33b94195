// How connections end, as the game hears it: a stopped server, a silent server, nothing
// listening, a full server, the game leaving the client unserviced, the game disconnecting;
// and a connect whose first answers are lost, which still gets in.

#include <gtest/gtest.h>

#include "platform/sim/RNGSession.h"
#include "tests/platform/rooms/RoomTestKit.h"

namespace Rooms {
namespace {

using Testing::Connected;
using Testing::Probe;
using Testing::Pump;
using Testing::ServerFixture;

// A time-out short enough for a quick test, long enough that a loaded machine does not
// stretch a live connection's answers past it.
RoomClientSettings Quick() {
    RoomClientSettings settings;
    settings.DisconnectTimeoutMs = 1500;
    return settings;
}

// The lines from the first that begins with `first`.
std::vector<std::string> From(const Probe& probe, const std::string& first) {
    const auto start = std::find_if(probe.Lines.begin(), probe.Lines.end(),
                                    [&](const std::string& line) { return line.rfind(first, 0) == 0; });
    return std::vector<std::string>(start, probe.Lines.end());
}

TEST(Connection, AStoppedServerSaysSoAndGivesConnectionFailedThenDisconnectedWithServerClosed) {
    ServerFixture server;
    Probe probe;
    ASSERT_TRUE(Connected(probe, server.Port()));
    server.Server.Stop();
    ASSERT_TRUE(Pump({&probe}, [&] { return probe.Has("Disconnected ServerClosed"); }));
    EXPECT_EQ(From(probe, "ConnectionFailed"),
              (std::vector<std::string>{"ConnectionFailed ServerClosed", "Disconnected ServerClosed"}));
    EXPECT_EQ(probe.Client.State(), ClientState::Disconnected);
}

// A server of the test's own that takes one client into the lobby and then goes silent.
class SilentServer {
public:
    SilentServer() {
        enet_initialize();
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        _host = enet_host_create(&address, 1, internal::ChannelCount, 0, 0);
        ENetAddress bound{};
        enet_socket_get_address(_host->socket, &bound);
        Port = bound.port;
    }
    ~SilentServer() { enet_host_destroy(_host); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    // Services the host until the client's hello is answered.
    bool Welcome(Probe& probe) {
        return Pump({&probe}, [&] {
            ENetEvent event;
            while (enet_host_service(_host, &event, 0) > 0) {
                if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    enet_packet_destroy(event.packet);
                    const std::vector<uint8_t> lobby = internal::EncodeSignal(internal::MessageType::JoinedLobby);
                    enet_peer_send(event.peer, internal::RoomChannel,
                                   enet_packet_create(lobby.data(), lobby.size(), ENET_PACKET_FLAG_RELIABLE));
                    enet_host_flush(_host);
                }
            }
            return probe.Has("JoinedLobby");
        });
    }

    uint16_t Port = 0;

private:
    ENetHost* _host = nullptr;
};

TEST(Connection, ASilentServerGivesConnectionFailedThenDisconnectedWithTheTimeout) {
    SilentServer server;
    Probe probe(Quick());
    ASSERT_TRUE(probe.Client.Connect("127.0.0.1", server.Port, Testing::Version));
    ASSERT_TRUE(server.Welcome(probe));
    // From now on nothing answers.
    ASSERT_TRUE(Pump({&probe}, [&] { return probe.Has("Disconnected Timeout"); }));
    EXPECT_EQ(From(probe, "ConnectionFailed"),
              (std::vector<std::string>{"ConnectionFailed Timeout", "Disconnected Timeout"}));
    EXPECT_EQ(probe.Client.State(), ClientState::Disconnected);
}

TEST(Connection, NothingListeningGivesFailedToConnect) {
    uint16_t port = 0;
    {
        ServerFixture closed;
        port = closed.Port();
    }
    Probe probe(Quick());
    ASSERT_TRUE(probe.Client.Connect("127.0.0.1", port, Testing::Version));
    ASSERT_TRUE(Pump({&probe}, [&] { return probe.Has("Disconnected Timeout"); }));
    EXPECT_EQ(probe.Lines, (std::vector<std::string>{"FailedToConnect Timeout", "Disconnected Timeout"}));
    // A name that does not resolve fails the same way, with its own cause.
    Probe nowhere(Quick());
    ASSERT_TRUE(nowhere.Client.Connect("no-such-host.invalid", port, Testing::Version));
    ASSERT_TRUE(Pump({&nowhere}, [&] { return nowhere.Has("Disconnected InvalidAddress"); }));
    EXPECT_TRUE(nowhere.Has("FailedToConnect InvalidAddress"));
}

TEST(Connection, AFullServerGivesTooManyUsers) {
    RoomServerSettings settings;
    settings.MaxClients = 1;
    ServerFixture server(settings);
    Probe first, second;
    ASSERT_TRUE(Connected(first, server.Port()));
    ASSERT_TRUE(second.Client.Connect("127.0.0.1", server.Port(), Testing::Version));
    ASSERT_TRUE(Pump({&first, &second}, [&] { return second.Has("Disconnected TooManyUsers"); }));
    EXPECT_EQ(second.Lines,
              (std::vector<std::string>{"TooManyUsers", "FailedToConnect TooManyUsers", "Disconnected TooManyUsers"}));
    // Once the first has gone, there is room again.
    first.Client.Disconnect();
    ASSERT_TRUE(Pump({&first}, [&] { return first.Has("Disconnected DisconnectByClient"); }));
    EXPECT_EQ(From(first, "Disconnected"), (std::vector<std::string>{"Disconnected DisconnectByClient"}));
    ASSERT_TRUE(Pump({}, [&] { return server.Server.Stats().Clients == 0; }));
    Probe third;
    ASSERT_TRUE(Connected(third, server.Port()));
}

TEST(Connection, AClientTheGameStopsServicingLeavesAfterTheBackgroundTimeout) {
    ServerFixture server;
    Probe stays, away;
    RoomOptions options;
    options.MaxPlayers = 2;
    ASSERT_TRUE(Connected(stays, server.Port()));
    stays.Client.CreateRoom("room", options);
    ASSERT_TRUE(Pump({&stays}, [&] { return stays.Has("JoinedRoom [master]"); }));
    ASSERT_TRUE(Connected(away, server.Port()));
    away.Client.JoinRoom("room");
    ASSERT_TRUE(Pump({&stays, &away}, [&] { return away.Has("JoinedRoom"); }));
    // Only the other one is serviced now; the server hears the away client go.
    away.Client.SetBackgroundTimeout(50);
    ASSERT_TRUE(Pump({&stays}, [&] { return stays.Has("PlayerLeft 2 master 1 [master]"); }));
    away.Client.Service();
    EXPECT_EQ(From(away, "ConnectionFailed"),
              (std::vector<std::string>{"ConnectionFailed BackgroundTimeout", "Disconnected BackgroundTimeout"}));
    EXPECT_EQ(away.Client.CurrentRoom(), nullptr);
}

TEST(Connection, MoreClientsConnectingAtOnceThanTheServerKeepsFreeSlotsForAllGetIn) {
    ServerFixture server;
    enet_initialize();
    constexpr size_t Clients = 400;
    ENetHost* host = enet_host_create(nullptr, Clients, internal::ChannelCount, 0, 0);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = server.Port();
    for (size_t i = 0; i < Clients; ++i) {
        enet_host_connect(host, &address, internal::ChannelCount, 0);
    }
    size_t connected = 0;
    EXPECT_TRUE(Pump({}, [&] {
        ENetEvent event;
        while (enet_host_service(host, &event, 0) > 0) {
            connected += event.type == ENET_EVENT_TYPE_CONNECT ? 1 : 0;
        }
        return connected == Clients && server.Server.Stats().Clients == static_cast<int32_t>(Clients);
    }));
    enet_host_destroy(host);
}

// The first seed with which a host dropping `percent` of its datagrams drops the first
// `dropped` it receives and keeps the `kept` after them (the host draws one number a
// datagram, as its loss does).
uint64_t SeedDroppingFirst(int32_t percent, int dropped, int kept) {
    for (uint64_t seed = 1;; ++seed) {
        Lockstep::RNGSession draws;
        draws._state = seed;
        int run = 0;
        while (run < dropped + kept &&
               (static_cast<int32_t>(draws.NextUInt64() % 100) < percent) == (run < dropped)) {
            ++run;
        }
        if (run == dropped + kept) {
            return seed;
        }
    }
}

TEST(Connection, AConnectWhoseFirstFiveAnswersAreLostStillGetsIn) {
    // The server loses nothing and answers each connect it hears; the client drops the
    // first five answers, then takes the next ones in. Resent as often as a connected
    // peer's commands are, the answer gets through within the time-out; at ENet's own
    // doubling intervals the fifth went at 7.5 s, after the client had given up.
    ServerFixture server;
    RoomClientSettings settings;
    settings.IncomingLoss = {50, SeedDroppingFirst(50, 5, 4)};
    Probe probe(settings);
    ASSERT_TRUE(probe.Client.Connect("127.0.0.1", server.Port(), Testing::Version));
    ASSERT_TRUE(Pump({&probe}, [&] { return probe.Has("JoinedLobby") || probe.Has("Disconnected Timeout"); }));
    EXPECT_EQ(probe.Lines, (std::vector<std::string>{"Connected", "JoinedLobby"}));
}

TEST(Connection, ThePingIsMeasured) {
    ServerFixture server;
    RoomClientSettings settings;
    settings.PingIntervalMs = 20;
    Probe probe(settings);
    EXPECT_EQ(probe.Client.Ping(), 0);
    ASSERT_TRUE(Connected(probe, server.Port()));
    ASSERT_TRUE(Pump({&probe}, [&] { return probe.Client.Ping() > 0; }));
}

}  // namespace
}  // namespace Rooms
