// The recording analytics front, the version facts and the cloud-backup switch.

#include <gtest/gtest.h>

#include <optional>

#include "framework/app/AppVersion.h"
#include "framework/app/NativeFileManager.h"
#include "framework/app/TrackingManager.h"

using namespace Framework;

namespace {

TEST(TrackingManagerTest, RecordsEventsAndThePatchVersionProperty) {
    TrackingManager* tracking = TrackingManager::Instance();
    tracking->Clear();
    tracking->LogEvent("PatchingStarted", {{"Id", "hotfix"}});
    ASSERT_EQ(tracking->Events().size(), 1u);
    EXPECT_EQ(tracking->Events()[0].Name, "PatchingStarted");
    EXPECT_EQ(tracking->Events()[0].Properties.at("Id"), "hotfix");

    // No patch system: no property; then the version it reports.
    TrackingManager::PatchVersionSource = nullptr;
    tracking->UpdateUserProperties();
    EXPECT_TRUE(tracking->UserProperties().empty());
    TrackingManager::PatchVersionSource = [] { return std::optional<int>(7); };
    tracking->UpdateUserProperties();
    EXPECT_EQ(tracking->UserProperties().at("PatchVersion"), "7");
    TrackingManager::PatchVersionSource = nullptr;
    tracking->Clear();
}

TEST(AppFactsTest, VersionBuildIsASettingAndCloudBackupExclusionSucceeds) {
    EXPECT_EQ(AppVersion::VersionBuild(), "");
    AppVersion::SetVersionBuild("142");
    EXPECT_EQ(AppVersion::VersionBuild(), "142");
    AppVersion::SetVersionBuild("");
    EXPECT_TRUE(NativeFileManager::ExcludeFromCloudBackup("/any/where"));
}

}  // namespace
