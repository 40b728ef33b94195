// The trusted clock on a manual device clock and the fixture's manual frame clock (0.25 s a
// frame): its check against the stand-in backend's time route (on 127.0.0.1, started and
// stopped by the test), and, with a scripted server-time service, the rate limit, the
// spacing, the desync reports, the user record's correction, the bounded waits and the kept
// answers.

#include "framework/app/TrustedClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/TrackingManager.h"
#include "framework/app/startup/TrustedClockServerTime.h"
#include "framework/online/ServerTimeFetcher.h"
#include "framework/util/IsoDateTime.h"
#include "platform/base/Clock.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/android/AndroidJava.h"
#include "platform/engine/android/ClockPlugin.h"
#include "tests/framework/online/StandInServiceTest.h"

namespace {

using Base::DateTime;
using Framework::TrackingManager;
using Framework::TrustedClock;
using SyncType = TrustedClock::SyncType;

constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int64_t kStartMs = 1'800'000'000'000;

void ResetClockHooks() {
    TrustedClock::ServerTime = {};
    TrustedClock::StoreLocalOffsetFix = nullptr;
    TrustedClock::LoadLocalOffsetFix = nullptr;
    TrustedClock::DebugOnlineDisabled = false;
    TrustedClock::networkCheckTimeLimit = 30;
    Engine::Android::FakeClockPlugin::Unregister();
    Engine::Android::FakeActivity::Unregister();
    TrackingManager::Instance()->Clear();
    Base::Clock::ResetSource();
}

std::vector<const TrackingManager::Event*> DesyncReports() {
    std::vector<const TrackingManager::Event*> reports;
    for (const auto& event : TrackingManager::Instance()->Events())
        if (event.Name == "[BUG TrustedClock]") reports.push_back(&event);
    return reports;
}

// Against the stand-in backend's time route.
class TrustedClockBackendTest : public OnlineTests::StandInServiceTest {
protected:
    void SetUp() override {
        StandInServiceTest::SetUp();
        Base::Clock::SetSource([this] { return deviceMs; });
        Framework::InstallTrustedClockServerTime();
        TrustedClock::networkCheckTimeLimit = 1e9f;  // the network's pace is not under test here
        online->AddComponent<Framework::Online::ServerTimeFetcher>();
    }
    void TearDown() override {
        ResetClockHooks();
        StandInServiceTest::TearDown();
    }
    void SetServerTime(std::int64_t unixMs) {
        backend.store().Put("time/server", Framework::FormatIsoDateTime(DateTime::FromUnixMs(unixMs)));
    }

    std::int64_t deviceMs = kStartMs;
};

TEST_F(TrustedClockBackendTest, ReadsDuringACheckAreFrozenAndADeviceAheadInvalidatesTheClock) {
    SetServerTime(kStartMs - kDayMs);  // the device runs a day ahead
    int invalidations = 0;
    TrustedClock* clock = TrustedClock::Instance();
    clock->InvalidateClockEvent().Add([&](TrustedClock&) { ++invalidations; });

    const DateTime first = clock->Now();
    deviceMs += 5000;
    EXPECT_EQ(clock->Now(), first);
    EXPECT_FALSE(clock->IsSessionRunning());
    RunUntil([&] { return clock->IsSessionRunning(); }, 100000);

    EXPECT_EQ(invalidations, 1);
    EXPECT_EQ(clock->onlineTimeOffset, std::optional<std::int64_t>(86'400 + 5));
    EXPECT_EQ(clock->ClockReliability(), 2);
    EXPECT_EQ(clock->NowUtc().ToUnixMs(), kStartMs - kDayMs);
    deviceMs += 1000;
    EXPECT_EQ(clock->NowUtc().ToUnixMs(), kStartMs - kDayMs + 1000);

    // A device clock behind the server raises nothing (the next check reads the service's
    // clock, moved on by real time since its fetch, or fetches anew when that fetch is too
    // recent for the clock to tell).
    Frames(25);  // past the spacing of 6 s
    deviceMs -= 2 * kDayMs;
    clock->StartNetworkCheck();
    RunUntil([&] { return clock->IsSessionRunning(); }, 100000);
    EXPECT_EQ(invalidations, 1);
    ASSERT_TRUE(clock->onlineTimeOffset);
    EXPECT_LE(*clock->onlineTimeOffset, -86'400 + 6);
    EXPECT_GT(*clock->onlineTimeOffset, -86'400 - 3600);
}

// With a scripted server-time service and no frames unless a test runs them.
class TrustedClockTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        Base::Clock::SetSource([this] { return deviceMs; });
        TrustedClock::ServerTime.Available = [this] { return available; };
        TrustedClock::ServerTime.ExpectedServerTime = [this]() -> std::optional<DateTime> {
            if (!serverMs) return std::nullopt;
            return DateTime::FromUnixMs(*serverMs);
        };
        TrustedClock::ServerTime.Fetch = [this](std::function<void(std::optional<DateTime>)> done) {
            ++fetches;
            if (answerFetches) done(std::nullopt);
        };
    }
    void TearDown() override {
        ResetClockHooks();
        UpdateLoopTest::TearDown();
    }
    // A check that succeeds at once with the server at `server`.
    void Succeed(TrustedClock* clock, std::int64_t server) {
        serverMs = server;
        clock->StartNetworkCheck();
        ASSERT_TRUE(clock->IsSessionRunning());
    }
    void PassSpacing(TrustedClock* clock) { Frames(static_cast<int>(clock->HttpRequestDelay() / 0.25f) + 2); }

    std::int64_t deviceMs = kStartMs;
    bool available = true;
    std::optional<std::int64_t> serverMs;
    bool answerFetches = true;
    int fetches = 0;
};

TEST_F(TrustedClockTest, ARateLimitedCheckEmptiesTheOffsetAndTheSpacingOnlyGrows) {
    TrustedClock* clock = TrustedClock::Instance();  // first check: the fetch fails
    EXPECT_EQ(fetches, 1);
    EXPECT_FLOAT_EQ(clock->HttpRequestDelay(), 7.8f);
    EXPECT_TRUE(clock->IsSessionRunning());

    clock->StartNetworkCheck();  // inside the spacing: nothing starts
    EXPECT_EQ(fetches, 1);
    PassSpacing(clock);
    clock->StartNetworkCheck();
    EXPECT_EQ(fetches, 2);
    EXPECT_NEAR(clock->HttpRequestDelay(), 10.14f, 1e-4);

    PassSpacing(clock);
    Succeed(clock, kStartMs - 60'000);
    EXPECT_EQ(clock->onlineTimeOffset, std::optional<std::int64_t>(60));
    EXPECT_TRUE(clock->IsUsingInternetClock());
    EXPECT_NEAR(clock->HttpRequestDelay(), 10.14f, 1e-4);

    clock->StartNetworkCheck();  // refused: the offline offsets from now on
    EXPECT_FALSE(clock->IsUsingInternetClock());
    EXPECT_EQ(clock->ClockReliability(), 2);
    EXPECT_EQ(clock->Now(), Base::Clock::Now());

    // The developer switch: the device time, nothing counted.
    TrustedClock::DebugOnlineDisabled = true;
    clock->localTimeOffset = 500;
    const int requests = clock->totalNowRequests;
    EXPECT_EQ(clock->Now(), Base::Clock::Now());
    EXPECT_EQ(clock->totalNowRequests, requests);
}

TEST_F(TrustedClockTest, AnswersBeforeTheFirstSampleAreCheckedInOrderAndADesyncIsFollowedByOneReport) {
    available = false;
    TrustedClock::networkCheckTimeLimit = 0;
    TrustedClock* clock = TrustedClock::Instance();
    Frame();  // the check gives up at once
    ASSERT_TRUE(clock->IsSessionRunning());
    for (int i = 0; i < 3; ++i) clock->Now();
    ASSERT_EQ(clock->NonSynchronizedUsageCount(), 3);

    available = true;
    PassSpacing(clock);
    Succeed(clock, kStartMs - 25 * 3'600'000);  // the kept answers are 25 h past the server
    EXPECT_TRUE(DesyncReports().empty());
    clock->Now();  // fine itself; then the three kept ones, each a desync
    EXPECT_EQ(clock->NonSynchronizedUsageCount(), 0);
    auto reports = DesyncReports();
    ASSERT_EQ(reports.size(), 3u);
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i]->Properties.at("isDesync"), "true");
        EXPECT_EQ(reports[i]->Properties.at("callIndex"), std::to_string(i));
        EXPECT_EQ(reports[i]->Properties.at("syncType"), "2");
    }
    EXPECT_EQ(reports[0]->Order.front(), "isDesync");
    EXPECT_EQ(reports[0]->Order.back(), "qruserOffset");
    clock->Now();  // the one more report, of a fine sample
    clock->Now();
    reports = DesyncReports();
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[3]->Properties.at("isDesync"), "false");
    EXPECT_EQ(reports[3]->Properties.at("syncType"), "1");
}

TEST_F(TrustedClockTest, TheCorrectionStoredAfterACheckCarriesThePluginOffsetOffline) {
    Engine::Android::FakeActivity{}.Register();
    Engine::Android::FakeClockPlugin plugin;
    plugin.SetOffsetSeconds(100);
    plugin.Register();
    std::optional<std::int64_t> stored;
    TrustedClock::StoreLocalOffsetFix = [&](std::int64_t fix) {
        stored = fix;
        return true;
    };
    TrustedClock::LoadLocalOffsetFix = [&] { return stored; };

    serverMs = kStartMs - 160'000;
    TrustedClock* clock = TrustedClock::Instance();
    EXPECT_EQ(plugin.record().starts, 1);
    EXPECT_EQ(clock->localTimeOffset, 100);
    EXPECT_EQ(stored, std::optional<std::int64_t>(60));

    Engine::Runtime::SendPause(true);
    EXPECT_EQ(plugin.record().ends, 1);
    EXPECT_FALSE(clock->lastOnlineUtcNow);
    serverMs.reset();
    PassSpacing(clock);
    Engine::Runtime::SendPause(false);  // the check fails: plug-in offset plus correction
    EXPECT_EQ(plugin.record().starts, 2);
    EXPECT_FALSE(clock->IsUsingInternetClock());
    EXPECT_EQ(clock->NowUtc().ToUnixMs(), kStartMs - 160'000);
    ASSERT_GT(clock->NonSynchronizedUsageCount(), 0);
    const auto& last = clock->NonSynchronizedUsage(clock->NonSynchronizedUsageCount() - 1);
    EXPECT_EQ(last.sync, SyncType::QRUser);
    EXPECT_EQ(last.trustedClockLocalOffset, 60);
}

TEST_F(TrustedClockTest, ACheckWaitsABoundedRealTimeForTheServiceAndForItsAnswer) {
    struct Case {
        const char* name;
        bool available;
        bool answers;
    };
    for (const Case c : {Case{"no service", false, true}, Case{"no answer", true, false}}) {
        SCOPED_TRACE(c.name);
        available = c.available;
        answerFetches = c.answers;
        TrustedClock* clock = TrustedClock::Instance();
        const DateTime frozen = clock->Now();
        deviceMs += 1000;
        Frames(100);  // 25 s of real time
        EXPECT_FALSE(clock->IsSessionRunning());
        EXPECT_EQ(clock->Now(), frozen);
        Frames(25);
        EXPECT_TRUE(clock->IsSessionRunning());
        EXPECT_FALSE(clock->IsUsingInternetClock());
        EXPECT_FLOAT_EQ(clock->HttpRequestDelay(), 7.8f);
        deviceMs += 1000;
        EXPECT_EQ(clock->Now(), Base::Clock::Now());
        Engine::Object::Destroy(clock->gameObject());
        Frame();
    }
}

TEST_F(TrustedClockTest, OnlyTheNewestAnswersAreKeptWhileNoSampleIsKnown) {
    available = false;
    TrustedClock::networkCheckTimeLimit = 0;
    TrustedClock* clock = TrustedClock::Instance();
    Frame();
    const int before = clock->totalNowRequests;
    for (int i = 0; i < 300; ++i) clock->Now();
    ASSERT_EQ(clock->NonSynchronizedUsageCount(), TrustedClock::maxNonSynchronizedUsages);
    EXPECT_EQ(clock->NonSynchronizedUsage(0).callIndex, before + 300 - TrustedClock::maxNonSynchronizedUsages);
    EXPECT_EQ(clock->NonSynchronizedUsage(255).callIndex, before + 299);
}

}  // namespace
