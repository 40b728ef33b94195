#include "framework/assets/patch/PatchAddresses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/assets/patch/IncludedPackages.h"
#include "framework/assets/patch/PackageInfo.h"
#include "framework/assets/patch/PatchConfiguration.h"
#include "framework/assets/patch/PatchPaths.h"
#include "framework/assets/patch/PatchVersionProvider.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace {

using namespace Framework::Patch;

PatchAddresses Addresses() {
    PatchConfiguration configuration;
    configuration.Bucket = "bucket";
    return PatchAddresses(configuration, "Android");
}

TEST(PatchAddressesTest, BucketPlatformPackageManifestAndFileAddresses) {
    const PatchAddresses a = Addresses();
    const std::string platform = PatchAddresses::ObjectStorageEndpoint + "/bucket/Android/";
    EXPECT_EQ(a.AmazonRootUri(), PatchAddresses::ObjectStorageEndpoint + "/bucket/");
    EXPECT_EQ(a.AmazonPlatformUri(), platform);
    EXPECT_EQ(a.GetAmazonUriFromRoot("config.json"), PatchAddresses::ObjectStorageEndpoint + "/bucket/config.json");
    EXPECT_EQ(a.GetAmazonUriFromPlatform("x/y"), platform + "x/y");

    // Dots in the package name are kept; the version goes before the manifest's last dot.
    const PackageInfo package(*a.AmazonPlatformUri(), "1.4.2");
    EXPECT_EQ(package.BucketUrl, platform + "1.4.2/");
    EXPECT_EQ(package.ManifestUrl, platform + "1.4.2/manifest.patch");
    EXPECT_EQ(PatchAddresses::VersionManifestUrl(*package.ManifestUrl, 7), platform + "1.4.2/manifest_7.patch");

    // A path into a bundle names the bundle's file.
    EXPECT_EQ(a.FileUrl("1.4.2", "ui.bdlpack#Windows/Main.qrw"), platform + "1.4.2/ui.bdlpack");
    EXPECT_EQ(a.FileUrl("1.4.2", "Data/Sounds.qrd"), platform + "1.4.2/Data/Sounds.qrd");
    // Resolved by URL rules.
    EXPECT_EQ(a.GenerateUrl("p/./a/../b.txt"), platform + "p/b.txt");
    EXPECT_EQ(a.GenerateUrl("/top.txt"), PatchAddresses::ObjectStorageEndpoint + "/top.txt");
}

TEST(PatchAddressesTest, FilesArePlacedInsideThePatchFolderOnly) {
    Engine::Application::SetPersistentDataPath("/data/cellblock");
    EXPECT_EQ(PatchPaths::FileLocation("ui.bdlpack#Windows/Main.qrw"), "/data/cellblock/patch/ui.bdlpack");
    EXPECT_EQ(PatchPaths::FileLocation("Data/Sounds.qrd"), "/data/cellblock/patch/Data/Sounds.qrd");
    EXPECT_EQ(PatchPaths::FileLocation("a..b/c..d"), "/data/cellblock/patch/a..b/c..d");
    for (const std::string& bad : std::vector<std::string>{"../x", "Data/../../x", "/etc/x", "C:x", "a\\b", std::string("a\0b", 3), "", ".."})
        EXPECT_FALSE(PatchPaths::FileLocation(bad)) << bad;
    Engine::Runtime::Reset();
}

TEST(PatchAddressesTest, NoBucketGivesNoAddresses) {
    const PatchAddresses a(PatchConfiguration{}, "Android");
    EXPECT_FALSE(a.AmazonRootUri());
    EXPECT_FALSE(a.GetAmazonUriFromRoot("config.json"));
    EXPECT_FALSE(a.GenerateUrl("p/x"));
}

TEST(PatchVersionProviderTest, VersionBlobNamesFollowTheGeneration) {
    struct Case {
        int generation;
        std::string name;
    };
    const Case cases[] = {
        {3, "patch/versions/g3/Android/p"},
        {0, "patch/versions/g0/Android/p"},
        {-1, "patch/versions/" + PatchVersionProvider::versionCategory + "/Android/p"},
        {-5, "patch/versions/" + PatchVersionProvider::versionCategory + "/Android/p"},
    };
    for (const Case& c : cases) {
        PackageInfo package;
        package.Name = "p";
        package.generation = c.generation;
        EXPECT_EQ(PatchVersionProvider::VersionBlobName(package, "Android"), c.name) << c.generation;
    }
}

TEST(IncludedPackagesTest, KeepsTheGreatestVersionOfWellFormedLines) {
    for (const char* text : {"a:3\r\nb:x\r\nc\r\na:5\r\na:4\r\nd:1:2\r\n", "a:3\nb:x\nc\na:5\na:4\nd:1:2"}) {
        IncludedPackages::VersionMap versions;
        IncludedPackages::Parse(text, versions);
        EXPECT_EQ(versions, (IncludedPackages::VersionMap{{"a", 5}})) << text;
    }
    IncludedPackages::VersionMap versions;
    IncludedPackages::Parse(" a : -2", versions);  // the name is kept as written
    EXPECT_EQ(versions, (IncludedPackages::VersionMap{{" a ", -2}}));
}

TEST(IncludedPackagesTest, LoadReadsTheTextResource) {
    Engine::Runtime::Reset();
    EXPECT_TRUE(IncludedPackages::Load().empty());
    Engine::Resources::RegisterText(IncludedPackages::ResourcePath, "1.4.2:3\nbase:1\n");
    EXPECT_EQ(IncludedPackages::Load(), (IncludedPackages::VersionMap{{"1.4.2", 3}, {"base", 1}}));
    Engine::Runtime::Reset();
}

}  // namespace
