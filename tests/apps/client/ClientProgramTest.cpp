// cellblock-client as a new user runs it, each run on a persistent folder of the test's own:
// two clients against one room server of the test's own print the same tick and checksum (the
// second started once the first is in its room), and play one whole match each to its end;
// an unreachable server exits 1 with a message after the time-out; the help and bad flags; a
// local match as JSON, moved by the scripted player, with the sounds that played; the step
// lines a player would see; whole
// local flows whose results carry over to the next run on the same folder; a new player's
// tutorial match in production, then a normal one; the banner of a match's last 30 seconds;
// with --menus, the front end's visit before the match, in the JSON and in the step lines.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "apps/client/ClientOptions.h"
#include "tests/core/TempFolder.h"
#include "platform/rooms/RoomServer.h"
#include "tests/apps/ChildProgram.h"
#include "tests/apps/ProgramRun.h"

namespace {

using AppTests::ChildProgram;
using AppTests::RunProgram;

const std::string Data = std::string(CELLBLOCK_SOURCE_DIR) + "/data";

// A persistent folder of the test's own, removed at its end.
using Profile = CoreTests::TempFolder;

// The line of the output that begins so, or empty.
std::string LineStarting(const std::string& out, const std::string& start) {
    std::size_t at = 0;
    while (at < out.size()) {
        const std::size_t end = out.find('\n', at);
        const std::string line = out.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (line.rfind(start, 0) == 0) return line;
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return {};
}

// The first match's record of a run with these flags and --json; null (with a failure) when
// the run fails.
nlohmann::json FirstMatchAsJson(std::vector<std::string> flags) {
    flags.push_back("--json");
    const AppTests::Outcome run = RunProgram(CELLBLOCK_CLIENT_PROGRAM, flags);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    if (run.exitCode != 0) return nullptr;
    return nlohmann::json::parse(run.out)["matches"][0];
}

TEST(ClientProgram, TwoClientsInOneRoomPrintTheSameTickAndChecksum) {
    Rooms::RoomServer server;
    ASSERT_TRUE(server.Start("127.0.0.1", 0)) << server.LastError();
    const std::string rooms = "127.0.0.1:" + std::to_string(server.Port());
    // The first client's room waits until the second is in (no countdown that could start it
    // alone while the second starts up); the time-out is far past that start-up, however
    // busy the machine.
    const Profile firstProfile, secondProfile;
    const std::string flags = " --rooms " + rooms + " --room-size 2 --full-room --fast --ticks 600 --timeout 600 --data '" + Data +
                              "' --profile '" + firstProfile.Path() + "'";
    // The first client's states and result on one pipe.
    ChildProgram first("/bin/sh", {"-c", std::string(CELLBLOCK_CLIENT_PROGRAM) + flags + " 2>&1"});
    const std::vector<std::string> waiting = first.ReadUntil("IN_ROOM");
    ASSERT_FALSE(waiting.empty());
    ASSERT_EQ(waiting.back(), "IN_ROOM");

    // The first client's output is read while the second runs: a full pipe would stop the
    // first client in the middle of the match, and the second with it.
    std::vector<std::string> rest;
    std::thread reader([&] { rest = first.ReadUntil("tick "); });
    const AppTests::Outcome second =
        RunProgram(CELLBLOCK_CLIENT_PROGRAM, {"--rooms", rooms, "--room-size", "2", "--full-room", "--fast", "--ticks", "600", "--timeout", "600",
                                              "--data", Data, "--profile", secondProfile.Path()},
                   true);
    if (second.exitCode != 0) first.Signal(SIGKILL);
    reader.join();
    EXPECT_EQ(second.exitCode, 0) << second.out;
    ASSERT_FALSE(rest.empty());
    EXPECT_EQ(first.Wait(), 0);
    const std::string result = LineStarting(second.out, "tick 600 checksum ");
    ASSERT_FALSE(result.empty()) << second.out;
    EXPECT_EQ(rest.back(), result);
    // The states each entered, in order.
    std::vector<std::string> firstStates(waiting.begin(), waiting.end());
    firstStates.insert(firstStates.end(), rest.begin(), rest.end() - 1);
    for (const char* state : {"CONNECTING_TO_SERVER", "CONNECTED_TO_LOBBY", "JOIN_RANDOM_ROOM", "CREATE_ROOM",
                                     "IN_ROOM", "STARTING_GAME", "LAUCHING_SIMULATION_ONLINE", "GAMEPLAY"})
        EXPECT_NE(std::find(firstStates.begin(), firstStates.end(), state), firstStates.end()) << state;
    EXPECT_NE(LineStarting(second.out, "LAUCHING_SIMULATION_ONLINE"), "");
    // The second joined the first's room rather than making one of its own.
    EXPECT_EQ(LineStarting(second.out, "CREATE_ROOM"), "");
    server.Stop();
}

// Two players of one room play one whole match each to its end, from two processes and two
// profiles: both exit 0 with one game in their profile, and every tick both report the
// checksum of agrees. The room starts only once both are in (--full-room): with the fast
// timers' half-second countdown, the first would otherwise start alone while the second
// starts up, and each would play a match of its own.
TEST(ClientProgram, TwoClientsPlayAWholeMatchTogetherAndAgreeOnEveryChecksum) {
    // Unpaced (--fast), each client plays its ticks as fast as its frames go, faster than the
    // per-client bounds of a server for paced players let through: an input over them would be
    // dropped and the room would wait for it for ever. This server's bounds are wide.
    Rooms::RoomServerSettings settings;
    settings.MaxClientMessagesPerSecond = 1'000'000;
    settings.MaxClientBytesPerSecond = 64 * 1024 * 1024;
    Rooms::RoomServer server(settings);
    ASSERT_TRUE(server.Start("127.0.0.1", 0)) << server.LastError();
    const std::string rooms = "127.0.0.1:" + std::to_string(server.Port());
    const Profile firstProfile, secondProfile;
    const std::string flags = " --rooms " + rooms + " --room-size 2 --full-room --fast --cheats useFastTimers --json --timeout 600 --data '" +
                              Data + "' --profile '" + firstProfile.Path() + "'";
    ChildProgram first("/bin/sh", {"-c", std::string(CELLBLOCK_CLIENT_PROGRAM) + flags + " 2>&1"});
    const std::vector<std::string> waiting = first.ReadUntil("IN_ROOM");
    ASSERT_FALSE(waiting.empty());
    std::vector<std::string> rest;
    std::thread reader([&] { rest = first.ReadUntil("{"); });
    const AppTests::Outcome second =
        RunProgram(CELLBLOCK_CLIENT_PROGRAM, {"--rooms", rooms, "--room-size", "2", "--full-room", "--fast", "--cheats", "useFastTimers", "--json",
                                              "--timeout", "600", "--data", Data, "--profile", secondProfile.Path()});
    if (second.exitCode != 0) first.Signal(SIGKILL);
    reader.join();
    ASSERT_EQ(second.exitCode, 0) << second.out;
    ASSERT_FALSE(rest.empty());
    ASSERT_EQ(first.Wait(), 0);
    const nlohmann::json a = nlohmann::json::parse(rest.back());
    const nlohmann::json b = nlohmann::json::parse(second.out);
    ASSERT_EQ(a["matches"].size(), 1u);
    ASSERT_EQ(b["matches"].size(), 1u);
    int common = 0;
    for (const auto& [tick, checksum] : a["matches"][0]["checksums"].items()) {
        if (!b["matches"][0]["checksums"].contains(tick)) continue;
        EXPECT_EQ(checksum, b["matches"][0]["checksums"][tick]) << "tick " << tick;
        ++common;
    }
    EXPECT_GT(common, 10);
    for (const nlohmann::json* result : {&a, &b}) {
        EXPECT_EQ((*result)["matches"][0]["games"], 1);
        EXPECT_FALSE((*result)["matches"][0]["info"].get<std::string>().empty());
    }
    server.Stop();
}

// A whole local flow as scripts/play runs it: menu, match, results and the menu again, the
// results saved; the next run on the same folder starts from them.
TEST(ClientProgram, AWholeLocalFlowSavesItsResultsAndTheNextRunStartsFromThem) {
    const Profile profile;
    const std::vector<std::string> flags{"--offline", "--fast", "--cheats", "useFastTimers", "--data", Data, "--profile", profile.Path()};
    const nlohmann::json first = FirstMatchAsJson(flags);
    ASSERT_FALSE(first.is_null());
    EXPECT_EQ(first["games"], 1);
    EXPECT_FALSE(first["info"].get<std::string>().empty());
    EXPECT_GT(first["checksums"].size(), 10u);
    EXPECT_EQ(first["last"]["tick"].get<int>() % 60, 0);

    const AppTests::Outcome secondRun = RunProgram(CELLBLOCK_CLIENT_PROGRAM, flags);
    ASSERT_EQ(secondRun.exitCode, 0) << secondRun.out;
    const std::string results = LineStarting(secondRun.out, "results: ");
    ASSERT_NE(results, "") << secondRun.out;
    EXPECT_NE(results.find("| trophies " + std::to_string(first["trophiesAfter"].get<int>()) + " -> "), std::string::npos)
        << "the second match starts from the first one's trophies\n" << results;
    const std::string menu = LineStarting(secondRun.out, "menu: ");
    EXPECT_NE(menu.find("| trophies " + std::to_string(first["trophiesAfter"].get<int>()) + " |"), std::string::npos) << menu;
    const std::string last = secondRun.out.substr(secondRun.out.rfind('\n', secondRun.out.size() - 2) + 1);
    EXPECT_EQ(last.rfind("tick ", 0), 0u) << "the checksum line comes last\n" << secondRun.out;
}

// A match that ends before the tick asked for ends the run with a message rather than
// keeping it waiting for that tick.
TEST(ClientProgram, AMatchOverBeforeTheTickAskedForEndsTheRunWithAMessage) {
    const Profile profile;
    const AppTests::Outcome run =
        RunProgram(CELLBLOCK_CLIENT_PROGRAM,
                   {"--offline", "--fast", "--cheats", "useFastTimers", "--ticks", "2000000000", "--data", Data,
                    "--profile", profile.Path()},
                   true);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("cellblock-client: the match ended before tick 2000000000"), std::string::npos) << run.out;
}

// A match's record names the sounds that played with their counts: the shots of its
// weapons, the projectiles' hits, the pickups collected and the music at the game over.
TEST(ClientProgram, AnOfflineMatchsSoundsCountItsShotsHitsPickupsAndTheMusic) {
    const Profile profile;
    const nlohmann::json match = FirstMatchAsJson({"--offline", "--fast", "--data", Data, "--profile", profile.Path()});
    ASSERT_FALSE(match.is_null());
    const nlohmann::json& sounds = match["sounds"];
    ASSERT_TRUE(sounds.is_object()) << match.dump();
    int shots = 0;
    for (const auto& [name, count] : sounds.items())
        if (name.rfind("Shot", 0) == 0) shots += count.get<int>();
    EXPECT_GT(shots, 0) << sounds.dump();
    EXPECT_GT(sounds.value("BulletImpact", 0), 0) << sounds.dump();
    EXPECT_GT(sounds.value("Pickup", 0), 0) << sounds.dump();
    EXPECT_EQ(sounds.value("BGM", 0), 1) << "the music starts again at the game over\n" << sounds.dump();
}

// A new player in production: the first match is the tutorial, whose steps the scripted
// player completes; the next run on that folder plays a normal match.
TEST(ClientProgram, ANewPlayersFirstMatchIsTheTutorialAndTheNextOneIsNot) {
    const Profile profile;
    const std::vector<std::string> flags{"--offline", "--env", "PROD", "--fast", "--data", Data, "--profile", profile.Path()};
    const nlohmann::json first = FirstMatchAsJson(flags);
    ASSERT_FALSE(first.is_null());
    EXPECT_EQ(first["validatedTutos"], (std::vector<std::string>{"MoveTuto", "LookTuto", "ShootTuto"}));

    std::vector<std::string> next = flags;
    next.insert(next.end(), {"--ticks", "120"});
    const AppTests::Outcome secondRun = RunProgram(CELLBLOCK_CLIENT_PROGRAM, next, true);
    ASSERT_EQ(secondRun.exitCode, 0) << secondRun.out;
    EXPECT_NE(secondRun.out.find("using config GameConfig_Offline\n"), std::string::npos) << secondRun.out;
    EXPECT_EQ(secondRun.out.find("GameConfig_Offline_Tutorial"), std::string::npos);
}

TEST(ClientProgram, AnUnreachableServerExitsOneWithAMessageAfterTheTimeout) {
    Rooms::RoomServer server;
    ASSERT_TRUE(server.Start("127.0.0.1", 0));
    const std::string rooms = "127.0.0.1:" + std::to_string(server.Port());
    server.Stop();  // nothing listens there any more
    const AppTests::Outcome run =
        RunProgram(CELLBLOCK_CLIENT_PROGRAM, {"--rooms", rooms, "--timeout", "4", "--data", Data}, true);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("cellblock-client: the room server at " + rooms + " was not reached within 4 s"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("CONNECTING_TO_SERVER"), std::string::npos);
    EXPECT_EQ(run.out.find("CONNECTED_TO_LOBBY"), std::string::npos);
}

// A room server that stops tells its clients: one waiting in its room ends at once with the
// server's notice (without it, it would try to reach the server again until its time-out).
TEST(ClientProgram, AStoppedRoomServerEndsTheClientWithItsNotice) {
    Rooms::RoomServer server;
    ASSERT_TRUE(server.Start("127.0.0.1", 0)) << server.LastError();
    const Profile profile;
    const std::string flags = " --rooms 127.0.0.1:" + std::to_string(server.Port()) +
                              " --room-size 2 --full-room --fast --timeout 300 --data '" + Data + "' --profile '" +
                              profile.Path() + "'";
    ChildProgram client("/bin/sh", {"-c", std::string(CELLBLOCK_CLIENT_PROGRAM) + flags + " 2>&1"});
    const std::vector<std::string> waiting = client.ReadUntil("IN_ROOM");
    ASSERT_FALSE(waiting.empty());
    ASSERT_EQ(waiting.back(), "IN_ROOM");
    server.Stop();
    const std::vector<std::string> rest = client.ReadUntil("cellblock-client: ");
    ASSERT_FALSE(rest.empty());
    EXPECT_EQ(rest.back(), "cellblock-client: the room server closed");
    EXPECT_EQ(client.Wait(), 1);
}

// The scripted player's fingers on the display's pads reach the match: the same local match
// with an idle player ends elsewhere.
TEST(ClientProgram, ALocalMatchPrintsItsResultAsJsonAndTheScriptedPlayerMovesIt) {
    std::vector<std::string> checksums;
    for (const char* input : {"scripted", "idle"}) {
        const Profile profile;
        const AppTests::Outcome run = RunProgram(CELLBLOCK_CLIENT_PROGRAM, {"--offline", "--fast", "--ticks", "600", "--input", input,
                                                                            "--json", "--data", Data, "--profile", profile.Path()});
        ASSERT_EQ(run.exitCode, 0) << input << "\n" << run.out;
        const nlohmann::json result = nlohmann::json::parse(run.out);
        EXPECT_EQ(result["tick"], 600);
        ASSERT_TRUE(result["checksum"].is_string());
        checksums.push_back(result["checksum"].get<std::string>());
    }
    EXPECT_NE(checksums[0], checksums[1]);
}

TEST(ClientProgram, ALocalBotsMatchShowsTheViewsOfItsEntities) {
    const Profile profile;
    const AppTests::Outcome run = RunProgram(CELLBLOCK_CLIENT_PROGRAM,
                                             {"--offline", "--fast", "--ticks", "600", "--json", "--data", Data, "--profile", profile.Path()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["tick"], 600);
    EXPECT_GT(result["views"].get<int>(), 16);  // the actors and at least some pickups
    EXPECT_TRUE(result["banners"].is_array());
}

// The heads-up display is in the game's scene: with the money escape on, the match opens with
// the price banner.
TEST(ClientProgram, TheBannersOfTheInMatchPanelArePrinted) {
    const Profile profile;
    const AppTests::Outcome run = RunProgram(CELLBLOCK_CLIENT_PROGRAM, {"--offline", "--fast", "--ticks", "600", "--cheats", "goldEscape",
                                                                        "--json", "--data", Data, "--profile", profile.Path()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const nlohmann::json result = nlohmann::json::parse(run.out);
    ASSERT_TRUE(result["banners"].is_array());
    ASSERT_FALSE(result["banners"].empty()) << run.out;
    // The level's escape price, in the money colour.
    EXPECT_TRUE(std::regex_match(result["banners"][0].get<std::string>(),
                                 std::regex("Collect <color=#FFD900>[1-9][0-9]* gold</color> to call the copter\\.")))
        << result["banners"][0];
}

// The match clock's banner: a player who lives (god mode) into the last 30 seconds of a short
// match (90 s) is told to hurry, once, and the step line shows it.
TEST(ClientProgram, TheLastThirtySecondsOfAMatchShowTheirBannerOnce) {
    const Profile profile;
    // 62 s of match time: 28 s left.
    const AppTests::Outcome run = RunProgram(CELLBLOCK_CLIENT_PROGRAM, {"--offline", "--fast", "--ticks", "3720", "--cheats",
                                                                        "useFastTimers,godMod", "--data", Data, "--profile", profile.Path()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::size_t shown = 0;
    for (std::size_t at = run.out.find("match: Less than 30 seconds left, hurry up!\n"); at != std::string::npos;
         at = run.out.find("match: Less than 30 seconds left, hurry up!\n", at + 1))
        ++shown;
    EXPECT_EQ(shown, 1u) << run.out;
}

// Without --json, the lines a player would see, step by step, and the tick's checksum last.
TEST(ClientProgram, TheStepLinesOfALocalMatch) {
    const Profile profile;
    const AppTests::Outcome run = RunProgram(CELLBLOCK_CLIENT_PROGRAM, {"--offline", "--fast", "--ticks", "600", "--cheats",
                                                                        "goldEscape", "--data", Data, "--profile", profile.Path()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(LineStarting(run.out, "menu: "), "") << run.out;
    EXPECT_NE(LineStarting(run.out, "matchmaking: CONNECTING..."), "") << run.out;
    EXPECT_NE(LineStarting(run.out, "matchmaking: Players Found: "), "") << run.out;
    EXPECT_TRUE(std::regex_match(LineStarting(run.out, "match: Collect "), std::regex("match: Collect [1-9][0-9]* gold to call the copter\\.")))
        << "the banner as it reads, without its markup\n"
        << run.out;
    const std::string last = run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1);
    EXPECT_EQ(last.rfind("tick 600 checksum ", 0), 0u) << "the checksum line comes last\n" << run.out;
}

TEST(ClientProgram, TheHelpAndBadFlags) {
    const AppTests::Outcome help = RunProgram(CELLBLOCK_CLIENT_PROGRAM, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, ClientApp::ClientHelpText());
    EXPECT_EQ(RunProgram(CELLBLOCK_CLIENT_PROGRAM, {"--offline", "--speed", "9"}).exitCode, 2);

    const std::vector<std::vector<std::string_view>> bad{
        {},
        {"--offline", "--rooms", "127.0.0.1:5055"},
        {"--rooms", "127.0.0.1"},
        {"--rooms", "127.0.0.1:70000"},
        {"--rooms", ":5055"},
        {"--offline", "--input", "mad"},
        {"--offline", "--cheats", "flying"},
        {"--offline", "--env", "PROD", "--cheats", "godMod"},
        {"--offline", "--ticks", "0"},
        {"--offline", "--room-size", "65"},
        {"--offline", "--fast=yes"},
        {"--offline", "--profile"},
        {"--offline", "--matches", "0"},
        {"--offline", "--ticks", "600", "--matches", "2"},
    };
    for (const auto& words : bad) {
        std::string joined;
        for (std::string_view w : words) joined += std::string(w) + " ";
        EXPECT_TRUE(std::holds_alternative<ClientApp::ClientOptionsError>(ClientApp::ParseClientOptions(words))) << joined;
    }
    const auto good = ClientApp::ParseClientOptions(std::vector<std::string_view>{
        "--rooms=localhost:5055", "--cheats", "godMod,noReload", "--input", "idle", "--timeout", "5", "--room-size", "3"});
    ASSERT_TRUE(std::holds_alternative<ClientApp::ClientOptions>(good));
    const auto& options = std::get<ClientApp::ClientOptions>(good);
    EXPECT_EQ(options.RoomsHost, "localhost");
    EXPECT_EQ(options.RoomsPort, 5055);
    EXPECT_TRUE(options.Cheats.godMod && options.Cheats.noReload && !options.Cheats.goldEscape);
    EXPECT_EQ(options.Input, ClientApp::InputMode::Idle);
    EXPECT_EQ(options.RoomSize, 3);
}

}  // namespace

namespace {

// A data folder of the test's own: the project's client and game data, and the given
// configuration file (none when empty).
std::string ClientDataFolderWithConfig(const Profile& folder, const std::string& config) {
    const std::string data = folder.In("data");
    std::filesystem::create_directories(data);
    std::filesystem::create_directory_symlink(Data + "/client", data + "/client");
    std::filesystem::create_directory_symlink(Data + "/Data", data + "/Data");
    if (!config.empty()) std::ofstream(data + "/calderZedir.conf") << config;
    return data;
}

TEST(ClientProgram, ANewUserQuitsAtTheMenuWithExitZeroAndASecondRunReadsTheSameFolder) {
    Profile profile;
    for (int runNumber = 0; runNumber < 2; ++runNumber) {
        const AppTests::Outcome run =
            RunProgram(CELLBLOCK_CLIENT_PROGRAM, {"--offline", "--quit-at-menu", "--unpaced", "--data", Data, "--profile", profile.Path()});
        EXPECT_EQ(run.exitCode, 0) << run.out;
        EXPECT_FALSE(LineStarting(run.out, "menu: ").empty()) << run.out;
        EXPECT_TRUE(LineStarting(run.out, "matchmaking: ").empty()) << run.out;
    }
    EXPECT_TRUE(std::filesystem::exists(profile.In("FileLoggers/Log.txt")));
}

TEST(ClientProgram, AProfileFolderThatCannotBeMadeIsOneErrorBeforeAnythingIsPlayed) {
    Profile folder;
    // A folder beneath a file cannot be made, whoever runs the test.
    std::ofstream(folder.In("a-file")) << "not a folder";
    const std::string profile = folder.In("a-file/profile");
    const AppTests::Outcome run =
        RunProgram(CELLBLOCK_CLIENT_PROGRAM, {"--offline", "--fast", "--data", Data, "--profile", profile}, true);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "cellblock-client: the profile folder " + profile + " cannot be made: Not a directory\n");
}

// The console log of a start-up to the menu: one line per message (the warning of the missing
// online configuration with its reason, without the trace its text carries), no markup, no
// host outside asked; with --verbose the traces show.
TEST(ClientProgram, TheConsoleLogShowsOneLinePerMessageAndTracesOnlyWithVerbose) {
    Profile profile;
    const std::vector<std::string> flags{"--offline", "--quit-at-menu", "--unpaced", "--data", Data, "--profile", profile.Path()};
    const AppTests::Outcome run = RunProgram(CELLBLOCK_CLIENT_PROGRAM, flags, true);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string warning = "[SystemCore]: Could not file local copy of config.json from Exception: Could not find file '" +
                                profile.Path() + "/patch/config.json'.\n";
    const std::size_t at = run.out.find(warning);
    ASSERT_NE(at, std::string::npos) << run.out;
    // The next message follows on the next line, with no trace between.
    const std::string next = run.out.substr(at + warning.size(), run.out.find('\n', at + warning.size()) - at - warning.size());
    EXPECT_FALSE(next.empty());
    EXPECT_EQ(run.out.find("ReadCachedOnlineConfig"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("<color="), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Could not resolve host"), std::string::npos) << run.out;

    std::vector<std::string> verbose = flags;
    verbose.push_back("--verbose");
    const AppTests::Outcome full = RunProgram(CELLBLOCK_CLIENT_PROGRAM, verbose, true);
    ASSERT_EQ(full.exitCode, 0) << full.out;
    EXPECT_NE(full.out.find("[SystemCore]: Could not file local copy of config.json from Exception:\nCould not find file"),
              std::string::npos)
        << full.out;
    EXPECT_NE(full.out.find("\nFramework.SystemCoreStartup:ReadCachedOnlineConfig()"), std::string::npos) << full.out;
}

TEST(ClientProgram, AMissingOrInvalidConfigurationExitsOneNamingTheFileAndTheKey) {
    struct Case {
        const char* config;
        const char* message;
    };
    const Case cases[] = {
        {"", "calderZedir.conf: the file is missing"},
        {R"({"QrdBindings": [{"StorageClass": "A", "Files": ["a"]}, {"StorageClass": "B", "Files": 3}]})",
         "calderZedir.conf: QrdBindings[1].Files: expected a list of texts"},
        {"{ not json", "calderZedir.conf: the text is not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Profile folder;
        const std::string data = ClientDataFolderWithConfig(folder, c.config);
        const AppTests::Outcome run = RunProgram(CELLBLOCK_CLIENT_PROGRAM,
                                                 {"--offline", "--unpaced", "--data", data, "--profile", folder.In("profile")}, true);
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    }
}

}  // namespace

namespace {

// The lines of a run's output.
std::vector<std::string> ClientOutputLines(const std::string& out) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < out.size()) {
        const std::size_t end = out.find('\n', at);
        lines.push_back(out.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return lines;
}

TEST(ClientProgram, TheStartUpStepsAndTasksComeBeforeTheMenuAndTheTotalWithTheSlowestAfter) {
    Profile profile;
    const AppTests::Outcome run =
        RunProgram(CELLBLOCK_CLIENT_PROGRAM, {"--offline", "--quit-at-menu", "--unpaced", "--data", Data, "--profile", profile.Path()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<std::string> lines = ClientOutputLines(run.out);
    const auto menu = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("menu: ", 0) == 0; });
    ASSERT_NE(menu, lines.end()) << run.out;

    const std::regex step(R"(startup: (.+) [0-9]+\.[0-9] ms)");
    const std::regex task(R"(startup: task (\S+) frame ([0-9]+) [0-9]+\.[0-9] ms)");
    std::vector<std::string> steps, tasks;
    std::vector<int> frames;
    for (auto line = lines.begin(); line != menu; ++line) {
        std::smatch m;
        if (std::regex_match(*line, m, task)) {
            tasks.push_back(m[1]);
            frames.push_back(std::stoi(m[2]));
        } else if (std::regex_match(*line, m, step)) {
            EXPECT_TRUE(tasks.empty()) << "a step after a task: " << *line;
            steps.push_back(m[1]);
        }
    }
    const std::vector<std::string> expectedSteps{"InitialSetups", "Tweens", "AssetManager", "SystemCore.Instantiate",
                                                 "InitializeGameConfig", "InitReporter", "InitFinger", "InitUI",
                                                 "TrustedClock.Instantiate", "TrustedClock.UpdateNetworkTimeOffset",
                                                 "HockeyAppHelper", "UI Config", "InitializeFramework", "InitPatchManager",
                                                 "InitializationQueue", "StartOthers"};
    EXPECT_EQ(steps, expectedSteps);
    const std::vector<std::string> expectedTasks{"QRDs", "Saves", "GameLogics", "CoreEnd", "FrameworkEnd", "GameSystems"};
    EXPECT_EQ(tasks, expectedTasks);
    // Each task starts in a later frame than the one before it.
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_GT(frames[i], frames[i - 1]) << tasks[i];

    // After the menu: the total, then the three slowest of the steps and tasks above.
    const auto total = std::find_if(menu, lines.end(), [](const std::string& l) { return l.rfind("startup: total ", 0) == 0; });
    ASSERT_NE(total, lines.end()) << run.out;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(*total, m,
                                 std::regex(R"(startup: total [0-9]+\.[0-9] ms, slowest (.+) [0-9.]+ ms, (.+) [0-9.]+ ms, (.+) [0-9.]+ ms)")))
        << *total;
    for (int i = 1; i <= 3; ++i) {
        const std::string name = m[i];
        const bool known = std::find(steps.begin(), steps.end(), name) != steps.end() ||
                           (name.rfind("task ", 0) == 0 && std::find(tasks.begin(), tasks.end(), name.substr(5)) != tasks.end());
        EXPECT_TRUE(known) << name;
    }
}

TEST(ClientProgram, SigintDuringTheStartExits130WithTheLogFlushed) {
    Profile profile;
    // Paced frames: the start-up takes a frame of 16 ms per task at least.
    ChildProgram client(CELLBLOCK_CLIENT_PROGRAM, {"--offline", "--data", Data, "--profile", profile.Path()});
    const std::vector<std::string> started = client.ReadUntil("startup: task QRDs ");
    ASSERT_FALSE(started.empty());
    ASSERT_EQ(started.back().rfind("startup: task QRDs ", 0), 0u) << started.back();
    client.Signal(SIGINT);
    const std::vector<std::string> rest = client.ReadUntil("results: ");
    EXPECT_EQ(client.Wait(), 130);
    for (const std::string& line : rest) EXPECT_NE(line.rfind("results: ", 0), 0u) << line;
    ASSERT_FALSE(rest.empty());
    // No match was begun: the stop is the last line.
    EXPECT_EQ(rest.back(), "stopped: SIGINT");
    // The file logger's writer was flushed: the log holds whole lines.
    std::ifstream log(profile.In("FileLoggers/Log.txt"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
}

// A client at the player's pace, stopped by each signal once its match runs: it ends at the
// next frame with the signal's exit code, the stop and the tick line of the part played, and
// the profile it saved on the way out opens again in the next run.
void ExpectASignalStopsTheMatch(const std::vector<std::string>& where) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const std::string name = signal == SIGINT ? "SIGINT" : "SIGTERM";
        SCOPED_TRACE(name);
        const Profile profile;
        std::vector<std::string> flags = where;
        flags.insert(flags.end(), {"--cheats", "useFastTimers", "--timeout", "600", "--data", Data, "--profile", profile.Path()});
        ChildProgram client(CELLBLOCK_CLIENT_PROGRAM, flags, true);
        const std::vector<std::string> started = client.ReadUntil("GAMEPLAY");
        ASSERT_FALSE(started.empty());
        ASSERT_EQ(started.back(), "GAMEPLAY");
        client.Signal(signal);
        const std::vector<std::string> rest = client.ReadUntil("no such line");
        EXPECT_EQ(client.Wait(), 128 + signal);
        const auto has = [&](const std::string& start) {
            return std::any_of(rest.begin(), rest.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
        };
        EXPECT_TRUE(has("stopped: " + name));
        EXPECT_TRUE(has("cellblock-client: the run was stopped by " + name));
        // The match was left where it was, not played to its end.
        EXPECT_FALSE(has("results: "));
        EXPECT_FALSE(has("GAME_OVER"));
        // The tick line of the part played, after the stop (the log of the way out may follow).
        const auto stop = std::find(rest.begin(), rest.end(), "stopped: " + name);
        EXPECT_TRUE(std::any_of(stop, rest.end(),
                                [](const std::string& l) { return std::regex_match(l, std::regex("tick [0-9]+ checksum [0-9]+")); }));

        // The profile opens again: the next run reaches its menu with the same player.
        const std::string menu = LineStarting(
            [&] {
                std::string all;
                for (const std::string& line : started) all += line + "\n";
                return all;
            }(),
            "menu: ");
        ASSERT_FALSE(menu.empty());
        const AppTests::Outcome again =
            RunProgram(CELLBLOCK_CLIENT_PROGRAM, {"--offline", "--quit-at-menu", "--unpaced", "--data", Data, "--profile", profile.Path()});
        EXPECT_EQ(again.exitCode, 0) << again.out;
        const std::string nickname = menu.substr(0, menu.find(" | "));
        EXPECT_EQ(LineStarting(again.out, "menu: ").substr(0, nickname.size()), nickname) << again.out;
    }
}

TEST(ClientProgram, ASignalStopsALocalMatchAtTheNextFrameWithItsExitCode) { ExpectASignalStopsTheMatch({"--offline"}); }

TEST(ClientProgram, ASignalStopsAnOnlineMatchAtTheNextFrameWithItsExitCode) {
    Rooms::RoomServer server;
    ASSERT_TRUE(server.Start("127.0.0.1", 0)) << server.LastError();
    ExpectASignalStopsTheMatch({"--rooms", "127.0.0.1:" + std::to_string(server.Port()), "--room-size", "1"});
    server.Stop();
}

TEST(ClientProgram, TheHelpListsEveryFlagItTakes) {
    const AppTests::Outcome help = RunProgram(CELLBLOCK_CLIENT_PROGRAM, {"--help"});
    ASSERT_EQ(help.exitCode, 0);
    // Each flag with a value it takes; every one is accepted beside --offline and listed.
    const std::vector<std::vector<std::string_view>> flags{
        {"--profile", "/tmp/p"}, {"--env", "PROD"},   {"--input", "idle"},  {"--fast"},          {"--room-size", "2"},
        {"--cheats", "godMod"},  {"--matches", "2"},  {"--ticks", "60"},    {"--timeout", "5"},  {"--json"},
        {"--data", "/tmp/d"},    {"--frames", "10"},  {"--quit-at-menu"},   {"--unpaced"},       {"--menus"},
        {"--full-room"},         {"--verbose"},       {"--help"}};
    for (const auto& flag : flags) {
        SCOPED_TRACE(std::string(flag[0]));
        const std::size_t at = help.out.find("\n  " + std::string(flag[0]));
        ASSERT_NE(at, std::string::npos);
        const char after = help.out[at + 3 + flag[0].size()];
        EXPECT_TRUE(after == ' ' || after == ',') << after;
        std::vector<std::string_view> words{"--offline"};
        words.insert(words.end(), flag.begin(), flag.end());
        EXPECT_TRUE(std::holds_alternative<ClientApp::ClientOptions>(ClientApp::ParseClientOptions(words)));
    }
    EXPECT_NE(help.out.find("  --rooms HOST:PORT"), std::string::npos);
    EXPECT_NE(help.out.find("startup:"), std::string::npos);
}

}  // namespace

namespace {

// The played character of a new profile: the characters data's default one.
std::string DefaultCharacterKey() {
    std::ifstream file(Data + "/client/CharacterData.json");
    return nlohmann::json::parse(file, nullptr, false).value("defaultCharaKey", std::string());
}

// The action of a regular chest's opening with what it gave (data/client/Chests): its coins,
// then its two cards' tokens, each to a character.
std::regex RegularChestGains() {
    return std::regex("chest regular: \\+[0-9]+ coins(, \\+[0-9]+ tokens to [A-Za-z0-9_]+){2}");
}

// With --menus, the front end is visited by clicks before the match: a new profile holds 100
// small tokens, the regular chest's price, so the visit buys one; then Play, and the match
// follows to its results.
TEST(ClientProgram, WithMenusTheFrontEndIsVisitedBeforeTheMatchAndItsActionsAreInTheJson) {
    const std::string key = DefaultCharacterKey();
    ASSERT_FALSE(key.empty());
    const Profile profile;
    const AppTests::Outcome run = RunProgram(CELLBLOCK_CLIENT_PROGRAM, {"--offline", "--fast", "--menus", "--json", "--data", Data,
                                                                        "--profile", profile.Path()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const nlohmann::json match = nlohmann::json::parse(run.out)["matches"][0];
    std::vector<std::string> menus = match["menus"].get<std::vector<std::string>>();
    ASSERT_EQ(menus.size(), 4u) << run.out;
    // The chest's action says what it gave: its coins, then a card's tokens to a character.
    EXPECT_TRUE(std::regex_match(menus[2], RegularChestGains())) << menus[2];
    menus[2] = "chest regular";
    const std::vector<std::string> expected{"hero panel", "select " + key, "chest regular", "play"};
    EXPECT_EQ(menus, expected);
    EXPECT_EQ(match["games"], 1);
    EXPECT_FALSE(match["info"].get<std::string>().empty());
    EXPECT_GT(match["checksums"].size(), 10u);
}

// Without --json, one "menu: " line per action, after the menu's line and before the match's.
TEST(ClientProgram, WithMenusTheStepLinesShowEachActionBeforeTheMatch) {
    const Profile profile;
    const AppTests::Outcome run = RunProgram(CELLBLOCK_CLIENT_PROGRAM,
                                             {"--offline", "--fast", "--menus", "--ticks", "60", "--data", Data, "--profile", profile.Path()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<std::string> lines = ClientOutputLines(run.out);
    const auto menu = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("menu: ", 0) == 0; });
    const auto matchmaking =
        std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("matchmaking: ", 0) == 0; });
    ASSERT_NE(menu, lines.end()) << run.out;
    ASSERT_NE(matchmaking, lines.end()) << run.out;
    std::vector<std::string> actions;
    for (auto line = menu + 1; line < matchmaking; ++line)
        if (line->rfind("menu: ", 0) == 0) actions.push_back(line->substr(6));
    ASSERT_EQ(actions.size(), 4u) << run.out;
    EXPECT_TRUE(std::regex_match(actions[2], RegularChestGains())) << actions[2];
    actions[2] = "chest regular";
    const std::vector<std::string> expected{"hero panel", "select " + DefaultCharacterKey(), "chest regular", "play"};
    EXPECT_EQ(actions, expected) << run.out;
}

std::string ClientFileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// How often the text holds the part.
int ClientCount(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The first run on a fresh folder makes a new player and saves it; the second run on the same
// folder finds those saves and starts from them: the player's A/B groups are read, not drawn
// again.
TEST(ClientProgram, ASecondRunToTheMenuReadsTheSavesTheFirstRunWrote) {
    const Profile profile;
    const std::vector<std::string> flags{"--data", Data, "--profile", profile.Path(), "--offline", "--quit-at-menu", "--unpaced"};
    const std::string drawnGroups = "[ABTest] InitRandomGroups:";

    const AppTests::Outcome first = RunProgram(CELLBLOCK_CLIENT_PROGRAM, flags, true);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const std::string menu = LineStarting(first.out, "menu: ");
    ASSERT_NE(menu, "") << first.out;
    EXPECT_EQ(ClientCount(first.out, drawnGroups), 1) << first.out;
    for (const char* save : {"game_save/SaveConfig.dat", "game_save/UserData.dat"})
        EXPECT_TRUE(std::filesystem::exists(profile.In(save))) << save;

    const AppTests::Outcome second = RunProgram(CELLBLOCK_CLIENT_PROGRAM, flags, true);
    ASSERT_EQ(second.exitCode, 0) << second.out;
    EXPECT_EQ(LineStarting(second.out, "menu: "), menu);
    EXPECT_EQ(ClientCount(second.out, drawnGroups), 0) << second.out;

    // One log file, one session per run; the groups were drawn in the first one only.
    const std::string log = ClientFileText(profile.In("FileLoggers/Log.txt"));
    const std::size_t secondSession = log.rfind("-------- Begin Log Session");
    ASSERT_EQ(ClientCount(log, "-------- Begin Log Session"), 2);
    EXPECT_EQ(ClientCount(log.substr(0, secondSession), drawnGroups), 1);
    EXPECT_EQ(ClientCount(log.substr(secondSession), drawnGroups), 0);
}

}  // namespace
