#include "apps/backend/BackendOptions.h"

#include <gtest/gtest.h>

namespace {

using BackendApp::ParseOptions;

TEST(BackendOptions, FlagsAreReadAndBadOnesRefused) {
    struct Case {
        std::vector<std::string> arguments;
        bool ok;
        int port;
        std::optional<int> httpPort;
        std::string certOut;
        int deadline = 10;
        int timeout = 5;
    };
    const Case cases[] = {
        {{}, true, 0, std::nullopt, ""},
        {{"--port", "8443", "--http-port", "0", "--cert-out", "/tmp/c.pem"}, true, 8443, 0, "/tmp/c.pem"},
        {{"--http-port", "65535"}, true, 0, 65535, ""},
        {{"--request-deadline", "60", "--read-timeout", "3600"}, true, 0, std::nullopt, "", 60, 3600},
        {{"--request-deadline", "0"}, false, 0, std::nullopt, ""},
        {{"--read-timeout", "3601"}, false, 0, std::nullopt, ""},
        {{"--read-timeout", "1.5"}, false, 0, std::nullopt, ""},
        {{"--port"}, false, 0, std::nullopt, ""},
        {{"--port", "65536"}, false, 0, std::nullopt, ""},
        {{"--port", "-1"}, false, 0, std::nullopt, ""},
        {{"--port", "80x"}, false, 0, std::nullopt, ""},
        {{"--port", "1", "--port", "2"}, false, 0, std::nullopt, ""},
        {{"--cert-out", ""}, false, 0, std::nullopt, ""},
        {{"--verbose"}, false, 0, std::nullopt, ""},
        {{"8443"}, false, 0, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.arguments) line += a + " ";
        SCOPED_TRACE(line);
        const auto parsed = ParseOptions(c.arguments);
        ASSERT_EQ(parsed.options.has_value(), c.ok) << parsed.error;
        if (!c.ok) {
            EXPECT_FALSE(parsed.error.empty());
            continue;
        }
        EXPECT_EQ(parsed.options->port, c.port);
        EXPECT_EQ(parsed.options->httpPort, c.httpPort);
        EXPECT_EQ(parsed.options->certOut, c.certOut);
        EXPECT_EQ(parsed.options->requestDeadlineSeconds, c.deadline);
        EXPECT_EQ(parsed.options->readTimeoutSeconds, c.timeout);
    }
    EXPECT_TRUE(ParseOptions({"--help"}).options->help);
    EXPECT_EQ(ParseOptions({"--data", "/srv/data"}).options->data, "/srv/data");
    EXPECT_FALSE(ParseOptions({"--data", ""}).options);
    EXPECT_FALSE(ParseOptions({"--data"}).options);
}

}  // namespace
