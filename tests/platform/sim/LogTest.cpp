/*
 * Checks that log lines reach the sink with their level, and that a failed Assert both logs its
 * message and throws it. Each test removes its sink before its local vector goes out of scope.
 */
#include "platform/sim/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/Assert.h"

namespace Lockstep {
namespace {

TEST(Log, GoesToTheSinkThatIsSet) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    Log::SetSink([&](LogLevel level, std::string_view message) { lines.emplace_back(level, std::string(message)); });
    Log::Info("a");
    Log::Warn("b");
    Log::Error("c");
    Log::SetSink(nullptr);
    // Logged after the sink is gone, so it must not show up among the three lines.
    Log::Info("to standard error");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::make_pair(LogLevel::Info, std::string("a")));
    EXPECT_EQ(lines[1], std::make_pair(LogLevel::Warn, std::string("b")));
    EXPECT_EQ(lines[2], std::make_pair(LogLevel::Error, std::string("c")));
}

TEST(Assert, LogsTheMessageAndThrows) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel, std::string_view message) { errors.emplace_back(message); });
    // A condition that holds logs nothing, which is why exactly one error is expected at the end.
    Assert(true, "not logged");
    try {
        Assert(false, "pool is full");
        FAIL() << "no exception";
    } catch (const AssertionFailed& failure) {
        EXPECT_STREQ(failure.what(), "Assertion failed: pool is full");
    }
    Log::SetSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Assertion failed: pool is full");
}

}  // namespace
}  // namespace Lockstep
