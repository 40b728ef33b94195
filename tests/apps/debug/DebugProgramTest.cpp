// The developer console as a user runs it: its commands' answers and its refusals.

#include "apps/debug/DebugProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"

namespace DebugApp {
namespace {

// The field order matters: the function below fills the struct by position.
struct DebugRun {
    int code;
    std::string out;
    std::string err;
};

// Runs the program in this process with the runtime reset before and after, so that neither an
// earlier test nor this run leaves engine state for the next. The streams are local, so their text
// outlives the second reset.
DebugRun DebugRunOf(const std::vector<std::string>& arguments) {
    Engine::Runtime::Reset();
    std::ostringstream out, err;
    const int code = RunProgram(arguments, out, err);
    Engine::Runtime::Reset();
    return {code, out.str(), err.str()};
}

TEST(DebugProgramTest, TheCommandsPrintTierLevelAndDuplicates) {
    // The rows cover case and a leading space in the model, and --ios before as well as after the
    // command. Tier 0 alone does not mean an unknown model: "iPhone13,2" is known and gets 0, and
    // the unknown "Watch5,1" gets 2 under --ios, which is why the text in brackets is compared as
    // well.
    const struct {
        std::vector<std::string> arguments;
        std::string out;
    } cases[] = {
        {{"tier", "pixel"}, "tier 1 (known model)\n"},
        {{"tier", " SM-G973F"}, "tier 2 (known model)\n"},
        {{"tier", "acme zz-9000"}, "tier 0 (unknown model)\n"},
        {{"tier", "iPhone10,3", "--ios"}, "tier 2 (known model)\n"},
        {{"--ios", "tier", "iPhone13,2"}, "tier 0 (known model)\n"},
        {{"tier", "Watch5,1", "--ios"}, "tier 2 (unknown model)\n"},
        {{"detect", "Xiaomi Mi 8 Lite"}, "level 3\n"},
        {{"detect", "HTC U10"}, "level 2\n"},
        {{"detect", "acme zz-9000"}, "level 1\n"},
    };
    for (const auto& c : cases) {
        const DebugRun run = DebugRunOf(c.arguments);
        EXPECT_EQ(run.code, 0) << c.arguments[0];
        EXPECT_EQ(run.out, c.out) << c.arguments[1];
        EXPECT_EQ(run.err, "");
    }
    const DebugRun tables = DebugRunOf({"tables"});
    EXPECT_EQ(tables.code, 0);
    EXPECT_NE(tables.out.find("sc-03l is present in quality lists 0 and 1\n"), std::string::npos);
    // Counting line ends pins the size of the whole answer, so an extra or lost line fails even
    // though only one line is compared by its text.
    EXPECT_EQ(std::count(tables.out.begin(), tables.out.end(), '\n'), 7);
    const DebugRun help = DebugRunOf({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out, Usage());
}

TEST(DebugProgramTest, AnUnknownCommandOrFlagOrAMissingModelExitsTwoWithTheReason) {
    // An empty model counts as a missing one. --frames starts at 1 while the other two numbers may
    // be 0; 99999999999 is a whole number but too large, and gets the same message as 1.5.
    // "--frame" shows that a shortened flag is not completed to --frames.
    const struct {
        std::vector<std::string> arguments;
        std::string reason;
    } cases[] = {
        {{}, "no command"},
        {{"model"}, "unknown command 'model'"},
        {{"tier", "pixel", "--android"}, "unknown flag '--android'"},
        {{"tier"}, "tier needs a device model"},
        {{"detect", ""}, "detect needs a device model"},
        {{"tier", "xiaomi", "mi", "8"}, "one model at a time"},
        {{"detect", "pixel", "--ios"}, "--ios goes with tier only"},
        {{"tables", "pixel"}, "tables takes no model"},
        {{"frames", "pixel"}, "frames takes no model"},
        {{"frames", "--frames", "0"}, "--frames needs a whole number of at least 1"},
        {{"frames", "--frames"}, "--frames needs a whole number of at least 1"},
        {{"frames", "--fixed-steps", "-1"}, "--fixed-steps needs a whole number of 0 or more"},
        {{"frames", "--work-us", "1.5"}, "--work-us needs a whole number of 0 or more"},
        {{"frames", "--work-us", "99999999999"}, "--work-us needs a whole number of 0 or more"},
        {{"frames", "--frame", "3"}, "unknown flag '--frame'"},
        {{"tier", "pixel", "--frames", "3"}, "--frames, --fixed-steps and --work-us go with frames only"},
    };
    for (const auto& c : cases) {
        const DebugRun run = DebugRunOf(c.arguments);
        EXPECT_EQ(run.code, 2) << c.reason;
        EXPECT_EQ(run.out, "");
        // Only part of the error text is matched, so the program may print more around the reason,
        // but the reason must follow the program's name directly.
        EXPECT_NE(run.err.find("cellblock-debug: " + c.reason), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("cellblock-debug --help"), std::string::npos);
    }
}

TEST(DebugProgramTest, FramesPrintsTheLastRecordTheAveragesAndTheirRate) {
    // The same count appears twice in different forms: whole in the last frame's record, with one
    // decimal in the averages. Three frames of 2 passes each average 6 / 3 = 2.0. The second row
    // also changes the order of the flags.
    const struct {
        std::vector<std::string> arguments;
        const char* passes;
        const char* averagePasses;
    } cases[] = {
        {{"frames", "--frames", "3", "--fixed-steps", "2", "--work-us", "0"}, "Physics update count: 2\n", "Physics update count: 2.0\n"},
        {{"frames", "--fixed-steps", "0", "--work-us", "10", "--frames", "1"}, "Physics update count: 0\n", "Physics update count: 0.0\n"},
    };
    for (const auto& c : cases) {
        const DebugRun run = DebugRunOf(c.arguments);
        EXPECT_EQ(run.code, 0) << run.err;
        // Searching backwards from position 0 can match only at the start, so this requires the
        // output to begin with the text.
        EXPECT_EQ(run.out.rfind("Last frame:\nFrame details:\nduration: ", 0), 0u) << run.out;
        // The position splits the output: the last frame's count is looked for before it, the
        // averages and their rate after it.
        const std::size_t averages = run.out.find("Averages over ");
        ASSERT_NE(averages, std::string::npos);
        EXPECT_NE(run.out.substr(0, averages).find(c.passes), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.averagePasses, averages), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("\naverageFPS: ", averages), std::string::npos);
        // The sum is 30 lines, written as its parts: a heading and the 14 lines of the last frame,
        // a heading and 13 averages, and the closing rate. A field added to the frame record
        // changes both the 14 and the 13.
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1 + 14 + 1 + 13 + 1);
    }
    EXPECT_NE(Usage().find("frames [--frames N] [--fixed-steps K] [--work-us U]"), std::string::npos);
}

}  // namespace
}  // namespace DebugApp
