/*
 * Checks how DebugUI scales text, buttons, scroll views and textures to the screen, by setting a
 * screen size, running scripted GUI passes and reading back the controls that the last pass
 * recorded. Font sizes live in shared styles and change when OnScreenSizeChanged runs, whereas
 * widths and heights are worked out from the screen during the pass itself. The screen size, the
 * skin and the styles outlive a single test, so a test sets the screen before it measures and puts
 * back a style colour it has altered.
 */
#include "framework/diagnostics/debug/kit/DebugUI.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/GUILayout.h"
#include "platform/engine/GUISkin.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ScriptedGUI.h"
#include "tests/platform/engine/EngineFixture.h"

namespace Framework::DebugHelpers {
namespace {

using Control = Engine::ScriptedGUI::Control;
using ControlType = Engine::ScriptedGUI::ControlType;

// The expected sizes fit the longer side divided by 70 on tall or square screens and by 62 on wide
// ones, rounded to the nearest whole number: 1920 / 70 = 27.4 gives 27 for 1080 x 1920, and 1920 /
// 62 = 30.97 gives 31 for 1920 x 1080.
TEST(DebugUIFontTest, TheFontSizeFollowsTheScreenHeightUnclamped) {
    const std::tuple<int, int, int> cases[] = {
        {1080, 1920, 27}, {720, 1280, 18},   {1920, 1080, 31}, {1280, 720, 21},
        {2560, 1440, 41}, {1000, 1000, 14},  {480, 800, 11},   {1440, 2960, 42},
        {1280, 1280, 18}, {800, 400, 13},    {2000, 1100, 32}, {600, 300, 10},  {1080, 4640, 66},
    };
    for (const auto& [width, height, size] : cases) {
        Engine::Screen::SetSize(width, height);
        EXPECT_EQ(DebugUI::GetDefaultScaledFontSize(), size) << width << " x " << height;
    }
    Engine::Screen::SetSize(1920, 1080);
    EXPECT_EQ(DebugUI::GetMiniScaledButtonStyle().fontSize, 26);
    EXPECT_EQ(DebugUI::GetMiniScaledButtonStyle().name, "minibutton");
    EXPECT_EQ(DebugUI::GetDefaultScaledTextStyle().name, "textarea");
}

// A button row of four, then a scaled scroll view holding a label.
class Row : public Engine::Behaviour {
public:
    std::vector<std::string> ran;
    // Scrollbar width of the skin as seen between the begin and end calls of the scroll view; the
    // skin has its old width again once the pass is over.
    float barInside = 0;

protected:
    void OnGUI() override {
        const std::vector<DebugUIButtonInfo> buttons = {
            {"A", [this] { ran.push_back("A"); }}, {"B", [this] { ran.push_back("B"); }}, {"C", nullptr}, {"D", nullptr}};
        DebugUI::HorizontalButtonLayout(buttons, 0.07f);
        DebugUI::BeginScaledScrollView({0, 0});
        barInside = Engine::GUI::skin().verticalScrollbar.fixedWidth;
        Engine::GUILayout::Label("inside", DebugUI::defaultScaledLabelStyle());
        DebugUI::EndScaledScrollView();
    }
};

class DebugUITest : public EngineTests::EngineTest {};

TEST_F(DebugUITest, SizesFollowTheScreenInEveryPassWhileFontSizesWaitForTheChangeCall) {
    Engine::Screen::SetSize(1080, 1920);
    DebugUI::OnScreenSizeChanged();
    Row* row = Make<Row>("row");
    Engine::ScriptedGUI::Press("B");
    Engine::ScriptedGUI::Press("C");
    Step();
    // Both presses are queued before the step, and B's action runs exactly once however many GUI
    // passes the frame makes.
    EXPECT_EQ(row->ran, std::vector<std::string>{"B"});
    EXPECT_EQ(Engine::ScriptedGUI::PendingActions(), 0u);  // C was pressed too, with nothing to run
    const auto buttons = [] {
        std::vector<std::tuple<std::string, float, float, int>> out;
        for (const Control& c : Engine::ScriptedGUI::LastPass())
            if (c.type == ControlType::Button) out.emplace_back(c.text, c.width, c.height, c.fontSize);
        return out;
    };
    // Written as the same float product as the ratio passed in OnGUI, because the tuples below are
    // compared exactly. The width is a quarter of the screen: 1080 / 4 = 270.
    const float high = 0.07f * 1920;
    EXPECT_EQ(buttons(), (std::vector<std::tuple<std::string, float, float, int>>{
                             {"A", 270, high, 27}, {"B", 270, high, 27}, {"C", 270, high, 27}, {"D", 270, high, 27}}));
    // The pass also records the layout calls around the buttons, so the first button is at 1 and
    // the start of the scroll view at 6.
    const Control& scroll = Engine::ScriptedGUI::LastPass()[6];
    EXPECT_EQ(scroll.type, ControlType::BeginScrollView);
    EXPECT_EQ(std::tuple(scroll.scrollbarWidth, scroll.thumbWidth), std::tuple(0.08f * 1080, 0.08f * 1080));
    EXPECT_EQ(row->barInside, 0.08f * 1080);
    EXPECT_EQ(Engine::GUI::skin().verticalScrollbar.fixedWidth, Engine::GUISkin::DefaultScrollbarWidth);
    // The width saved by the begin call, from which the end call can restore the skin.
    EXPECT_EQ(DebugUI::fixedWithBak(), Engine::GUISkin::DefaultScrollbarWidth);

    // A new screen: sizes at once, font sizes only after the change call, which keeps colours.
    DebugUI::defaultScaledButtonStyle().normal.textColor = Engine::Color::red();
    Engine::Screen::SetSize(1920, 1080);
    Step();
    // 1920 / 4 = 480 already holds, while the font size is still the 27 of the old screen.
    EXPECT_EQ(std::get<1>(buttons()[0]), 480);
    EXPECT_EQ(std::get<3>(buttons()[0]), 27);
    DebugUI::OnScreenSizeChanged();
    Step();
    EXPECT_EQ(std::get<3>(buttons()[0]), 31);
    EXPECT_EQ(Engine::ScriptedGUI::LastPass()[1].textColor, Engine::Color::red());
    EXPECT_EQ(DebugUI::miniScaledButtonStyle().fontSize, 26);
    // The style is shared, so the red would otherwise carry over into later tests.
    DebugUI::defaultScaledButtonStyle().normal.textColor = Engine::GUIStyleState{}.textColor;
}

TEST_F(DebugUITest, TexturesAreOfOneColourAndTheTranslucentWhiteIsShared) {
    Engine::Texture2D* tex = DebugUI::MakeTex(2, 3, Engine::Color::red());
    EXPECT_EQ(std::tuple(tex->width(), tex->height()), std::tuple(2, 3));
    // Pixels are four bytes each with red first, so a step of 4 reads the red channel alone.
    for (std::size_t i = 0; i < tex->GetPixels32().size(); i += 4)
        EXPECT_EQ(tex->GetPixels32()[i], 255);
    Engine::Texture2D* white = DebugUI::GetWhiteTexture();
    EXPECT_EQ(DebugUI::GetWhiteTexture(), white);
    // Four bytes make a single pixel: white with an alpha of 26 out of 255, about a tenth opaque.
    EXPECT_EQ(white->GetPixels32(), (std::vector<std::uint8_t>{255, 255, 255, 26}));
    Engine::Screen::SetSize(800, 400);
    // The options come as width, then height: 0.5 x 800 = 400 and 0.25 x 400 = 100.
    EXPECT_EQ(DebugUI::GetScreenLayoutRatio(0.5f, 0.25f)[0], Engine::GUILayout::Width(400));
    EXPECT_EQ(DebugUI::GetScreenLayoutRatio(0.5f, 0.25f)[1], Engine::GUILayout::Height(100));
    EXPECT_EQ(DebugUI::GetScreenLayoutRatioY(0.25f)[0], Engine::GUILayout::Height(100));
    EXPECT_EQ(DebugUI::GetScreenLayoutRatioX(0.5f)[0], Engine::GUILayout::Width(400));
}

}  // namespace
}  // namespace Framework::DebugHelpers
