// Colours: the HTML hexadecimal parser and the 8-bit conversions.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/ColorUtility.h"

using namespace Engine;

namespace {

// Checks the colour text parser on accepted and refused forms, then the conversions between float
// and 8-bit channels.
TEST(ColorTest, HtmlHexadecimalTextsParseInEveryForm) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    // In the short forms each digit is doubled, so F80 reads as FF 88 00, or 255, 136, 0. A fourth
    // or eighth digit group is the alpha, which is otherwise 255.
    for (const Case c : {Case{"#FF0000", {255, 0, 0, 255}}, Case{"#ff000080", {255, 0, 0, 128}},
                         Case{"#F80", {255, 136, 0, 255}}, Case{"#f808", {255, 136, 0, 136}}, Case{"#FF00", {255, 255, 0, 0}},
                         Case{"#0a1B2c", {10, 27, 44, 255}}}) {
        Color color;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, color)) << c.text;
        EXPECT_EQ(Color32(color), c.expected) << c.text;
    }
}

TEST(ColorTest, OtherTextsAreRefusedAndLeaveTheColour) {
    for (const char* text : {"", "#", "FF0000", "#FF", "#FF000", "#GG0000", "#FF0000FF0", "red", "#red", " #FFF"}) {
        // An unusual colour, so that any write by a failed parse would show.
        Color color(0.25f, 0.5f, 0.75f, 1);
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color)) << text;
        EXPECT_EQ(color, Color(0.25f, 0.5f, 0.75f, 1)) << text;
    }
}

TEST(ColorTest, EightBitChannelsAreClampedAndRounded) {
    // Half is 127.5 and rounds up to 128; 0.999 is 254.7 and rounds to 255.
    EXPECT_EQ(Color32(Color(0.5f, 1.5f, -0.2f, 0.999f)), Color32(128, 255, 0, 255));
    EXPECT_EQ(Color32(Color(127.4f / 255, 127.6f / 255, 0, 0)), Color32(127, 128, 0, 0));
    const Color back(Color32(255, 51, 0, 128));
    EXPECT_FLOAT_EQ(back.r, 1);
    EXPECT_FLOAT_EQ(back.g, 0.2f);
    EXPECT_FLOAT_EQ(back.a, 128.0f / 255);
}

}  // namespace
