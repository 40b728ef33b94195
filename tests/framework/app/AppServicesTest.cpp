// The version facts and the cloud-backup switch.

#include <gtest/gtest.h>

#include <optional>

#include "framework/app/AppVersion.h"
#include "framework/app/NativeFileManager.h"
#include "framework/app/TrackingManager.h"

using namespace Framework;

namespace {

TEST(AppFactsTest, VersionBuildIsASettingAndCloudBackupExclusionSucceeds) {
    EXPECT_EQ(AppVersion::VersionBuild(), "");
    AppVersion::SetVersionBuild("142");
    EXPECT_EQ(AppVersion::VersionBuild(), "142");
    AppVersion::SetVersionBuild("");
    EXPECT_TRUE(NativeFileManager::ExcludeFromCloudBackup("/any/where"));
}

}  // namespace
