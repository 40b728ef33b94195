// Version comparison, the API level and OS version read from the operating-system
// description, and the device report.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "framework/app/AppVersion.h"
#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"
#include "tests/core/LogFixture.h"

using namespace Framework;

namespace {

class AppVersionTest : public LogTests::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        logger = InitializeWithRecorder();
    }
    void TearDown() override {
        AppVersion::SetVersionName(savedName);
        AppVersion::SetVersionBuild(savedBuild);
        LogTest::TearDown();
    }
    std::shared_ptr<LogTests::RecordingLogger> logger;
    const std::string savedName = AppVersion::VersionName();
    const std::string savedBuild = AppVersion::VersionBuild();
};

TEST_F(AppVersionTest, ComparesOverTheLongerVersionSoThatSwappingFlipsTheSign) {
    struct Case {
        const char* first;
        const char* second;
        int expected;
    };
    for (const Case& c : {Case{"1.10", "1.9", 1}, Case{"1.2", "1.2.0", 0}, Case{"1.2", "1.2.1", -1},
                          Case{"1.2.1", "1.2", 1}, Case{"2", "1.99.99", 1}, Case{" 1 . +3", "1.3", 0},
                          Case{"1.2.0.0", "1.2", 0}}) {
        SCOPED_TRACE(std::string(c.first) + " vs " + c.second);
        EXPECT_EQ(AppVersion::CompareVersion(c.first, c.second), c.expected);
        EXPECT_EQ(AppVersion::CompareVersion(c.second, c.first), -c.expected);
    }
    EXPECT_EQ(logger->Count("Exception: "), 0);
}

TEST_F(AppVersionTest, TheOneVersionFormsCompareWithTheInstalledVersion) {
    AppVersion::SetVersionName("1.4.2");
    EXPECT_EQ(AppVersion::CompareVersion("1.4.3"), 1);
    EXPECT_EQ(AppVersion::CompareVersion(std::vector<int>{1, 4}), -1);
    EXPECT_EQ(AppVersion::CompareVersion(std::vector<int>{1, 4, 2, 0}), 0);
}

TEST_F(AppVersionTest, AnUnreadablePieceGivesNoResultAndLogsTheFormatError) {
    for (const char* bad : {"1.2.x", "1..2", "", "1.99999999999"}) {
        SCOPED_TRACE(bad);
        const int before = logger->Count("Exception: ");
        EXPECT_EQ(AppVersion::CompareVersion(bad, "1.2"), std::nullopt);
        EXPECT_EQ(AppVersion::CompareVersion("1.2", bad), std::nullopt);
        EXPECT_EQ(logger->Count("Exception: "), before + 2);
    }
    AppVersion::SetVersionName("1.x");
    EXPECT_EQ(AppVersion::CompareVersion(std::vector<int>{1}), std::nullopt);
}

TEST_F(AppVersionTest, ApiLevelAndOSVersionComeFromTheOperatingSystemDescription) {
    struct Case {
        const char* description;
        int apiLevel;
        int osMajor;
    };
    for (const Case& c : {Case{"Android OS 9 / API-28 (PPR1/G960FXXU2CRLI)", 28, 0}, Case{"Android OS API-30", 30, 30},
                          Case{"Android OS 10 / API-", 0, 0}, Case{"Linux 6.1.0", 0, 0}, Case{"API-21 Android", 0, 0},
                          Case{"Android API-21 API-33 x", 33, 0}}) {
        SCOPED_TRACE(c.description);
        Engine::SystemInfo::SetOperatingSystem(c.description);
        EXPECT_EQ(AppVersion::AndroidApiLevel(), c.apiLevel);
        EXPECT_EQ(AppVersion::GetOSVersion(), (AppVersion::OSVersion{c.osMajor, 0}));
    }
}

TEST_F(AppVersionTest, TheDeviceReportListsEveryFactAndStopsAtTheFirstThatFails) {
    AppVersion::SetVersionName("1.4.2");
    AppVersion::SetVersionBuild("142");
    Engine::SystemInfo::SetOperatingSystem("Android OS 9 / API-28 (PPR1)");
    Engine::SystemInfo::SetDeviceModel("SM-G960F");
    const AppVersion::DeviceInfo full = AppVersion::GetDeviceInfo();
    EXPECT_EQ(std::count(full.labels.begin(), full.labels.end(), '\n'), 18);
    EXPECT_EQ(std::count(full.values.begin(), full.values.end(), '\n'), 18);
    EXPECT_NE(full.labels.find("\n\nSystemInfo.deviceName\n"), std::string::npos) << full.labels;
    EXPECT_TRUE(full.labels.ends_with("\n\nAppVersion.Environment\nAppVersion.IsMaster\nAppVersion.VersionBuild\n"
                                      "AppVersion.VersionName\nAppVersion.OSVersion"))
        << full.labels;
    EXPECT_TRUE(full.values.ends_with("\n\nPROD\nTrue\n142\n1.4.2\n28")) << full.values;
    EXPECT_NE(full.values.find("\nSM-G960F\n"), std::string::npos);
    EXPECT_EQ(logger->Count("no model"), 0);

    Engine::SystemInfo::SetUnreadable("deviceModel", "no model");
    const AppVersion::DeviceInfo cut = AppVersion::GetDeviceInfo();
    const auto lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n') + 1; };
    EXPECT_EQ(lines(cut.labels), 7);
    // The values hold the six facts read, then the error's trace (one or more lines).
    EXPECT_GE(lines(cut.values), 7);
    EXPECT_TRUE(cut.values.starts_with("Cellblock\n")) << cut.values;
    EXPECT_TRUE(cut.labels.ends_with("\n\nSystemInfo.deviceName\nno model")) << cut.labels;
    EXPECT_EQ(logger->Count("Exception: no model"), 1) << testing::PrintToString(logger->Messages());
}

TEST_F(AppVersionTest, BuildFactsAreTheProductionBuildsAndTheVersionsComeFromTheBuild) {
    EXPECT_STREQ(AppVersion::Platform, "Android");
    EXPECT_TRUE(AppVersion::IsMaster);
    EXPECT_FALSE(AppVersion::IsDebug);
    EXPECT_EQ(AppVersion::Environment(), "PROD");
    EXPECT_FALSE(savedName.empty());
    EXPECT_EQ(AppVersion::CompareVersion(savedName, savedName), 0);
    EXPECT_FALSE(savedBuild.empty());
    AppVersion::SetVersionBuild("142");
    EXPECT_EQ(AppVersion::VersionBuild(), "142");
}

}  // namespace
