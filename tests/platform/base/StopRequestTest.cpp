// StopRequest: SIGINT and SIGTERM become a recorded request with the shell's exit code while
// one is alive, a new one starts without a request, a signal held back by a blocked mask
// arrives once one is made, and the handlers before it come back.

#include <gtest/gtest.h>

#include <pthread.h>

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

TEST(StopRequest, ASignalHeldBackByTheMaskArrivesOnceItIsMade) {
    sigset_t interrupt, before;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    pthread_sigmask(SIG_BLOCK, &interrupt, &before);
    // Pending: a process started with the signal blocked, and signalled at once.
    std::raise(SIGINT);
    {
        const StopRequest stop;
        EXPECT_EQ(StopRequest::Signal(), SIGINT);
    }
    sigset_t after;
    pthread_sigmask(SIG_SETMASK, &before, &after);
    // The mask it found is back.
    EXPECT_EQ(sigismember(&after, SIGINT), 1);
}

}  // namespace
