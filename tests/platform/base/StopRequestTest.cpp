// StopRequest: SIGINT and SIGTERM become a recorded request with the shell's exit code while
// one is alive, a new one starts without a request, and the handlers before it come back.

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>

#include "platform/base/StopRequest.h"

namespace {

using Base::StopRequest;

TEST(StopRequest, EachSignalIsRecordedWithItsExitCodeAndName) {
    struct Case {
        int signal;
        int exitCode;
        const char* name;
    };
    for (const Case& c : {Case{SIGINT, 130, "SIGINT"}, Case{SIGTERM, 143, "SIGTERM"}}) {
        SCOPED_TRACE(c.name);
        const StopRequest stop;
        EXPECT_FALSE(StopRequest::Requested());
        EXPECT_EQ(StopRequest::ExitCode(), 0);
        std::raise(c.signal);
        EXPECT_TRUE(StopRequest::Requested());
        EXPECT_EQ(StopRequest::Signal(), c.signal);
        EXPECT_EQ(StopRequest::ExitCode(), c.exitCode);
        EXPECT_STREQ(StopRequest::SignalName(StopRequest::Signal()), c.name);
    }
    EXPECT_STREQ(StopRequest::SignalName(0), "");
}

std::atomic<int>& SignalSeenBeforeStopRequest() {
    static std::atomic<int> seen{0};
    return seen;
}

TEST(StopRequest, TheHandlerBeforeItIsBackAfterItAndTheRequestStays) {
    const auto previous = std::signal(SIGTERM, [](int signal) { SignalSeenBeforeStopRequest().store(signal); });
    {
        const StopRequest stop;
        std::raise(SIGTERM);
    }
    EXPECT_EQ(SignalSeenBeforeStopRequest().load(), 0);
    EXPECT_EQ(StopRequest::Signal(), SIGTERM);
    std::raise(SIGTERM);
    EXPECT_EQ(SignalSeenBeforeStopRequest().load(), SIGTERM);
    std::signal(SIGTERM, previous);
}

}  // namespace
