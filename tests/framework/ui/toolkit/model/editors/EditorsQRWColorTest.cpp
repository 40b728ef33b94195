// The editing tools' colour record: its constructors, the failure of a wrong byte array, the
// hexadecimal text rules, and its text and integer forms; the font entry.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/toolkit/model/editors/FontInfo.h"
#include "framework/ui/toolkit/model/editors/QRWColor.h"
#include "platform/base/Exception.h"

using Framework::QuorWin::Editors::FontInfo;
using EditorsQRWColor = Framework::QuorWin::Editors::QRWColor;

namespace {

std::vector<std::uint8_t> Rgb(const EditorsQRWColor& c) {
    return c.GetRGB();
}

TEST(EditorsQRWColorTest, ConstructorsGiveTheirChannelsAndAWrongArrayFails) {
    using Bytes = std::vector<std::uint8_t>;
    EXPECT_EQ(Rgb(EditorsQRWColor()), (Bytes{0, 0, 0}));
    EXPECT_EQ(Rgb(EditorsQRWColor(1, 2, 3)), (Bytes{1, 2, 3}));
    EXPECT_EQ(Rgb(EditorsQRWColor(Bytes{9, 8, 7})), (Bytes{9, 8, 7}));
    EXPECT_EQ(Rgb(EditorsQRWColor(std::int32_t{0x12FF8000})), (Bytes{255, 128, 0}));  // the top byte is ignored
    // Reading back puts FF in the top byte whatever was passed in, so the 12 is lost. With that
    // byte at FF the sign bit is set and the 32-bit value is negative, which matters to code that
    // compares or sorts these integers.
    EXPECT_EQ(EditorsQRWColor(std::int32_t{0x12FF8000}).GetARGB(), static_cast<std::int32_t>(0xFFFF8000u));
    EXPECT_LT(EditorsQRWColor(std::int32_t{0x12FF8000}).GetARGB(), 0);
    // Too long, too short and empty arrays all throw; an empty one is not taken as black.
    // ADD_FAILURE is reached only when the constructor returns normally, and the exact message is
    // part of what is checked.
    for (const Bytes& wrong : {Bytes{1, 2, 3, 4}, Bytes{1, 2}, Bytes{}}) {
        try {
            EditorsQRWColor c(wrong);
            ADD_FAILURE() << "an array of " << wrong.size() << " bytes was taken";
        } catch (const Base::ArgumentException& error) {
            EXPECT_EQ(std::string(error.what()), "Array must have a length of 3.");
        }
    }
}

TEST(EditorsQRWColorTest, HexadecimalTextsParseWithoutPrefixOrSignAndFailuresStayBlack) {
    using Bytes = std::vector<std::uint8_t>;
    struct Case {
        std::optional<std::string> text;
        Bytes rgb;
    };
    // Up to eight significant digits fit in 32 bits. Sixteen digits with eight leading zeros still
    // parse, while 112FF8000 needs a ninth and fails. Short texts fill from the right, so "1" is
    // blue 1. A failed parse throws nothing and gives black, so the result alone cannot tell it
    // from a real "000000".
    const Case cases[] = {
        {"ff8000", {255, 128, 0}},
        {"FF8000", {255, 128, 0}},
        {"  ff8000\t", {255, 128, 0}},   // white space around
        {"12FF8000", {255, 128, 0}},     // eight digits, the top byte ignored
        {"0000000012FF8000", {255, 128, 0}},  // leading zeros are not significant
        {"1", {0, 0, 1}},
        {std::nullopt, {0, 0, 0}},       // "000000"
        {"#ff8000", {0, 0, 0}},
        {"0xff8000", {0, 0, 0}},
        {"-1", {0, 0, 0}},
        {"+ff", {0, 0, 0}},
        {"112FF8000", {0, 0, 0}},        // nine significant digits
        {"ff 80", {0, 0, 0}},
        {"", {0, 0, 0}},
        {"zz", {0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(Rgb(EditorsQRWColor(c.text)), c.rgb) << c.text.value_or("(null)");
}

TEST(EditorsQRWColorTest, TextAndPropertiesReadTheChannels) {
    EditorsQRWColor c(std::optional<std::string>("ff8000"));
    EXPECT_EQ(c.ToString(), "255 128 0");
    // The setters run in another order than the channels are printed, and each must leave the
    // other two alone. The integer then holds FF, 01, 07 and C8 (200) from the top byte down.
    c.SetGreen(7);
    c.SetBlue(200);
    c.SetRed(1);
    EXPECT_EQ(c.Red(), 1);
    EXPECT_EQ(c.Green(), 7);
    EXPECT_EQ(c.Blue(), 200);
    EXPECT_EQ(c.ToString(), "1 7 200");
    EXPECT_EQ(c.GetARGB(), static_cast<std::int32_t>(0xFF0107C8u));

    FontInfo font;
    // A new font entry has null texts, which differ from empty ones.
    EXPECT_EQ(font.FontPath, std::nullopt);
    EXPECT_EQ(font.FontName, std::nullopt);
}

}  // namespace
