// The bundle configuration, its descriptions, the packed-bundle table and the fetcher.

#include "framework/assets/patch/AssetBundleConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/assets/patch/AssetFetcher.h"
#include "framework/assets/patch/LocalAssetsTable.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "tests/framework/assets/AssetsFixture.h"

namespace {

using namespace Framework::Patch;
using Usage = AssetBundleUsage;

class AssetBundleConfigTest : public AssetsTests::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        AssetBundleConfig::Reset();
    }
    void TearDown() override {
        AssetBundleConfig::Reset();
        AssetsTest::TearDown();
    }
    // Registers the configuration in the resource folder.
    AssetBundleConfig* Configure(std::vector<AssetBundleDescription> descriptions) {
        auto* config = Engine::AssetObject::Create<AssetBundleConfig>();
        config->bundleDescriptions = std::move(descriptions);
        Engine::Resources::Register("AssetBundleConfig", config);
        return config;
    }
    static AssetBundleDescription Bundle(std::string name, Usage usage, std::vector<std::string> dependencies = {}) {
        AssetBundleDescription d;
        d.name = std::move(name);
        d.usage = usage;
        d.dependencies = std::move(dependencies);
        return d;
    }
};

TEST_F(AssetBundleConfigTest, TheConfigurationIsLoadedFromTheResourcesAndAnEmptyOneIsNotKept) {
    EXPECT_TRUE(AssetBundleConfig::Instance()->bundleDescriptions.empty());
    EXPECT_FALSE(AssetBundleConfig::Exists());
    const AssetBundleConfig* config = Configure({Bundle("a", Usage::Downloadable)});
    EXPECT_TRUE(AssetBundleConfig::Exists());
    EXPECT_EQ(AssetBundleConfig::Instance(), config);
    ASSERT_NE(config->GetBundleDescription("a"), nullptr);
    EXPECT_EQ(config->GetBundleDescription("a")->ToString(), "a (Downloadable)");
    EXPECT_EQ(config->GetBundleDescription("b"), nullptr);
}

TEST_F(AssetBundleConfigTest, BundlePathsFollowTheUsage) {
    UsePlatform(Engine::RuntimePlatform::Android);
    const struct {
        Usage usage;
        std::optional<std::string> path;
        bool isPackage;
    } cases[] = {
        {Usage::Downloadable, "x.bdlpack", true},
        {Usage::IncludeInBuild, "AssetBundles/Android/x.bdlpack", true},
        {Usage::KeepAsResource, std::nullopt, false},
        {Usage::IgnoreResource, std::nullopt, true},
    };
    for (const auto& c : cases) {
        const AssetBundleDescription d = Bundle("x", c.usage);
        EXPECT_EQ(d.GetBundlePath(), c.path) << d.ToString();
        EXPECT_EQ(d.IsPackage(), c.isPackage) << d.ToString();
    }
}

TEST_F(AssetBundleConfigTest, RecursiveDependenciesListEachBundleOnceAfterItsOwnDependencies) {
    const AssetBundleConfig* config = Configure({Bundle("A", Usage::Downloadable, {"B", "C"}), Bundle("B", Usage::Downloadable, {"D"}),
                                                 Bundle("C", Usage::Downloadable, {"D"}), Bundle("D", Usage::Downloadable)});
    EXPECT_EQ(config->GetRecursiveDependencies("A"), (std::vector<std::string>{"D", "B", "C"}));
    EXPECT_EQ(config->GetRecursiveDependencies("D"), std::vector<std::string>{});
    EXPECT_EQ(*config->GetDependencies("A"), (std::vector<std::string>{"B", "C"}));
}

TEST_F(AssetBundleConfigTest, ADependencyCycleOrAMissingDescriptionFailsCleanly) {
    const AssetBundleConfig* config = Configure({Bundle("A", Usage::Downloadable, {"B"}), Bundle("B", Usage::Downloadable, {"A"}),
                                                 Bundle("M", Usage::Downloadable, {"nowhere"})});
    EXPECT_EQ(config->GetRecursiveDependencies("A"), std::nullopt);
    EXPECT_GE(LoggedWith("The dependencies of the bundle 'A' form a cycle"), 1);
    EXPECT_EQ(config->GetRecursiveDependencies("M"), std::nullopt);
    EXPECT_GE(LoggedWith("The bundle 'nowhere' has no description"), 1);

    const AssetBundleDescription& a = *config->GetBundleDescription("A");
    EXPECT_FALSE(a.IsDownloaded());  // no patch manager: nothing is downloaded
    EXPECT_FLOAT_EQ(a.GetDownloadProgress(true), 0);
    std::vector<std::string> errors;
    EXPECT_FALSE(a.LoadDependencies(&errors));
    EXPECT_EQ(errors, std::vector<std::string>{"B - Not downloaded yet"});
    errors.clear();
    EXPECT_FALSE(config->GetBundleDescription("M")->LoadDependencies(&errors));
    EXPECT_EQ(errors, std::vector<std::string>{"nowhere - No description found"});
    a.RequireDownload(true);  // ends
}

TEST_F(AssetBundleConfigTest, TheProgressOfABundleThatIsNotDownloadableIsOne) {
    const AssetBundleConfig* config = Configure({Bundle("P", Usage::IncludeInBuild, {"D"}), Bundle("D", Usage::Downloadable)});
    EXPECT_FLOAT_EQ(config->GetBundleDescription("P")->GetDownloadProgress(true), 1);
    EXPECT_FLOAT_EQ(config->GetBundleDescription("D")->GetDownloadProgress(true), 0);
    EXPECT_TRUE(config->GetBundleDescription("P")->IsDownloaded());
}

TEST_F(AssetBundleConfigTest, AFetcherEndsOnceWithTheReasonItFoundNoAsset) {
    Configure({Bundle("res", Usage::KeepAsResource)});
    Engine::Resources::RegisterText("Texts/present", "here");
    using Fetcher = AssetFetcher<Engine::TextAsset>;
    const struct {
        std::function<std::unique_ptr<Fetcher>()> make;
        std::optional<std::string> error;
    } cases[] = {
        {[] { return std::make_unique<Fetcher>("Texts/missing.txt"); }, "Texts/missing.txt - Failed loading from AssetManager"},
        {[] { return std::make_unique<Fetcher>("Texts/present.txt"); }, std::nullopt},
        {[] { return std::make_unique<Fetcher>("Texts/present.txt", "unknown", true); },
         "unknown - Trying to use a bundle but could not find any description"},
        {[] { return std::make_unique<Fetcher>("Texts/present.txt", "res", false); }, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<Fetcher> fetcher = c.make();
        std::vector<std::optional<std::string>> ends;
        fetcher->Fetch([&](auto&, const std::optional<std::string>& error) { ends.push_back(error); });
        Frames(2);
        ASSERT_EQ(ends.size(), 1u) << fetcher->AssetName();
        EXPECT_EQ(ends[0], c.error) << fetcher->AssetName();
        EXPECT_EQ(fetcher->Asset() != nullptr, !c.error.has_value()) << fetcher->AssetName();
    }
}

TEST_F(AssetBundleConfigTest, ThePackedTableMapsPackedBundlesAndItsIdsToTheStreamingFolder) {
    UsePlatform(Engine::RuntimePlatform::Android);
    Configure({Bundle("packed", Usage::IncludeInBuild), Bundle("dlc", Usage::Downloadable)});
    Write(streaming, "AssetBundles/Android/index.assets.json", std::string(R"({"Assets":{"UI/a.qrw":"AssetBundles/Android/ui/a.qrw"}})"));
    manager->AddAssetPath("AssetBundles/Android/index.assets.json", "AssetBundles/Android/index.assets.json",
                          Framework::AssetManagement::AssetOrigin::StreamingAssets);
    LocalAssetsTable::LoadAssetIndexTables();
    ASSERT_TRUE(manager->IsMapped("packed"));
    EXPECT_EQ(manager->GetMappingPath("packed")->Origin(), Framework::AssetManagement::AssetOrigin::StreamingAssets);
    ASSERT_TRUE(manager->IsMapped("UI/a.qrw"));
    EXPECT_EQ(manager->GetMappingPath("UI/a.qrw")->Origin(), Framework::AssetManagement::AssetOrigin::StreamingAssets);
    EXPECT_FALSE(manager->IsMapped("dlc"));
    EXPECT_EQ(LocalAssetsTable::GetTableFilePathForPlatform("iOS"), "AssetBundles/iOS/index.assets.json");
}

}  // namespace
