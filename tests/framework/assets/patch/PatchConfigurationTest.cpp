#include "framework/assets/patch/PatchConfiguration.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/app/AppVersion.h"
#include "framework/assets/patch/PatchManifest.h"
#include "tests/framework/assets/AssetsFixture.h"

namespace {

using Framework::Patch::PatchConfiguration;
using Framework::Patch::PatchManifest;

std::optional<std::span<const std::uint8_t>> BytesOf(const std::string& text) {
    return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

class PatchConfigurationTest : public AssetsTests::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        Framework::AppVersion::SetVersionName("1.4.2");
    }
    void TearDown() override {
        Framework::AppVersion::SetVersionName("");
        AssetsTest::TearDown();
    }
};

TEST_F(PatchConfigurationTest, MembersMatchInAnyLetterCaseAndUnknownOnesAreIgnored) {
    struct Case {
        const char* json;
        bool enabled;
        std::optional<std::string> bucket;
        float tick;
    };
    const Case cases[] = {
        {R"({"IsEnabled":true,"Bucket":"b","Tick":12.5})", true, "b", 12.5f},
        {R"({"isenabled":true,"BUCKET":"b","tIcK":7,"Unknown":{"x":[1,2]},"more":null})", true, "b", 7},
        // A missing member keeps its default; Folder in the file has no effect.
        {R"({"folder":"other"})", false, std::nullopt, 30},
        {R"({"Bucket":""})", false, "", 30},
    };
    for (const Case& c : cases) {
        const PatchConfiguration read = PatchConfiguration::FromAsset(BytesOf(c.json));
        EXPECT_EQ(read.IsEnabled, c.enabled) << c.json;
        EXPECT_EQ(read.Bucket, c.bucket) << c.json;
        EXPECT_FLOAT_EQ(read.Tick, c.tick) << c.json;
        EXPECT_EQ(read.Folder, "1.4.2") << c.json;
    }
}

TEST_F(PatchConfigurationTest, NoUsableFileTurnsPatchingOff) {
    // Missing, empty, not JSON, not an object, a member of the wrong kind.
    const std::optional<std::string> texts[] = {std::nullopt, "", "{ not json", "[1]", R"({"IsEnabled":"yes"})"};
    for (const auto& text : texts) {
        const PatchConfiguration read = PatchConfiguration::FromAsset(text ? BytesOf(*text) : std::nullopt);
        EXPECT_FALSE(read.IsEnabled);
        EXPECT_EQ(read.Bucket, "");
        EXPECT_EQ(read.Folder, "1.4.2");
        EXPECT_FLOAT_EQ(read.Tick, 30);
    }
    // The three malformed texts are logged.
    EXPECT_EQ(LoggedWith("Cannot read Config/patch.config"), 3);
}

TEST_F(PatchConfigurationTest, LoadReadsTheConfigurationAssetOrGivesPatchingOff) {
    EXPECT_FALSE(PatchConfiguration::Load().IsEnabled);
    Write(streaming, "Config/patch.config", std::string(R"({"isEnabled":true,"bucket":"cellblock-packages"})"));
    const PatchConfiguration read = PatchConfiguration::Load();
    EXPECT_TRUE(read.IsEnabled);
    EXPECT_EQ(read.Bucket, "cellblock-packages");
    EXPECT_EQ(read.Folder, "1.4.2");
}

TEST(PatchManifestTest, ReadsVersionAndAssetsInAnyCase) {
    std::optional<PatchManifest> m =
        PatchManifest::Parse(R"({"version":7,"ASSETS":{"Data/Sounds.qrd":"Data/Sounds.qrd","ui/Main.qrw":"ui.bdlpack#Main.qrw"},"Notes":"x"})");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Version, 7);
    EXPECT_EQ(m->Assets, (std::map<std::string, std::string>{{"Data/Sounds.qrd", "Data/Sounds.qrd"},
                                                             {"ui/Main.qrw", "ui.bdlpack#Main.qrw"}}));
    m = PatchManifest::Parse("{}");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Version, 1);
    EXPECT_TRUE(m->Assets.empty());
    for (const char* bad : {"", "{", R"({"Version":"7"})", R"({"Assets":{"a":1}})", R"({"Version":4294967296})"})
        EXPECT_FALSE(PatchManifest::Parse(bad)) << bad;
}

}  // namespace
