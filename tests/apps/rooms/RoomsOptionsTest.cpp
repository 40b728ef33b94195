/*
 * Feeds a table of command lines to ParseOptions and compares each result with the fields its row
 * expects, then checks the help flag and that the default thread count lies between 1 and 4.
 */
#include "apps/rooms/RoomsOptions.h"

#include <gtest/gtest.h>

namespace {

using RoomsApp::ParseOptions;

TEST(RoomsOptions, FlagsAreReadAndBadOnesRefused) {
    struct Case {
        std::vector<std::string> Arguments;
        bool Ok;
        uint16_t Port;
        std::string Host;
        // Rows leave off trailing fields they do not set, so these initialisers are also the
        // expected defaults.
        int32_t Drop = 0;
        int32_t Delay = 0;
        bool Quiet = false;
        // 0 stands for a flag that was not given. A user cannot ask for it, since the row with
        // --threads 0 is refused.
        int32_t Threads = 0;
    };
    // Limits are tried from both sides: port 65535 passes and 65536 fails, drop 100 passes and 101
    // fails. A repeated flag is refused even when both values agree, as in --threads 2 twice.
    const Case cases[] = {
        {{}, true, 0, "127.0.0.1"},
        {{"--port", "5055", "--host", "0.0.0.0"}, true, 5055, "0.0.0.0"},
        {{"--port", "65535"}, true, 65535, "127.0.0.1"},
        {{"--drop", "5", "--delay", "30", "--quiet"}, true, 0, "127.0.0.1", 5, 30, true},
        {{"--drop", "100", "--delay", "0"}, true, 0, "127.0.0.1", 100, 0},
        {{"--threads", "3"}, true, 0, "127.0.0.1", 0, 0, false, 3},
        {{"--threads", "64", "--quiet"}, true, 0, "127.0.0.1", 0, 0, true, 64},
        {{"--threads", "0"}, false, 0, ""},
        {{"--threads", "65"}, false, 0, ""},
        {{"--threads", "two"}, false, 0, ""},
        {{"--threads"}, false, 0, ""},
        {{"--threads", "2", "--threads", "2"}, false, 0, ""},
        {{"--drop", "101"}, false, 0, ""},
        {{"--drop", "-5"}, false, 0, ""},
        {{"--drop", "5%"}, false, 0, ""},
        {{"--delay", "10001"}, false, 0, ""},
        {{"--delay"}, false, 0, ""},
        {{"--quiet", "--quiet"}, false, 0, ""},
        {{"--port"}, false, 0, ""},
        {{"--port", "65536"}, false, 0, ""},
        {{"--port", "-1"}, false, 0, ""},
        {{"--port", "+5"}, false, 0, ""},
        {{"--port", "80x"}, false, 0, ""},
        {{"--port", ""}, false, 0, ""},
        {{"--port", "1", "--port", "2"}, false, 0, ""},
        {{"--host", ""}, false, 0, ""},
        {{"--verbose"}, false, 0, ""},
        {{"5055"}, false, 0, ""},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.Arguments) line += a + " ";
        SCOPED_TRACE(line);
        const auto parsed = ParseOptions(c.Arguments);
        // ASSERT, because the checks below dereference the optional.
        ASSERT_EQ(parsed.Options.has_value(), c.Ok) << parsed.Error;
        // The port and host of a refused row are fillers and are not compared; such a row only has
        // to bring an error text.
        if (!c.Ok) {
            EXPECT_FALSE(parsed.Error.empty());
            continue;
        }
        EXPECT_EQ(parsed.Options->Port, c.Port);
        EXPECT_EQ(parsed.Options->Host, c.Host);
        EXPECT_EQ(parsed.Options->DropPercent, c.Drop);
        EXPECT_EQ(parsed.Options->DelayMs, c.Delay);
        EXPECT_EQ(parsed.Options->Quiet, c.Quiet);
        EXPECT_EQ(parsed.Options->Threads, c.Threads);
    }
    EXPECT_TRUE(ParseOptions({"--help"}).Options->Help);
    EXPECT_GE(RoomsApp::DefaultThreads(), 1);
    EXPECT_LE(RoomsApp::DefaultThreads(), 4);
}

}  // namespace
