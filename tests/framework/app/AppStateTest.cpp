// The framework core's state, the analytics front's user properties, bug reports, crash-report events, the trusted clock and the
// device's address.

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Loom.h"
#include "framework/app/AppVersion.h"
#include "framework/app/CrashlyticsHelper.h"
#include "framework/app/IPManager.h"
#include "framework/app/SystemCore.h"
#include "framework/app/TrackingManager.h"
#include "framework/app/TrustedClock.h"
#include "platform/base/Clock.h"
#include "platform/engine/Application.h"
#include "tests/core/UpdateLoopFixture.h"

using namespace Framework;

namespace {

class AppStateTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void TearDown() override {
        TrackingManager::Instance()->Clear();
        CrashlyticsHelper::SetInitialized(false);
        CrashlyticsHelper::ClearRecordedEvents();
        Base::Clock::ResetSource();
        TrustedClock::StartNetworkCheck = nullptr;
        TrustedClock::StoreLocalOffsetFix = nullptr;
        Engine::Application::SetIsEditor(false);
        IPManager::ConfiguredIPv4.clear();
        UpdateLoopTest::TearDown();
    }
};

TEST_F(AppStateTest, TheCoreStartsUninitialisedWithOneTenLetterPassPhraseComplement) {
    SystemCore* core = SystemCore::Instantiate();
    EXPECT_EQ(SystemCore::Instance(), core);
    EXPECT_FALSE(core->isInitialized);
    ASSERT_EQ(SystemCore::config().SavePassPhraseComplements.size(), 1u);
    const std::string& word = SystemCore::config().SavePassPhraseComplements[0];
    EXPECT_EQ(word.size(), 10u);
    for (const char c : word) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c)));
    SystemCore::Updater = Engine::Handle<SystemUpdaterComponent>(updater);
    EXPECT_EQ(SystemCore::Updater.Get(), updater);
    SystemCore::Updater = {};
    SystemCore::Release();

    EXPECT_FALSE(AppVersion::IsEditor());
    Engine::Application::SetIsEditor(true);
    EXPECT_TRUE(AppVersion::IsEditor());
}

TEST_F(AppStateTest, ABugIsLoggedWithItsNamedParametersAndReportedOnTheMainThread) {
    TrackingManager* tracking = TrackingManager::Instance();
    tracking->Clear();
    TrackingManager::LogBug("SaveFailed", {"file", "QRUser.dat"}, {"", "ignored"}, {"code", "5"});
    EXPECT_EQ(LoggedWith("SaveFailed\nfile: QRUser.dat\ncode: 5"), 1);
    EXPECT_EQ(LoggedWith("ignored"), 0);
    EXPECT_TRUE(tracking->Events().empty());  // queued, not yet run
    Frames(2);
    ASSERT_EQ(tracking->Events().size(), 1u);
    EXPECT_EQ(tracking->Events()[0].Name, "[BUG]");
    const TrackingManager::Properties expected{{"type", "SaveFailed"}, {"file", "QRUser.dat"}, {"code", "5"}};
    EXPECT_EQ(tracking->Events()[0].Properties, expected);

    tracking->LogEvent("Pairs", {"a", "1"}, {"", "2"}, {"c", "3"});
    EXPECT_EQ(tracking->Events().back().Properties, (TrackingManager::Properties{{"a", "1"}, {"c", "3"}}));
}

TEST_F(AppStateTest, CrashReportEventsAreRecordedOnlyWhileReportingIsOn) {
    CrashlyticsHelper::LogEvent("Off", {"a", "1"});
    EXPECT_TRUE(CrashlyticsHelper::RecordedEvents().empty());
    CrashlyticsHelper::SetInitialized(true);
    CrashlyticsHelper::LogEvent("On", {"a", "1"}, {"", "x"}, {"b", "2"});
    const auto events = CrashlyticsHelper::RecordedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "On");
    EXPECT_EQ(events[0].Parameters, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
}

TEST_F(AppStateTest, TheTrustedClockCorrectsTheDeviceTimeByItsOffset) {
    Base::Clock::SetSource([] { return std::int64_t{1'000'000'000'000}; });
    TrustedClock clock;
    EXPECT_EQ(clock.NowUtc().ToUnixMs(), 1'000'000'000'000);
    clock.localTimeOffset = 60;  // the device runs a minute ahead
    EXPECT_EQ(clock.NowUtc().ToUnixMs(), 1'000'000'000'000 - 60'000);
    clock.onlineTimeOffset = -30;  // the online offset wins
    EXPECT_EQ(clock.NowUtc().ToUnixMs(), 1'000'000'000'000 + 30'000);

    // Reliability 0 asks for a network check; the session runs once started and checked.
    int checks = 0;
    TrustedClock::StartNetworkCheck = [&] { ++checks; };
    EXPECT_EQ(clock.ClockReliability(), 0);
    clock.SetClockReliability(2);
    EXPECT_EQ(clock.ClockReliability(), 2);
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(clock.IsSessionRunning());
    clock.sessionStarted = clock.onlineCheckFinished = true;
    EXPECT_TRUE(clock.IsSessionRunning());

    // The correction is stored only while an online offset is known.
    std::vector<std::int64_t> stored;
    TrustedClock::StoreLocalOffsetFix = [&](std::int64_t fix) {
        stored.push_back(fix);
        return true;
    };
    clock.UpdateLocalOffsetFix();
    clock.onlineTimeOffset.reset();
    clock.UpdateLocalOffsetFix();
    EXPECT_EQ(stored, std::vector<std::int64_t>{-90});
}

TEST_F(AppStateTest, TheDevicesIPv4AddressIsADottedQuad) {
    const std::string ip = IPManager::GetIP(AddressFamily::IPv4);
    in_addr parsed{};
    EXPECT_EQ(inet_pton(AF_INET, ip.c_str(), &parsed), 1) << ip;
}

TEST_F(AppStateTest, AConfiguredIPv4AddressIsGivenInsteadOfTheInterfaces) {
    IPManager::ConfiguredIPv4 = "10.1.2.3";
    EXPECT_EQ(IPManager::GetIP(AddressFamily::IPv4), "10.1.2.3");
    IPManager::ConfiguredIPv4.clear();
    EXPECT_NE(IPManager::GetIP(AddressFamily::IPv4), "10.1.2.3");
    EXPECT_FALSE(IPManager::GetIP(AddressFamily::IPv4).empty());
}

TEST_F(AppStateTest, TrackingRecordsEventsAndRebuildsTheUserPropertiesFillersFirst) {
    TrackingManager* tracking = TrackingManager::Instance();
    tracking->Clear();
    const std::string build = AppVersion::VersionBuild();
    const std::string name = AppVersion::VersionName();
    AppVersion::SetVersionBuild("142");
    AppVersion::SetVersionName("1.4");
    std::vector<std::string> keysSeenByFiller;
    auto filler = tracking->FillCustomProperties().Add([&](TrackingManager::UserPropertyMap& properties) {
        for (const auto& [key, value] : properties) keysSeenByFiller.push_back(key);
        properties.Set("coins", "12");
        properties.Set("BuildName", "forged");  // the manager's own value wins
        properties.Set("abc", "1");
    });
    tracking->LogEvent("PatchingStarted", {{"Id", "hotfix"}});
    ASSERT_EQ(tracking->Events().size(), 1u);
    EXPECT_EQ(tracking->Events()[0].Name, "PatchingStarted");
    EXPECT_EQ(tracking->Events()[0].Properties.at("Id"), "hotfix");

    auto keys = [&] {
        std::vector<std::string> found;
        for (const auto& [key, value] : tracking->UserProperties()) found.push_back(key);
        return found;
    };
    // Without a patch system, no patch version; the filler found the map empty.
    TrackingManager::PatchVersionSource = nullptr;
    tracking->UpdateUserProperties();
    EXPECT_TRUE(keysSeenByFiller.empty());
    EXPECT_EQ(keys(), (std::vector<std::string>{"coins", "BuildName", "abc", "BuildNumber", "DeviceModel"}));
    EXPECT_EQ(tracking->UserProperties().At("BuildName"), "1.4");
    EXPECT_EQ(tracking->UserProperties().At("BuildNumber"), "142");
    TrackingManager::PatchVersionSource = [] { return std::optional<int>(7); };
    tracking->UpdateUserProperties();
    EXPECT_EQ(tracking->UserProperties().At("PatchVersion"), "7");

    // A filler that throws is logged; the manager's own properties follow.
    tracking->FillCustomProperties().Remove(filler);
    auto failing = tracking->FillCustomProperties().Add([](TrackingManager::UserPropertyMap& properties) {
        properties.Set("half", "done");
        throw std::runtime_error("filler broke");
    });
    tracking->UpdateUserProperties();
    EXPECT_EQ(keys(), (std::vector<std::string>{"half", "BuildNumber", "BuildName", "PatchVersion", "DeviceModel"}));
    EXPECT_EQ(LoggedWith("filler broke"), 1);
    tracking->FillCustomProperties().Remove(failing);
    TrackingManager::PatchVersionSource = nullptr;
    AppVersion::SetVersionBuild(build);
    AppVersion::SetVersionName(name);
    tracking->Clear();
}

}  // namespace
