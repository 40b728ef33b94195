// Runs cellblock-rooms as a new user would: start it on a free port, read where it listens,
// connect a client, stop it with SIGTERM; then its help, a bad flag and a port in use.

#include <gtest/gtest.h>
#include <signal.h>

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
    ChildProgram program(CELLBLOCK_ROOMS_PROGRAM, {"--port", "0"});
    const std::vector<std::string> lines = program.ReadUntil("listening on ");
    ASSERT_FALSE(lines.empty());
    const std::string& line = lines.back();
    const std::string prefix = "listening on 127.0.0.1:";
    ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
    const int port = std::stoi(line.substr(prefix.size()));
    ASSERT_GT(port, 0);

    Rooms::RoomClient client;
    Lobby lobby;
    client.AddCallbacks(&lobby);
    ASSERT_TRUE(client.Connect("127.0.0.1", static_cast<uint16_t>(port), "v"));
    while (!lobby.Joined && client.State() != Rooms::ClientState::Disconnected) {
        client.WaitForTraffic(100);
        client.Service();
    }
    EXPECT_TRUE(lobby.Joined);
    client.RemoveCallbacks(&lobby);

    program.Signal(SIGTERM);
    EXPECT_EQ(program.ReadUntil("stopping"), std::vector<std::string>{"stopping (SIGTERM)"});
    EXPECT_EQ(program.Wait(), 0);
}

TEST(RoomsProgram, HelpBadFlagsAndAPortInUse) {
    const AppTests::Outcome help = RunProgram(CELLBLOCK_ROOMS_PROGRAM, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: cellblock-rooms [--port P] [--host H]"), std::string::npos);
    EXPECT_EQ(RunProgram(CELLBLOCK_ROOMS_PROGRAM, {"--speed", "9"}).exitCode, 2);
    EXPECT_EQ(RunProgram(CELLBLOCK_ROOMS_PROGRAM, {"--port", "70000"}).exitCode, 2);

    Rooms::RoomServer taken;
    ASSERT_TRUE(taken.Start("127.0.0.1", 0));
    const AppTests::Outcome used =
        RunProgram(CELLBLOCK_ROOMS_PROGRAM, {"--port", std::to_string(taken.Port())}, true);
    EXPECT_EQ(used.exitCode, 1);
    EXPECT_NE(used.out.find("cellblock-rooms: "), std::string::npos) << used.out;
}

}  // namespace
