// The device tier of the quality manager, by platform rule, and the graphics-processor
// overrides' match.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/diagnostics/quality/DevicePerformanceDetection.h"
#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SystemInfo.h"
#include "tests/core/TempFolder.h"

namespace Framework::Diagnostics {
namespace {

class DeviceTierTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::Application::SetPersistentDataPath(folder.Path());
        manager = Engine::GameObject::Create("Quality")->AddComponent<QualitySettingsManager>();
    }
    void TearDown() override {
        QualitySettingsManager::isInitialized = false;
        Engine::Runtime::Reset();
    }
    CoreTests::TempFolder folder;
    QualitySettingsManager* manager = nullptr;
};

struct DeviceTierCase {
    std::optional<Engine::RuntimePlatform> platform;  // none: not set (the Android build)
    bool editor;
    const char* model;
    const char* custom;  // customAndroidID
    std::int32_t tier;
    bool known;
};

TEST_F(DeviceTierTest, EachRuleClassifiesByItsListsAndPasses) {
    using P = Engine::RuntimePlatform;
    const std::optional<P> android;
    const DeviceTierCase cases[] = {
        // Android, strict pass: equal entries, "#" entries without their "#".
        {android, false, "pixel", "", 1, true},               // "#pixel" before the normal list's "pixel"
        {android, false, "xiaomi mi 8", "", 2, true},         // "#xiaomi mi 8"
        {android, false, "xiaomi mi 8 lite", "", 0, true},    // its own normal entry, not "#xiaomi mi 8"
        {android, false, "sc-03l", "", 2, true},              // in the very-high and the high list
        {android, false, "pixel 2", "", 1, true},             // in the high and the normal list
        {android, false, "huawei sne-lx1", "", 1, true},
        {android, false, "  SM-G973F\t", "", 2, true},        // lower-cased and stripped
        {P::Android, false, "SM-M405F", "", 1, true},
        // Android, loose pass: entries inside the id; "#" entries never.
        {android, false, "google pixel 4a", "", 0, true},      // the normal list's "pixel"
        {android, false, "xiaomi mi 8 pro", "", 0, false},     // "#xiaomi mi 8" does not catch it
        {android, false, "sm-g973x", "", 2, true},             // the stem "sm-g973"
        {android, false, "redmi note 9 pro max", "", 1, true},
        {android, false, "acme zz-9000", "", 0, false},        // unknown
        {android, false, "", "", 0, false},
        // A custom Android id is classified by the Android rule everywhere.
        {P::IPhonePlayer, false, "iPhone10,3", "SC-03L", 2, true},
        {android, true, "", "pixel", 1, true},
        {P::LinuxPlayer, false, "", "acme zz-9000", 0, false},
        // iOS: one containment pass, very high, normal, low.
        {P::IPhonePlayer, false, "iPhone10,3", "", 2, true},   // before the low list's "iphone1"
        {P::IPhonePlayer, false, "iPhone12,1", "", 2, true},
        {P::IPhonePlayer, false, "iPad11,6", "", 2, true},     // "iPad11" compared in lower case
        {P::IPhonePlayer, false, "iPad5,3", "", 1, true},
        {P::IPhonePlayer, false, "ipad4,1", "", 1, true},
        {P::IPhonePlayer, false, "iPhone7,2", "", 0, true},
        {P::IPhonePlayer, false, "iPhone13,2", "", 0, true},   // only "iphone1" holds
        {P::IPhonePlayer, false, "Watch5,1", "", 2, false},    // unknown
        // The editor, and any other platform.
        {android, true, "sm-a515f", "", 2, true},
        {P::IPhonePlayer, true, "iPhone7,2", "", 2, true},
        {P::LinuxPlayer, false, "sm-a515f", "", 2, true},
    };
    for (const DeviceTierCase& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " / " + c.custom);
        Engine::Runtime::Reset();  // the platform back to not set
        Engine::Application::SetPersistentDataPath(folder.Path());
        manager = Engine::GameObject::Create("Quality")->AddComponent<QualitySettingsManager>();
        if (c.platform) Engine::Application::SetPlatform(*c.platform);
        Engine::Application::SetIsEditor(c.editor);
        Engine::SystemInfo::SetDeviceModel(c.model);
        manager->isKnownPhone = !c.known;
        EXPECT_EQ(manager->ChooseQualityLevelFromDeviceSpecs(c.custom), c.tier);
        EXPECT_EQ(manager->isKnownPhone, c.known);
    }
}

TEST_F(DeviceTierTest, TheGraphicsOverridesFindTheFirstRecordThatMatchesAndChangeNothing) {
    using O = QualitySettingsManager::GPUQualityOverride;
    const struct {
        const char* model;
        const char* gpu;
        std::vector<O> overrides;
        int matched;  // -1: none
    } cases[] = {
        {"SM-G973F", "Mali-G76", {O{"empty", "", "", "", 0, false}, O{"s10", "SM-G97", "", "", 400, false}}, 1},
        {"sm-g973f", " Adreno (TM) 640 ", {O{"adreno", "", "", "ADRENO (TM) 6", 0, false}}, 0},
        {"sm-g973f", "adreno (tm) 640 v2", {O{"equals", "", "Adreno (TM) 640", "", 0, false}}, 0},  // a containment test
        {"sm-g973f", "mali-g76", {O{"both", "sm-g97", "", "adreno", 0, false}}, -1},
        {"sm-g973f", "mali-g76", {O{"newer", "sm-g975", "", "", 0, false}}, -1},
        {"sm-g973f", "mali-g76", {O{"older", "sm-g975", "", "", 0, true}}, 0},  // 3 < 5, "sm-g97" held
        {"sm-g977n", "mali-g76", {O{"older", "sm-g975", "", "", 0, true}}, -1},  // 7 is not older
        {"pixel 4", "adreno", {O{"no number", "pixel xl", "", "", 0, true}, O{"any gpu", "", "", "adreno", 0, true}}, 1},
        {"sm", "adreno", {O{"short id", "sm-g975", "", "", 0, true}}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        Engine::SystemInfo::SetDeviceModel(c.model);
        Engine::SystemInfo::SetGraphicsDeviceName(c.gpu);
        manager->overrides = c.overrides;
        const std::int32_t index = manager->currentQualityIndex;
        const QualitySettingsManager::GPUQualityOverride* found = manager->ApplyGPUSpecificOverrides();
        EXPECT_EQ(found == nullptr ? -1 : static_cast<int>(found - manager->overrides.data()), c.matched);
        EXPECT_EQ(manager->currentQualityIndex, index);
    }
}

TEST(DevicePerformanceDetectionTest, TheHighListIsSearchedFirstAndEntriesMatchInsideNames) {
    Engine::Runtime::Reset();
    const struct {
        const char* model;
        int level;
    } cases[] = {
        {"SM-N960U", 3},                  // the high list's first entry
        {"Xiaomi Mi 8 Lite", 3},          // "xiaomi mi 8" is found before the normal list
        {"sm-g920f sm-n960u", 3},         // entries of both lists
        {"HTC U10", 2},                   // the three-character "u10"
        {"Acme K88 Pro", 2},
        {"samsung SM-G920F", 2},
        {" Acme ZZ-9000 ", 1},
        {"", 1},
    };
    for (const auto& c : cases) {
        Engine::SystemInfo::SetDeviceModel(c.model);
        EXPECT_EQ(DevicePerformanceDetection::DetectQualityLevel(), c.level) << c.model;
        EXPECT_EQ(DevicePerformanceDetection::DetectQualityLevelOf(c.model), c.level) << c.model;
    }
}

}  // namespace
}  // namespace Framework::Diagnostics
