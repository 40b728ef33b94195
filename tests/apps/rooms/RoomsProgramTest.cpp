// Runs cellblock-rooms as a new user would: start it on a free port, read where it listens,
// connect a client, stop it with SIGTERM; then its help, a bad flag and a port in use.

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/rooms/RoomClient.h"
#include "platform/rooms/RoomServer.h"
#include "tests/apps/ChildProgram.h"
#include "tests/apps/ProgramRun.h"

namespace {

using AppTests::ChildProgram;
using AppTests::RunProgram;

class Lobby final : public Rooms::RoomCallbacks {
public:
    void OnJoinedLobby() override { Joined = true; }
    bool Joined = false;
};

TEST(RoomsProgram, ListensWhereItSaysServesAClientAndExitsZeroOnSigterm) {
    // Port 0 asks the system for any free port, so runs side by side do not collide; the number it
    // chose is known only from the printed line.
    ChildProgram program(CELLBLOCK_ROOMS_PROGRAM, {"--port", "0"});
    const std::vector<std::string> lines = program.ReadUntil("listening on ");
    ASSERT_FALSE(lines.empty());
    const std::string& line = lines.back();
    const std::string prefix = "listening on 127.0.0.1:";
    // rfind with position 0 can match only at the start, so this tests that the line begins with
    // the prefix.
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    const int port = std::stoi(line.substr(prefix.size()));
    ASSERT_GT(port, 0);

    Rooms::RoomClient client;
    Lobby lobby;
    client.AddCallbacks(&lobby);
    ASSERT_TRUE(client.Connect("127.0.0.1", static_cast<uint16_t>(port), "v"));
    // A connection that is refused or lost ends the loop too, so the test fails at the check below
    // instead of waiting for ever.
    while (!lobby.Joined && client.State() != Rooms::ClientState::Disconnected) {
        client.WaitForTraffic(100);
        client.Service();
    }
    EXPECT_TRUE(lobby.Joined);
    // lobby is declared after client and so is destroyed first; taking it off here keeps the
    // client from holding a pointer to a dead object.
    client.RemoveCallbacks(&lobby);

    program.Signal(SIGTERM);
    // The comparison covers every line read since the listening line, so a client that gets no
    // further than the lobby must print nothing.
    EXPECT_EQ(program.ReadUntil("stopping"), std::vector<std::string>{"stopping (SIGTERM)"});
    EXPECT_EQ(program.Wait(), 0);
}

// A client's callbacks as lines.
class Heard final : public Rooms::RoomCallbacks {
public:
    void OnJoinedLobby() override { Lines.push_back("JoinedLobby"); }
    void OnJoinedRoom() override { Lines.push_back("JoinedRoom"); }
    void OnLeftRoom() override { Lines.push_back("LeftRoom"); }
    // The cause becomes part of the line, so a wait for ServerClosed is not met by a disconnect of
    // another kind.
    void OnConnectionFailed(Rooms::DisconnectCause cause) override {
        Lines.push_back(std::string("ConnectionFailed ") + Rooms::DisconnectCauseName(cause));
    }
    bool Has(const std::string& line) const { return std::find(Lines.begin(), Lines.end(), line) != Lines.end(); }
    std::vector<std::string> Lines;
};

// Services the client until the line is heard; false if it is not within a generous while.
bool HeardLine(Rooms::RoomClient& client, const Heard& heard, const std::string& line) {
    // The steady clock does not jump when the system time is set, so the limit stays 30 seconds of
    // real waiting.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!heard.Has(line) && std::chrono::steady_clock::now() < limit) {
        client.WaitForTraffic(50);
        client.Service();
    }
    // Looked up once more after the loop, so a line that arrived in the last Service counts even
    // if the time ran out meanwhile.
    return heard.Has(line);
}

TEST(RoomsProgram, PrintsALinePerRoomAndPlayerUnlessQuietAndItsClientsHearAtOnceWhenItStops) {
    for (const bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "--quiet" : "not quiet");
        // No port is given here; the option then stays 0, and the port in use is again read from
        // the output.
        ChildProgram program(CELLBLOCK_ROOMS_PROGRAM, quiet ? std::vector<std::string>{"--quiet"} : std::vector<std::string>{});
        const std::vector<std::string> listening = program.ReadUntil("listening on ");
        ASSERT_FALSE(listening.empty());
        const int port = std::stoi(listening.back().substr(listening.back().rfind(':') + 1));

        Rooms::RoomClient client;
        Heard heard;
        client.AddCallbacks(&heard);
        ASSERT_TRUE(client.Connect("127.0.0.1", static_cast<uint16_t>(port), "v"));
        // Each request waits for the answer to the one before. That fixes the order of the events,
        // which the exact list of lines below depends on.
        ASSERT_TRUE(HeardLine(client, heard, "JoinedLobby"));
        Rooms::RoomOptions options;
        // This limit shows up in the output as "up to 2 players", "(1 of 2)" and "(0 of 2)".
        options.MaxPlayers = 2;
        client.CreateRoom("yard", options);
        ASSERT_TRUE(HeardLine(client, heard, "JoinedRoom"));
        // The only player leaves, so the room closes as well and two lines are due: the player's
        // and the room's.
        client.LeaveRoom();
        ASSERT_TRUE(HeardLine(client, heard, "LeftRoom"));
        program.Signal(SIGTERM);
        // The server tells its client as it stops, well before any time-out.
        ASSERT_TRUE(HeardLine(client, heard, "ConnectionFailed ServerClosed"));
        client.RemoveCallbacks(&heard);

        const std::vector<std::string> lines = program.ReadUntil("stopping");
        const std::vector<std::string> expected =
            quiet ? std::vector<std::string>{"stopping (SIGTERM)"}
                  : std::vector<std::string>{"room 'yard' created by client 0, for up to 2 players",
                                             "client 0 joined room 'yard' as player 1 (1 of 2)",
                                             "player 1 (client 0) left room 'yard' (0 of 2)", "room 'yard' closed",
                                             "stopping (SIGTERM)"};
        // The whole list is compared, so the quiet run fails on any room or player line, not just
        // on a missing stop line.
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(program.Wait(), 0);
    }
}

TEST(RoomsProgram, HelpBadFlagsAndAPortInUse) {
    const AppTests::Outcome help = RunProgram(CELLBLOCK_ROOMS_PROGRAM, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: cellblock-rooms [--port P] [--host H]"), std::string::npos);
    EXPECT_NE(help.out.find("--drop P    for tests and trials only"), std::string::npos);
    // Exit code 2 marks a command line that was refused; 70000 below is a number, but above the
    // highest port, 65535. A server that cannot start gives 1 instead.
    EXPECT_EQ(RunProgram(CELLBLOCK_ROOMS_PROGRAM, {"--speed", "9"}).exitCode, 2);
    EXPECT_EQ(RunProgram(CELLBLOCK_ROOMS_PROGRAM, {"--port", "70000"}).exitCode, 2);

    EXPECT_NE(help.out.find("--threads N the network threads"), std::string::npos);

    // A port taken by a server of one thread or of several (which share it among their own).
    for (const int32_t threads : {1, 3}) {
        SCOPED_TRACE(threads);
        Rooms::RoomServerSettings settings;
        settings.Threads = threads;
        Rooms::RoomServer taken(settings);
        ASSERT_TRUE(taken.Start("127.0.0.1", 0));
        // With the outer loop this makes four pairs: 1 or 3 threads holding the port against 1 or
        // 2 asking for it. Sharing among the threads of one server must not let a second program
        // in.
        for (const char* programThreads : {"1", "2"}) {
            // The last argument merges the error output into out, where the program's message is
            // looked for.
            const AppTests::Outcome used = RunProgram(
                CELLBLOCK_ROOMS_PROGRAM, {"--port", std::to_string(taken.Port()), "--threads", programThreads}, true);
            EXPECT_EQ(used.exitCode, 1) << programThreads;
            EXPECT_NE(used.out.find("cellblock-rooms: "), std::string::npos) << used.out;
        }
    }
}

}  // namespace
