/*
 * Checks the platform helper's answers against values planted in the simulated engine: screen
 * size, platform, device name and model. These are set through static calls, so the fixture resets
 * the runtime before and after each test to keep one test's values from reaching the next.
 */
#include "core/PlatformHelper.h"

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"

namespace {

using Engine::RuntimePlatform;
using Framework::PlatformHelper;

class PlatformHelperTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Runtime::Reset(); }
    void TearDown() override { Engine::Runtime::Reset(); }
};

TEST_F(PlatformHelperTest, WidgetWidthScalesTheScreenToAReferenceHeightOf768) {
    struct Case {
        int width, height, expected;
    };
    // The width is scaled by 768 / height: 1920 x 1080 gives 1365.33, cut to 1365. For 1 x 3 the
    // result is 256, which an integer division of 1 by 3 done first would turn into 0. A height of
    // zero gives 0.
    const Case cases[] = {{1920, 1080, 1365}, {1024, 768, 1024}, {768, 1024, 576}, {1, 3, 256}, {800, 0, 0}};
    for (const Case& c : cases) {
        Engine::Screen::SetSize(c.width, c.height);
        EXPECT_EQ(PlatformHelper::WidgetWidth(), c.expected) << c.width << "x" << c.height;
    }
}

TEST_F(PlatformHelperTest, PlatformNamesAndTouch) {
    struct Case {
        RuntimePlatform platform;
        const char* name;
        bool touch;
    };
    const Case cases[] = {{RuntimePlatform::WindowsPlayer, "Windows", false},
                          {RuntimePlatform::IPhonePlayer, "iOS", true},
                          {RuntimePlatform::Android, "Android", true},
                          {RuntimePlatform::LinuxPlayer, "Unknown", false},
                          {RuntimePlatform::WebPlayer, "Unknown", false}};
    for (const Case& c : cases) {
        // GetPlatform works from its argument, while the other two calls read the platform set
        // here.
        Engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(PlatformHelper::GetPlatform(c.platform), c.name);
        EXPECT_EQ(PlatformHelper::GetCurrentPlaform(), c.name);
        EXPECT_EQ(PlatformHelper::IsTouchDevice(), c.touch) << c.name;
    }
}

TEST_F(PlatformHelperTest, AnUnknownAndroidNameGivesTheModel) {
    Engine::SystemInfo::SetDeviceName("<unknown>");
    Engine::SystemInfo::SetDeviceModel("Pixel 7");
    EXPECT_EQ(PlatformHelper::GetDeviceName(), "<unknown>");  // not Android
    Engine::Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_EQ(PlatformHelper::GetDeviceName(), "Pixel 7");
    // A usable name wins over the model, even on Android.
    Engine::SystemInfo::SetDeviceName("Ana's phone");
    EXPECT_EQ(PlatformHelper::GetDeviceName(), "Ana's phone");
}

}  // namespace
