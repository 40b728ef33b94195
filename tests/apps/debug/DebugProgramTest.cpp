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

struct DebugRun {
    int code;
    std::string out;
    std::string err;
};

DebugRun DebugRunOf(const std::vector<std::string>& arguments) {
    Engine::Runtime::Reset();
    std::ostringstream out, err;
    const int code = RunProgram(arguments, out, err);
    Engine::Runtime::Reset();
    return {code, out.str(), err.str()};
}

TEST(DebugProgramTest, TheCommandsPrintTierLevelAndDuplicates) {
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
    EXPECT_EQ(std::count(tables.out.begin(), tables.out.end(), '\n'), 7);
    const DebugRun help = DebugRunOf({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out, Usage());
}

TEST(DebugProgramTest, AnUnknownCommandOrFlagOrAMissingModelExitsTwoWithTheReason) {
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
    };
    for (const auto& c : cases) {
        const DebugRun run = DebugRunOf(c.arguments);
        EXPECT_EQ(run.code, 2) << c.reason;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("cellblock-debug: " + c.reason), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("cellblock-debug --help"), std::string::npos);
    }
}

}  // namespace
}  // namespace DebugApp
