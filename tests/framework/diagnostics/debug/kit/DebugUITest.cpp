// The debug kit's sizes as fractions of the screen and its scaled font size.

#include "framework/diagnostics/debug/kit/DebugUI.h"

#include <gtest/gtest.h>

#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"

namespace {

using Framework::DebugHelpers::DebugUI;
using Engine::GUILayoutOption;

class DebugUITest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Runtime::Reset(); }
};

TEST_F(DebugUITest, RatiosAreFractionsOfTheCurrentScreen) {
    Engine::Screen::SetSize(1000, 600);
    const auto both = DebugUI::GetScreenLayoutRatio(0.5f, 0.07f);
    EXPECT_EQ(both[0], (GUILayoutOption{GUILayoutOption::Kind::FixedWidth, 500.0f}));
    EXPECT_EQ(both[1].kind, GUILayoutOption::Kind::FixedHeight);
    EXPECT_FLOAT_EQ(both[1].value, 42.0f);
    Engine::Screen::SetSize(2000, 1000);
    const auto height = DebugUI::GetScreenLayoutRatioY(0.07f);
    EXPECT_EQ(height[0].kind, GUILayoutOption::Kind::FixedHeight);
    EXPECT_FLOAT_EQ(height[0].value, 70.0f);
}

TEST_F(DebugUITest, TheFontSizeFollowsTheScreenHeightWithoutClamping) {
    struct Case {
        int width;
        int height;
        int size;
    };
    for (const Case& c : {Case{720, 1280, 18}, Case{1440, 2960, 42}, Case{1280, 1280, 18}, Case{800, 400, 13},
                          Case{2000, 1100, 32}, Case{600, 300, 10}, Case{1080, 4640, 66}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Engine::Screen::SetSize(c.width, c.height);
        EXPECT_EQ(DebugUI::GetDefaultScaledFontSize(), c.size);
    }
    EXPECT_EQ(DebugUI::defaultScaledButtonStyle().name, "button");
}

}  // namespace
