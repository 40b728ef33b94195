// The program as a whole, run in-process: bad flags end with exit code 2 and one clear
// line; a short match prints its progress, the table and the checksum; --json prints one
// JSON object and nothing else; a missing data folder is reported. One test runs the built
// program itself, with --help.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/match/MatchData.h"
#include "apps/match/MatchOptions.h"
#include "apps/match/MatchProgram.h"
#include "tests/core/TempFolder.h"

namespace MatchApp {
namespace {

const std::string DataFolder = std::string(CELLBLOCK_SOURCE_DIR) + "/data";

struct ProgramRun {
    int ExitCode = 0;
    std::string Out;
    std::string Err;
};

ProgramRun RunWith(std::vector<std::string_view> arguments, const std::filesystem::path& program = "/nowhere/cellblock-match") {
    std::ostringstream out;
    std::ostringstream err;
    ProgramSurroundings surroundings;
    surroundings.ProgramPath = program;
    const int code = RunProgram(arguments, out, err, surroundings);
    return {code, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(MatchProgram, BadFlagsEndWithExitCodeTwoAndOneLineOnStandardError) {
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"--nope"}, {"--players", "0"}, {"--mode", "gold"}, {"--seed"}}) {
        const ProgramRun run = RunWith(arguments);
        EXPECT_EQ(run.ExitCode, UsageErrorExitCode) << arguments.front();
        EXPECT_TRUE(run.Out.empty());
        ASSERT_EQ(Lines(run.Err).size(), 1u) << run.Err;
        EXPECT_TRUE(run.Err.starts_with("cellblock-match: ")) << run.Err;
        EXPECT_TRUE(run.Err.ends_with(" (see --help)\n")) << run.Err;
    }
    EXPECT_EQ(RunWith({"--nope"}).Err, "cellblock-match: unknown flag '--nope' (see --help)\n");
}

TEST(MatchProgram, HelpPrintsTheUsageAndRunsNoMatch) {
    const ProgramRun run = RunWith({"--help"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out, HelpText());
    EXPECT_TRUE(run.Err.empty());
}

TEST(MatchProgram, AShortMatchPrintsProgressThenTheTableAndTheChecksum) {
    const ProgramRun run = RunWith({"--ticks", "120", "--players", "4", "--humans", "1", "--data", DataFolder});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 2u + 1u + 1u + 4u + 1u) << run.Out;
    EXPECT_EQ(lines[0].substr(0, 14), "   1 s  clock ");
    EXPECT_EQ(lines[1].substr(0, 14), "   2 s  clock ");
    EXPECT_EQ(lines[2], "Match: seed 1, timed mode, 4 players (1 humans, 3 bots), 120 ticks (2.0 s), stopped before game over");
    EXPECT_TRUE(lines[3].starts_with("    #  kind    nickname")) << lines[3];
    EXPECT_NE(lines[7].find("Human 1"), std::string::npos) << lines[7];
    EXPECT_TRUE(lines[8].starts_with("Checksum: ")) << lines[8];
}

TEST(MatchProgram, JsonPrintsOnlyTheResultObject) {
    const ProgramRun run = RunWith({"--json", "--ticks", "60", "--players", "3", "--humans", "1", "--seed", "5", "--data", DataFolder});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    ASSERT_EQ(Lines(run.Out).size(), 1u) << run.Out;
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(run.Out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"seed", "mode", "ticks", "checksum", "actors"}));
    EXPECT_EQ(json["seed"], 5);
    EXPECT_EQ(json["mode"], "timed");
    EXPECT_EQ(json["ticks"], 60);
    EXPECT_TRUE(json["checksum"].is_number_unsigned());
    ASSERT_TRUE(json["actors"].is_array());
    ASSERT_EQ(json["actors"].size(), 3u);
    for (const auto& actor : json["actors"]) {
        std::vector<std::string> fields;
        for (const auto& [key, value] : actor.items()) {
            fields.push_back(key);
        }
        EXPECT_EQ(fields, (std::vector<std::string>{"kind", "nickname", "player", "kills", "deaths", "escaped", "points"}));
        EXPECT_TRUE(actor["kind"] == "inmate" || actor["kind"] == "cop");
        EXPECT_TRUE(actor["nickname"].is_string());
        EXPECT_TRUE(actor["player"].is_null() || actor["player"].is_number_integer());
        EXPECT_TRUE(actor["escaped"].is_boolean());
        EXPECT_TRUE(actor["kills"].is_number_integer());
        EXPECT_TRUE(actor["deaths"].is_number_integer());
        EXPECT_TRUE(actor["points"].is_number_integer());
    }
    EXPECT_EQ(json["actors"][2]["player"], 0);
    EXPECT_EQ(json["actors"][2]["nickname"], "Human 1");
}

TEST(MatchProgram, TheSyncTestReportsItsFindingUnderTheTable) {
    const ProgramRun run = RunWith({"--sync-test", "3", "--ticks", "30", "--players", "3", "--data", DataFolder});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_TRUE(run.Out.ends_with("Sync test: rolled back 3 ticks after every tick, 0 mismatches\n")) << run.Out;
}

TEST(MatchProgram, AMissingDataFolderIsReported) {
    const ProgramRun named = RunWith({"--data", "/nonexistent/cellblock-data"});
    EXPECT_EQ(named.ExitCode, 1);
    EXPECT_EQ(named.Err, "cellblock-match: no data folder at /nonexistent/cellblock-data\n");

    CoreTests::TempFolder folder;
    const ProgramRun unfound = RunWith({}, std::filesystem::path(folder.Path()) / "cellblock-match");
    EXPECT_EQ(unfound.ExitCode, 1);
    EXPECT_TRUE(unfound.Err.starts_with("cellblock-match: no data folder found above ")) << unfound.Err;
    EXPECT_TRUE(unfound.Err.ends_with("; name one with --data PATH\n")) << unfound.Err;
    EXPECT_TRUE(unfound.Out.empty());
}

TEST(MatchData, TheDefaultFolderIsFoundFromAProgramInsideTheTree) {
    const std::filesystem::path program = std::filesystem::path(CELLBLOCK_SOURCE_DIR) / "build/any/apps/match/cellblock-match";
    EXPECT_EQ(FindDataFolder(program), std::filesystem::path(CELLBLOCK_SOURCE_DIR) / "data");

    CoreTests::TempFolder folder;
    std::filesystem::create_directories(folder.In("data"));
    EXPECT_FALSE(FindDataFolder(std::filesystem::path(folder.In("bin")) / "prog")) << "a data folder without a map";
    std::ofstream(folder.In("data/map.json")) << "[]";
    EXPECT_EQ(FindDataFolder(std::filesystem::path(folder.In("bin")) / "prog"), std::filesystem::path(folder.In("data")));
}

TEST(MatchData, DataThatDoesNotLoadOrHasNoMapIsRefused) {
    CoreTests::TempFolder folder;
    std::string error;
    std::ofstream(folder.In("timers.json")) << R"({"$class": "TimersData", "$path": "Timers", "gameDurration": 1})";
    EXPECT_EQ(MatchData::Load(folder.Path(), error), nullptr);
    EXPECT_NE(error.find("unknown field 'gameDurration'"), std::string::npos) << error;

    std::ofstream(folder.In("timers.json")) << R"({"$class": "TimersData", "$path": "Timers"})";
    EXPECT_EQ(MatchData::Load(folder.Path(), error), nullptr);
    EXPECT_EQ(error, "the data in " + folder.Path() + " has no prison map 'Map'");
}

TEST(MatchProgram, TheBuiltProgramPrintsItsHelp) {
    FILE* pipe = popen(CELLBLOCK_MATCH_PROGRAM " --help", "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    std::array<char, 4096> buffer{};
    while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) {
        out.append(buffer.data(), read);
    }
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(out, HelpText());
}

}  // namespace
}  // namespace MatchApp
