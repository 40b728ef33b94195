// The server clock on the fixture's manual clock (0.25 s of real time per frame) and the
// time fetch against the stand-in backend's time route (on 127.0.0.1, started and stopped
// by the test).

#include "framework/online/ServerTimeFetcher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/util/IsoDateTime.h"
#include "framework/online/TrackingService.h"
#include "platform/base/Clock.h"
#include "tests/framework/online/StandInServiceTest.h"

namespace {

using namespace Framework::Online;
using Framework::FormatIsoDateTime;
using Framework::ParseIsoDateTime;
using Base::DateTime;
using Base::DateTimeKind;

// The expected times are built here so that each one carries the Utc kind; the milliseconds can be
// left out.
DateTime Utc(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
    return DateTime(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}

TEST(IsoDateTimeTest, TextsReadTheSameOnEveryDeviceAndInUtc) {
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    // A given offset is taken off to reach UTC: 05:06:07 at +02:00 becomes 03:06:07, and 23:30 at
    // -01:30 becomes 01:00 on the next day. Dates and hours that don't exist are refused and not
    // rolled over, and so is text left after the zone or a decimal point without digits.
    const std::vector<Case> cases = {
        {"2026-03-04T05:06:07Z", Utc(2026, 3, 4, 5, 6, 7)},
        {"2026-03-04T05:06:07.250Z", Utc(2026, 3, 4, 5, 6, 7, 250)},
        {"2026-03-04T05:06:07+02:00", Utc(2026, 3, 4, 3, 6, 7)},
        {"2026-03-04T23:30:00-0130", Utc(2026, 3, 5, 1, 0, 0)},
        {"2026-03-04T05:06:07", Utc(2026, 3, 4, 5, 6, 7)},  // no zone: UTC
        {"2026-03-04", Utc(2026, 3, 4, 0, 0, 0)},
        {"", std::nullopt},
        {"04/03/2026 05:06:07", std::nullopt},  // a culture's own form
        {"2026-02-30T00:00:00Z", std::nullopt},
        {"2026-03-04T24:00:00Z", std::nullopt},
        {"2026-03-04T05:06:07Zjunk", std::nullopt},
        {"2026-03-04T05:06:07.Z", std::nullopt},
        {"0001-01-01T00:00:00+01:00", std::nullopt},  // before the first day
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<DateTime> parsed = ParseIsoDateTime(c.text);
        EXPECT_EQ(parsed, c.expected);
        if (parsed) {
            // The kind is checked separately from the value, so that a text without a zone is also
            // seen to come back marked as UTC.
            EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);
        }
    }
    // Formatting and reading back must keep the milliseconds, here 891.
    EXPECT_EQ(ParseIsoDateTime(FormatIsoDateTime(Utc(2026, 3, 4, 5, 6, 7, 891))), Utc(2026, 3, 4, 5, 6, 7, 891));
}

// Two clocks are at work. Each frame moves real time on by 0.25 s, which drives the estimate of
// the server's time and the waits between retries. The UTC clock reads utcMs and stands still
// until a test changes it, which is how the periodic fetches are brought about.
class ServerTimeFetcherTest : public OnlineTests::StandInServiceTest {
protected:
    void SetUp() override {
        StandInServiceTest::SetUp();
        Base::Clock::SetSource([this] { return utcMs; });
        fetcher = online->AddComponent<ServerTimeFetcher>();
    }
    void TearDown() override {
        // The source set in SetUp holds a pointer to this fixture, so it has to be removed before
        // the fixture is destroyed.
        Base::Clock::ResetSource();
        StandInServiceTest::TearDown();
    }
    // Hides the base version to run each routine with the fetcher as its owner.
    void Run(Engine::Routine routine) { StandInServiceTest::Run(std::move(routine), fetcher); }
    // The count covers the whole test, so n is a total and not a number of further requests.
    void RunUntilRequests(std::size_t n) {
        RunUntil([&] { return backend.CountOf("GET", "/api/time") >= n; });
    }

    std::int64_t utcMs = Utc(2026, 1, 1, 0, 0, 0).ToUnixMs();
    ServerTimeFetcher* fetcher = nullptr;
};

TEST_F(ServerTimeFetcherTest, TheExpectedTimeMovesOnWithRealTimeOnceAValueIsStored) {
    DistributedClock server;
    EXPECT_EQ(server.CurrentExpectedServerTime(), std::nullopt);
    EXPECT_EQ(server.TimeSinceLastFetch(), std::nullopt);
    // Stored while real time is below one second: no estimate until the next store.
    Frames(2);
    // Two frames have passed, so real time is at 0.5 s. The value itself is kept, but no time
    // since the fetch can be told from it, even 40 frames later.
    server.SetCurrentServerTime(Utc(2026, 5, 1, 12, 0, 0));
    Frames(40);
    EXPECT_EQ(server.LastServerTime(), Utc(2026, 5, 1, 12, 0, 0));
    EXPECT_EQ(server.TimeSinceLastFetch(), std::nullopt);
    EXPECT_EQ(server.CurrentExpectedServerTime(), std::nullopt);

    // This store happens at 10.5 s, so the estimate works from here on: 40 frames later it is 10 s
    // ahead. The local time passed in is converted, and LastServerTime gives it back in UTC.
    server.SetCurrentServerTime(DateTime(2026, 5, 1, 13, 0, 0, 0, DateTimeKind::Local));
    Frames(40);
    const DateTime stored = DateTime(2026, 5, 1, 13, 0, 0, 0, DateTimeKind::Local).ToUniversalTime();
    EXPECT_EQ(server.LastServerTime(), stored);
    EXPECT_EQ(server.CurrentExpectedServerTime(), stored.AddSeconds(10));
}

TEST_F(ServerTimeFetcherTest, AFetchStoresTheTimeInUtcAndTellsTheSubscribers) {
    backend.store().Put("time/server", "2026-03-04T05:06:07+02:00");
    // Gets past the first second, below which a stored time gives no estimate and the event time
    // at the end couldn't be checked.
    Frames(4);  // real time since start: 1 s
    std::vector<DateTime> received;
    // Subscribed before the fetch starts, so the list shows exactly one notification, already
    // converted to UTC.
    fetcher->TimeReceived().Add([&](const DateTime& time) { received.push_back(time); });
    OperationResult<ServerTimeInfo> result;
    Run(fetcher->SyncClock(&result));
    ASSERT_TRUE(result.Data);
    EXPECT_EQ(result.Data->ServerTime, Utc(2026, 3, 4, 3, 6, 7));
    EXPECT_EQ(received, std::vector<DateTime>{Utc(2026, 3, 4, 3, 6, 7)});
    EXPECT_EQ(fetcher->Clock.LastServerTime(), Utc(2026, 3, 4, 3, 6, 7));
    EXPECT_EQ(backend.Requests().back().path, "/api/time");
    // Events are stamped with the server clock from now on.
    Frames(4);
    // Four frames after the fetch the estimate is one second ahead of the stored time: 03:06:08.
    EXPECT_EQ(TrackingService::EventTime(), Utc(2026, 3, 4, 3, 6, 8));
}

TEST_F(ServerTimeFetcherTest, AnAnswerWithoutAReadableTimeSucceedsAndLeavesTheClock) {
    backend.store().Put("time/server", "2026-03-04T05:06:07Z");
    // A first good answer gives the clock a value, so the loop can show that unreadable ones leave
    // it in place.
    Run(fetcher->SyncClock(nullptr));
    int warnings = 0;
    for (const char* text : {"", "04/03/2026 05:06:07", "not a time"}) {
        SCOPED_TRACE(text);
        backend.store().Put("time/server", text);
        OperationResult<ServerTimeInfo> result;
        Run(fetcher->SyncClock(&result));
        EXPECT_EQ(result.Code, 200);
        EXPECT_FALSE(result.Data);
        EXPECT_EQ(fetcher->Clock.LastServerTime(), Utc(2026, 3, 4, 5, 6, 7));
        // LoggedWith counts over the whole test, so the expected number goes up by one with each
        // text: 1, 2, 3.
        EXPECT_EQ(LoggedWith("[Online] Time fetch failed: no value"), ++warnings);
    }
}

TEST_F(ServerTimeFetcherTest, AFailingServerIsAskedFiveTimesThenOneWarning) {
    // Exactly as many failures as requests expected. A sixth request would no longer meet a
    // scripted 503 and would show in the count.
    backend.Script("GET", "/api/time", std::vector<Backend::ScriptedAnswer>(5, Backend::ScriptedAnswer(503)));
    const double start = Engine::Time::realtimeSinceStartupAsDouble();
    Run(fetcher->SyncClock(nullptr));
    EXPECT_EQ(backend.CountOf("GET", "/api/time"), 5u);
    // Five requests have four waits between them, and 6 + 7 + 8 + 9 makes the 30 s. The frames
    // bring this time about on the manual clock, so the test doesn't really take that long.
    EXPECT_GE(Engine::Time::realtimeSinceStartupAsDouble() - start, 30.0);  // waits 6, 7, 8, 9
    EXPECT_EQ(LoggedWith("[Online] Time fetch failed: 503"), 1);
    EXPECT_EQ(fetcher->Clock.LastServerTime(), std::nullopt);
}

TEST_F(ServerTimeFetcherTest, PeriodicFetchesKeepToTheirFloor) {
    Frames(2);
    EXPECT_EQ(backend.CountOf("GET", "/api/time"), 0u);  // off by default
    fetcher->AutoSynchronize = true;
    // A delay below the floor is raised in the field itself: the 3 reads as 10 after the first
    // check.
    fetcher->SynchronizationDelayInSeconds = 3;
    RunUntilRequests(1);  // the first check fetches at once
    EXPECT_EQ(fetcher->SynchronizationDelayInSeconds, 10);
    EXPECT_EQ(backend.CountOf("GET", "/api/time"), 1u);
    // Nine seconds on the UTC clock is still short of the 10 s floor, so the frames that follow
    // must not bring another request.
    utcMs += 9000;
    Frames(20);
    EXPECT_EQ(backend.CountOf("GET", "/api/time"), 1u);
    // Now 11 s have passed since the first fetch, which is enough for the second one.
    utcMs += 2000;
    RunUntilRequests(2);
    EXPECT_EQ(backend.CountOf("GET", "/api/time"), 2u);
}

}  // namespace
