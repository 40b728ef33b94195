// The program as a whole, run in-process: bad flags end with exit code 2 and one clear
// line; a short match prints its progress, the table and the checksum; --json prints one
// JSON object and nothing else; a missing data folder is reported; SIGINT or SIGTERM in the
// middle of the match prints the part played, marked as stopped. One test runs the built
// program itself, with --help.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/common/DataFolder.h"
#include "apps/match/MatchData.h"
#include "apps/match/MatchOptions.h"
#include "apps/match/MatchProgram.h"
#include "tests/apps/match/DefaultMatchData.h"
#include "tests/apps/SignalOnText.h"
#include "tests/core/TempFolder.h"

namespace MatchApp {
namespace {

// Runs the program from flags to printed result and checks the exit code and the text of both
// outputs. Most tests call RunProgram through RunWith, which gives it string streams; a few start
// the built executable through a shell, for what only a real process has, such as its environment
// and exit status. The MatchData tests skip the program and load small or edited folders directly,
// expecting null and an error text. Many messages are compared whole, paths included, so wording
// is part of what is tested.
const std::string DataFolder = std::string(CELLBLOCK_SOURCE_DIR) + "/data";

struct ProgramRun {
    int ExitCode = 0;
    std::string Out;
    std::string Err;
};

// The default program path is a made-up one, so tests that play a match name their data with
// --data. The arguments are views: whatever they point to must live until RunProgram returns.
ProgramRun RunWith(std::vector<std::string_view> arguments, const std::filesystem::path& program = "/nowhere/cellblock-match") {
    std::ostringstream out;
    std::ostringstream err;
    ProgramSurroundings surroundings;
    surroundings.ProgramPath = program;
    const int code = RunProgram(arguments, out, err, surroundings);
    return {code, out.str(), err.str()};
}

// std::getline drops the line ends, and a final newline adds no empty line: "a\nb\n" gives two
// lines and empty text gives none. A test that cares about the last newline has to check it on the
// text itself.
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
        // Counting the lines rules out extra output such as a usage text; the ends_with check
        // below covers the closing newline, which Lines would not miss.
        ASSERT_EQ(Lines(run.Err).size(), 1u) << run.Err;
        EXPECT_TRUE(run.Err.starts_with("cellblock-match: ")) << run.Err;
        EXPECT_TRUE(run.Err.ends_with(" (see --help)\n")) << run.Err;
    }
    // The loop checks only the two ends of the line; this checks one line whole, with the parser's
    // message between the program's name and the hint.
    EXPECT_EQ(RunWith({"--nope"}).Err, "cellblock-match: unknown flag '--nope' (see --help)\n");
}

TEST(MatchProgram, HelpPrintsTheUsageAndRunsNoMatch) {
    const ProgramRun run = RunWith({"--help"});
    EXPECT_EQ(run.ExitCode, 0);
    // Equality, not a search: a progress line or a table printed beside the help would fail here.
    EXPECT_EQ(run.Out, HelpText());
    EXPECT_TRUE(run.Err.empty());
}

TEST(MatchProgram, AShortMatchPrintsProgressThenTheTableAndTheChecksum) {
    const ProgramRun run = RunWith({"--ticks", "120", "--players", "4", "--humans", "1", "--data", DataFolder});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    // At 60 ticks per second, 120 ticks give two progress lines; then come the match line, the
    // table heading, four actor rows and the checksum, nine in all.
    ASSERT_EQ(lines.size(), 2u + 1u + 1u + 4u + 1u) << run.Out;
    // Only the first 14 characters are compared, up to where the clock's value begins.
    EXPECT_EQ(lines[0].substr(0, 14), "   1 s  clock ");
    EXPECT_EQ(lines[1].substr(0, 14), "   2 s  clock ");
    EXPECT_EQ(lines[2], "Match: seed 1, timed mode, 4 players (1 human, 3 bots), 120 ticks (2.0 s), stopped at the tick limit");
    EXPECT_TRUE(lines[3].starts_with("    #  kind    nickname")) << lines[3];
    EXPECT_NE(lines[7].find("Human 1"), std::string::npos) << lines[7];
    EXPECT_TRUE(lines[8].starts_with("Checksum: ")) << lines[8];
}

TEST(MatchProgram, JsonPrintsOnlyTheResultObject) {
    const ProgramRun run = RunWith({"--json", "--ticks", "60", "--players", "3", "--humans", "1", "--seed", "5", "--data", DataFolder});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // Sixty ticks reach the first full second, where a run without --json prints a progress line,
    // so a single line also shows that progress is left out.
    ASSERT_EQ(Lines(run.Out).size(), 1u) << run.Out;
    // ordered_json keeps the keys in the order of the text, while plain nlohmann::json sorts them
    // by name and could not show the order checked below.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(run.Out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"seed", "mode", "players", "humans", "ticks", "end", "checksum", "actors"}));
    EXPECT_EQ(json["seed"], 5);
    EXPECT_EQ(json["mode"], "timed");
    EXPECT_EQ(json["players"], 3);
    EXPECT_EQ(json["humans"], 1);
    EXPECT_EQ(json["ticks"], 60);
    EXPECT_EQ(json["end"], "tickLimit");
    // The checksum as a decimal string, the number the table prints.
    ASSERT_TRUE(json["checksum"].is_string());
    const std::string checksum = json["checksum"];
    // The round trip shows a plain decimal number that fits 64 unsigned bits: leading zeros, a
    // sign or spaces would not come back, as "007" would return as "7".
    EXPECT_EQ(std::to_string(std::stoull(checksum)), checksum);
    // The same match is played again without --json. Comparing the two checksums relies on equal
    // options giving an equal match.
    const ProgramRun table = RunWith({"--ticks", "60", "--players", "3", "--humans", "1", "--seed", "5", "--data", DataFolder});
    // The newline is part of the search so that a longer number starting with the same digits does
    // not match, as 123 would for 12.
    EXPECT_NE(table.Out.find("Checksum: " + checksum + "\n"), std::string::npos) << table.Out;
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
        // A bot has no slot and is written as null; a human has the number of the slot.
        EXPECT_TRUE(actor["player"].is_null() || actor["player"].is_number_integer());
        EXPECT_TRUE(actor["escaped"].is_boolean());
        EXPECT_TRUE(actor["kills"].is_number_integer());
        EXPECT_TRUE(actor["deaths"].is_number_integer());
        EXPECT_TRUE(actor["points"].is_number_integer());
    }
    // Two bots take the first two rows, so the human of slot 0 is at index 2.
    EXPECT_EQ(json["actors"][2]["player"], 0);
    EXPECT_EQ(json["actors"][2]["nickname"], "Human 1");
}

TEST(MatchProgram, TheSyncTestReportsItsFindingUnderTheTable) {
    const ProgramRun run = RunWith({"--sync-test", "3", "--ticks", "30", "--players", "3", "--data", DataFolder});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // The closing newline is part of the comparison, so the report must be the very last thing
    // printed.
    EXPECT_TRUE(run.Out.ends_with("Sync test: rolled back 3 ticks after every tick, 0 mismatches\n")) << run.Out;
}

TEST(MatchProgram, AMissingDataFolderIsReported) {
    const ProgramRun named = RunWith({"--data", "/nonexistent/cellblock-data"});
    // Data that cannot be found gives 1, apart from the 2 that stands for a mistake in the flags.
    EXPECT_EQ(named.ExitCode, 1);
    EXPECT_EQ(named.Err, "cellblock-match: no data folder at /nonexistent/cellblock-data\n");

    // The folder that CELLBLOCK_DATA names is taken as it is.
    FILE* pipe = popen("CELLBLOCK_DATA=/nonexistent/named-data " CELLBLOCK_MATCH_PROGRAM " 2>&1 >/dev/null", "r");
    ASSERT_NE(pipe, nullptr);
    // The command points standard error at the pipe before it sends standard output to /dev/null;
    // the other way round both would be thrown away. The variable is set for that one command, so
    // the environment of the tests stays as it was.
    std::string err;
    std::array<char, 4096> buffer{};
    while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) err.append(buffer.data(), read);
    // pclose returns a wait status, not an exit code: WEXITSTATUS has a meaning only once
    // WIFEXITED has shown a normal exit.
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(err, "cellblock-match: no data folder at /nonexistent/named-data\n");
}

// A stream whose every write fails, as standard output on a full disk does.
class FullBuffer : public std::streambuf {
protected:
    // The buffer has no put area, so even a single character ends up here; returning eof makes the
    // stream set its badbit.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // A count lower than the one asked for is how a block write reports failure, and here nothing
    // is ever taken.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(MatchProgram, AResultThatCannotBeWrittenIsAnError) {
    // Both output forms are tried. Thirty ticks are half a second, short of the first progress
    // line, so the write that fails is that of the result itself.
    for (const bool json : {false, true}) {
        FullBuffer full;
        std::ostream out(&full);
        std::ostringstream err;
        std::vector<std::string_view> arguments{"--ticks", "30", "--players", "2", "--data", DataFolder};
        if (json) {
            arguments.push_back("--json");
        }
        ProgramSurroundings surroundings;
        surroundings.ProgramPath = "/nowhere/cellblock-match";
        EXPECT_EQ(RunProgram(arguments, out, err, surroundings), 1) << json;
        EXPECT_EQ(err.str(), "cellblock-match: the result could not be written to standard output\n") << json;
    }
}

TEST(MatchProgram, ASignalStopsTheMatchAtTheNextTickAndPrintsThePartPlayed) {
    const std::vector<std::string_view> arguments{"--players", "4", "--humans", "1", "--data", DataFolder};
    // A copy gets the tick limit; the list used with the signals keeps none, so those runs stop at
    // tick 180 only because of the signal.
    std::vector<std::string_view> upTo180 = arguments;
    upTo180.insert(upTo180.end(), {"--ticks", "180"});
    const ProgramRun whole = RunWith(upTo180);
    ASSERT_EQ(whole.ExitCode, 0) << whole.Err;
    // Without a sync test the checksum is the last line, so it can be compared directly with the
    // last line of a stopped run.
    const std::string checksum = Lines(whole.Out).back();
    ASSERT_TRUE(checksum.starts_with("Checksum: ")) << whole.Out;

    // Both runs happen in one process, so the second also shows that the first stop leaves nothing
    // behind that would end a later match early.
    for (const int signal : {SIGINT, SIGTERM}) {
        const std::string name = signal == SIGINT ? "SIGINT" : "SIGTERM";
        SCOPED_TRACE(name);
        // The signal comes with the progress line of the third second, tick 180.
        AppTests::SignalOnText shown("   3 s  clock ", signal);
        std::ostream out(&shown);
        std::ostringstream err;
        ProgramSurroundings surroundings;
        surroundings.ProgramPath = "/nowhere/cellblock-match";
        // This follows the shell's convention for a process ended by a signal: 128 + 2 = 130 for
        // SIGINT and 128 + 15 = 143 for SIGTERM.
        EXPECT_EQ(RunProgram(arguments, out, err, surroundings), 128 + signal);
        EXPECT_EQ(err.str(), "cellblock-match: stopped by " + name + " at tick 180\n");
        const std::vector<std::string> lines = Lines(shown.str());
        // Three progress lines come first, one for each second, so the match line is at index 3.
        ASSERT_GE(lines.size(), 6u) << shown.str();
        EXPECT_EQ(lines[3], "Match: seed 1, timed mode, 4 players (1 human, 3 bots), 180 ticks (3.0 s), stopped by " + name);
        // The part played is the match up to that tick.
        EXPECT_EQ(lines.back(), checksum);
    }
}

TEST(MatchProgram, AMatchLengthAtOrBelowZeroIsRefusedBeforeTheMatch) {
    struct Case {
        const char* mode;
        Testing::DataEdit edit;
        const char* length;
    };
    // A timed match lasts the sum of three timers, 120 + 60 + 30 by default. Changing the first to
    // -90 gives -90 + 60 + 30 = 0, the edge that is still refused, and -100.5 gives -10.5, which
    // shows that the fraction is printed.
    const Case cases[] = {
        {"money", {"settings.json", "\"gameDuration\": 300", "\"gameDuration\": 0"}, "0"},
        {"money", {"settings.json", "\"gameDuration\": 300", "\"gameDuration\": -5"}, "-5"},
        {"timed", {"settings.json", "\"chopperCalledDurationNoGold\": 120", "\"chopperCalledDurationNoGold\": -90"}, "0"},
        {"timed", {"settings.json", "\"chopperCalledDurationNoGold\": 120", "\"chopperCalledDurationNoGold\": -100.5"}, "-10.5"},
    };
    for (const Case& c : cases) {
        CoreTests::TempFolder folder;
        // The path is kept in a named string because the argument list holds only a view of it.
        const std::string data = Testing::EditedDefaultData(folder, {c.edit}).string();
        const ProgramRun run = RunWith({"--mode", c.mode, "--data", data});
        EXPECT_EQ(run.ExitCode, 1) << c.edit.To;
        EXPECT_EQ(run.Err, "cellblock-match: the data in " + data + " cannot be played: the match length of the " + c.mode +
                               " mode is " + c.length + " s; it must be above 0\n");
        // Nothing on standard output means that not even a progress line came before the refusal.
        EXPECT_TRUE(run.Out.empty()) << run.Out;
    }
}

TEST(MatchData, TheDefaultFolderIsTheFirstAboveTheProgramWithAMapElseTheSourceTrees) {
    const std::filesystem::path sourceData = std::filesystem::path(CELLBLOCK_SOURCE_DIR) / "data";
    // No folder is named outright, so the search can only go up from the program's path and then
    // fall back on the source tree's data.
    const auto find = [&](const std::filesystem::path& program) {
        return AppCommon::FindDataFolder(AppCommon::DataFolderPlaces{std::nullopt, program, sourceData}, MatchData::MapFile);
    };
    EXPECT_EQ(find(std::filesystem::path(CELLBLOCK_SOURCE_DIR) / "build/any/apps/match/cellblock-match"), sourceData);

    CoreTests::TempFolder folder;
    // The same folder is searched twice, first without a map and then with one. The first search
    // must pass over it although its name is right.
    std::filesystem::create_directories(folder.In("data"));
    EXPECT_EQ(find(std::filesystem::path(folder.In("bin")) / "prog"), sourceData) << "a data folder without a map";
    // An empty list is enough, since the search looks for the map file and does not need a
    // playable map. The temporary stream closes the file at the end of the statement, before the
    // next search.
    std::ofstream(folder.In("data/map.json")) << "[]";
    EXPECT_EQ(find(std::filesystem::path(folder.In("bin")) / "prog"), std::filesystem::path(folder.In("data")));
}

TEST(MatchData, DataThatDoesNotLoadOrHasNoMapIsRefused) {
    CoreTests::TempFolder folder;
    std::string error;
    // The doubled letter in the field name is deliberate: a field the class does not know must
    // stop the load instead of being ignored, or a typing mistake would silently leave a default
    // in place.
    std::ofstream(folder.In("timers.json")) << R"({"$class": "TimersData", "$path": "Timers", "gameDurration": 1})";
    EXPECT_EQ(MatchData::Load(folder.Path(), error), nullptr);
    EXPECT_NE(error.find("unknown field 'gameDurration'"), std::string::npos) << error;

    // Opening the file again truncates it, so the folder now holds only valid data and the load
    // gets as far as missing the map.
    std::ofstream(folder.In("timers.json")) << R"({"$class": "TimersData", "$path": "Timers"})";
    EXPECT_EQ(MatchData::Load(folder.Path(), error), nullptr);
    // Full equality on the reused string also shows that a new error replaces the old one and is
    // not added to it.
    EXPECT_EQ(error, "the data in " + folder.Path() + " has no prison map 'Map'");
}

TEST(MatchData, MissingDataTheMatchNeedsIsALoadErrorNamingIt) {
    struct Case {
        // An edit of the default data; no edit: the file is removed.
        std::optional<Testing::DataEdit> edit;
        const char* missing;
    };
    // Changing a "$path" leaves the file readable but puts the asset under another name, so the
    // lookup by the expected name fails. Removing the file takes away three assets at once, and
    // the error lists all three, so the check must gather everything missing before it reports.
    const Case cases[] = {
        {std::nullopt, "no asset 'ZudiduAI' (HFSMRoot); no asset 'ZudiduAIBlackboard' (AIBlackboard); "
                       "no asset 'ZudiduAIBlackboardInitializer' (AIBlackboardInitializer)"},
        {Testing::DataEdit{"settings.json", "\"$path\": \"Timers\"", "\"$path\": \"OtherTimers\""},
         "no asset 'Timers' (TimersData)"},
        {Testing::DataEdit{"actors.json", "\"$path\": \"swatAIData\"", "\"$path\": \"swat\""},
         "no asset 'swatAIData' (ActorData)"},
        {Testing::DataEdit{"settings.json", "\"$path\": \"PickupPhysics\"", "\"$path\": \"PickupPhysicz\""},
         "no asset 'PickupPhysics' (PhysicsMaterial)"},
    };
    for (const Case& c : cases) {
        CoreTests::TempFolder folder;
        std::filesystem::path data;
        if (c.edit) {
            data = Testing::EditedDefaultData(folder, {*c.edit});
        } else {
            // An empty list of edits gives a plain copy, from which the file can be removed
            // without touching the source tree.
            data = Testing::EditedDefaultData(folder, {});
            std::filesystem::remove(data / "bots.json");
        }
        std::string error;
        EXPECT_EQ(MatchData::Load(data, error), nullptr) << c.missing;
        EXPECT_EQ(error, "the data in " + data.string() + " lacks what the match needs: " + c.missing);
    }
}

TEST(MatchData, AnEntryOfTheDataFolderThatCannotBeReadIsALoadError) {
    CoreTests::TempFolder folder;
    const std::filesystem::path data = Testing::EditedDefaultData(folder, {});
    // The link's target is relative to its own folder, so it points at itself and can never be
    // resolved, whatever rights the user running the tests has.
    std::filesystem::create_symlink("loop", data / "loop");
    std::string error;
    EXPECT_EQ(MatchData::Load(data, error), nullptr);
    // The search stops at the opening bracket because the reason after it comes from the system
    // and its wording can differ.
    EXPECT_NE(error.find("does not load: loop: cannot be read ("), std::string::npos) << error;
}

TEST(MatchProgram, TheBuiltProgramPrintsItsHelp) {
    FILE* pipe = popen(CELLBLOCK_MATCH_PROGRAM " --help", "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    std::array<char, 4096> buffer{};
    // fread returns 0 at the end of the output. The buffer is not null-terminated, so only the
    // number of characters just read is appended.
    while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) {
        out.append(buffer.data(), read);
    }
    // The pipe is closed only after everything has been read; closing it earlier could end the
    // program with SIGPIPE while it is still writing.
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(out, HelpText());
}

TEST(MatchProgram, TheBuiltProgramFailsWhenItsOutputCannotBeWritten) {
    // On Linux every write to /dev/full fails with "no space left on device". A buffered stream
    // may notice this only when it is flushed, so the real program has to check its output after
    // flushing. The quotes keep a data path with spaces in one argument.
    const std::string command = std::string(CELLBLOCK_MATCH_PROGRAM) + " --ticks 1 --players 1 --data '" + DataFolder +
                                "' > /dev/full 2> /dev/null";
    // On POSIX systems std::system returns a wait status as pclose does, so it is taken apart in
    // the same way.
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
}  // namespace MatchApp
