// The toolkit's conversions: colour texts and their cache, additive colours, the markup
// colour wrap, anchors, the widget-kit settings and screen rectangles.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "platform/base/Exception.h"
#include "platform/engine/Screen.h"

using namespace Framework::QuorWin;
using Engine::Color;

namespace {

TEST(QRWUtilsTest, ColourTextsGiveTheirColourWithTheOpacityAppliedAfterTheCache) {
    struct Case {
        std::optional<std::string> text;
        Color expected;
    };
    for (const Case& c : {Case{"FF0000", {1, 0, 0, 0.5f}}, Case{"#FF0000", {1, 0, 0, 0.5f}},
                          Case{"0xFF0000", {1, 0, 0, 0.5f}}, Case{"0XFF0000", {1, 1, 1, 0.5f}},
                          Case{"no colour", {1, 1, 1, 0.5f}}, Case{"", {0, 0, 0, 0}}, Case{std::nullopt, {0, 0, 0, 0}}})
        EXPECT_EQ(QRWUtils::ColorFromString(c.text, 0.5f), c.expected) << c.text.value_or("(null)");
    // The second read of a text comes from the cache, with this call's opacity.
    EXPECT_EQ(QRWUtils::ColorFromString("0xFF0000", 0.25f), Color(1, 0, 0, 0.25f));
    EXPECT_EQ(QRWUtils::ColorFromString("0xFF000080", 1), Color(1, 0, 0, 128.0f / 255));
    EXPECT_EQ(QRWUtils::Color32FromString("0x336699", 0.5f), Engine::Color32(51, 102, 153, 128));
}

TEST(QRWUtilsTest, ColoursAreWrittenWithoutAlphaAndTruncated) {
    EXPECT_EQ(QRWUtils::ColorToString({1, 0.5f, 0, 1}), "0xFF7F00");
    EXPECT_EQ(QRWUtils::ColorToString({1, 0.5f, 0, 0.2f}), "0xFF7F00");
    EXPECT_EQ(QRWUtils::ColorToString({2, 0, 0.1f, 1}), "0x1FE0019");
}

TEST(QRWUtilsTest, AdditiveColoursMoveEachChannelWithoutClamping) {
    EXPECT_EQ(QRWUtils::StringColorAdditive("0x336699", 0.2f), "6699CC");
    EXPECT_EQ(QRWUtils::StringColorAdditive(" 336699 ", 0.2f), "6699CC");
    EXPECT_EQ(QRWUtils::StringColorAdditive("FFFFFF", 1), "1FE1FE1FE");
    EXPECT_EQ(QRWUtils::StringColorAdditive("0x7F336699", 0), "336699");  // higher bits ignored
    EXPECT_THROW(QRWUtils::StringColorAdditive("red", 0.2f), Base::FormatException);
    EXPECT_THROW(QRWUtils::StringColorAdditive("", 0.2f), Base::FormatException);
}

TEST(QRWUtilsTest, MarkupColoursWrapOnlyAValueWithAColourMarkSevenCharactersWide) {
    struct Case {
        std::optional<std::string> value;
        std::optional<std::string> color;
        bool answer;
        std::optional<std::string> result;
    };
    for (const Case& c : {Case{"[ff0000]hit", "00ff00", true, "[00ff00][ff0000]hit[-]"},
                          Case{"[00ff00]hit", "00ff00", true, "[00ff00]hit"},
                          Case{"plain", "00ff00", false, "plain"}, Case{"[ff00]x]", "00ff00", false, "[ff00]x]"},
                          Case{"a]b[cdefgh", "00ff00", false, "a]b[cdefgh"},
                          Case{"[ff0000]hit", "", false, "[ff0000]hit"}, Case{"", "00ff00", false, ""},
                          Case{std::nullopt, "00ff00", false, std::nullopt}}) {
        std::optional<std::string> result = "stale";
        EXPECT_EQ(QRWUtils::ConvertBBCode(c.value, c.color, result), c.answer) << c.value.value_or("(null)");
        EXPECT_EQ(result, c.result) << c.value.value_or("(null)");
    }
}

TEST(QRWUtilsTest, AnchorsConvertBetweenTextsFlagsAndPoints) {
    EXPECT_EQ(QRWUtils::ConvertAnchorBitField(std::optional<std::string>("top, LEFT")),
              AnchorBitfield::Top | AnchorBitfield::Left);
    EXPECT_EQ(QRWUtils::ConvertAnchorBitField(std::optional<std::string>("8")), AnchorBitfield::Bottom);
    EXPECT_EQ(QRWUtils::ConvertAnchorBitField(std::optional<std::string>()), AnchorBitfield::None);
    EXPECT_THROW(QRWUtils::ConvertAnchorBitField(std::optional<std::string>("Top, Middle")), Base::ArgumentException);
    EXPECT_EQ(QRWUtils::ConvertAnchorBitField(AnchorBitfield::Right | AnchorBitfield::Bottom), "Bottom, Right");
    EXPECT_EQ(QRWUtils::ConvertAnchorBitField(AnchorBitfield::None), "None");
    EXPECT_EQ(QRWUtils::ConvertAnchorPoint(QRWAnchorPoint::Center), static_cast<AnchorBitfield>(15));
    EXPECT_EQ(QRWUtils::ConvertAnchorPoint(QRWAnchorPoint::TopLeft), static_cast<AnchorBitfield>(6));
    EXPECT_EQ(QRWUtils::ConvertAnchorPoint(QRWAnchorPoint::BottomRight), static_cast<AnchorBitfield>(9));
    EXPECT_EQ(QRWUtils::ConvertAnchorPoint(static_cast<QRWAnchorPoint>(9)), AnchorBitfield::None);
    EXPECT_EQ(QRWUtils::ConvertAnchorPoint(static_cast<QRWAnchorPoint>(-1)), AnchorBitfield::None);
}

TEST(QRWUtilsTest, SettingsMapByNameAndOtherNumbersFallBack) {
    EXPECT_EQ(QRWUtils::ConvertStretch(QRWStretch::FitInternalKeepingRatio), Widgets::StretchStyle::FitInternalKeepingRatio);
    EXPECT_EQ(QRWUtils::ConvertKeyboardType(QRWKeyboardType::Email), Widgets::KeyboardType::EmailAddress);
    EXPECT_EQ(QRWUtils::ConvertLabelVerticalAlign(QRWLabelVerticalAlign::Top), Widgets::Pivot::Top);
    EXPECT_EQ(QRWUtils::ConvertFillDirection(QRWScrollBarDirection::RightToLeft), Widgets::FillDirection::RightToLeft);
    const auto other = [](auto e) { return static_cast<decltype(e)>(99); };
    EXPECT_EQ(QRWUtils::ConvertLabelVerticalAlign(other(QRWLabelVerticalAlign{})), Widgets::Pivot::Center);
    EXPECT_EQ(QRWUtils::ConvertFillDirection(other(QRWScrollBarDirection{})), Widgets::FillDirection::LeftToRight);
    EXPECT_EQ(QRWUtils::ConvertScrollMovement(other(QRWScrollMovement{})), Widgets::ScrollMovement::Horizontal);
    EXPECT_EQ(QRWUtils::ConvertStretch(other(QRWStretch{})), Widgets::StretchStyle::None);
    EXPECT_EQ(QRWUtils::ConvertOverflow(other(QRWLabelOverflow{})), Widgets::LabelOverflow::ShrinkContent);
    EXPECT_EQ(QRWUtils::ConvertValidationType(other(QRWValidationType{})), Widgets::InputValidation::None);
    EXPECT_EQ(QRWUtils::ConvertKeyboardType(other(QRWKeyboardType{})), Widgets::KeyboardType::Default);
    EXPECT_EQ(QRWUtils::ConvertInputType(other(QRWInputType{})), Widgets::InputType::Standard);
    EXPECT_EQ(QRWUtils::ConvertLabelEffect(other(QRWLabelEffect{})), Widgets::LabelEffect::None);
    EXPECT_EQ(QRWUtils::ConvertTextAlignment(other(QRWTextAlignment{})), Widgets::TextAlignment::Center);
    EXPECT_EQ(QRWUtils::ConvertKeyboardButtonType(other(QRWReturnKeyBehaviour{})), Widgets::ReturnKeyBehaviour::Default);
}

TEST(QRWUtilsTest, ScreenRectanglesBecomeViewportPixelsFromEitherOrigin) {
    Engine::Screen::SetSize(1000, 800);
    using Framework::Geometry::Rect;
    EXPECT_EQ(QRWUtils::GetRectScreenToViewport(Rect(0, 0, 100, 50), false, Rect()), Rect(500, 400, 100, 50));
    EXPECT_EQ(QRWUtils::GetRectScreenToViewport(Rect(0, 0, 100, 50), true, Rect()), Rect(500, 350, 100, 50));
    EXPECT_EQ(QRWUtils::GetRectScreenToViewport(Rect(-100, 10, 100, 50), false, Rect(1, 2, 3, 4)), Rect(401, 412, 103, 54));
    Engine::Screen::SetSize(1920, 1080);
}

}  // namespace

TEST(AnchorBitfieldTest, AnchorTests) {
    EXPECT_TRUE(IsAnchored(AnchorBitfield::Top | AnchorBitfield::Left, AnchorBitfield::Left));
    EXPECT_FALSE(IsAnchored(AnchorBitfield::Left, AnchorBitfield::Left | AnchorBitfield::Right));
    EXPECT_TRUE(IsAnchored(AnchorBitfield::Right, AnchorBitfield::None));
    // Left, right, top, bottom for each of the nine points in order.
    const bool edges[9][4] = {{true, false, true, false},  {false, false, true, false}, {false, true, true, false},
                              {true, false, false, false}, {false, false, false, false}, {false, true, false, false},
                              {true, false, false, true},  {false, false, false, true}, {false, true, false, true}};
    for (int i = 0; i < 9; ++i) {
        const auto p = static_cast<QRWAnchorPoint>(i);
        EXPECT_EQ(IsAnchoredLeft(p), edges[i][0]) << i;
        EXPECT_EQ(IsAnchoredRight(p), edges[i][1]) << i;
        EXPECT_EQ(IsAnchoredTop(p), edges[i][2]) << i;
        EXPECT_EQ(IsAnchoredBottom(p), edges[i][3]) << i;
    }
}
