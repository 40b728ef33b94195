#include <gtest/gtest.h>

#include "platform/base/Utf16.h"

using namespace Base;

TEST(Utf16, CountsCodeUnitsNotBytes) {
    EXPECT_EQ(Utf16::Length(""), 0u);
    EXPECT_EQ(Utf16::Length("abc"), 3u);
    EXPECT_EQ(Utf16::Length("\xC3\xA9"), 1u);              // é: two bytes, one unit
    EXPECT_EQ(Utf16::Length("\xF0\x9F\x98\x80"), 2u);      // an emoji: a surrogate pair
    EXPECT_EQ(Utf16::Length("\xFF"), 1u);                  // a stray byte counts once
}

TEST(Utf16, PrefixNeverSplitsACharacterOrAPair) {
    EXPECT_EQ(Utf16::Prefix("a\xC3\xA9z", 2), "a\xC3\xA9");
    EXPECT_EQ(Utf16::Prefix("a\xF0\x9F\x98\x80", 2), "a");
    EXPECT_EQ(Utf16::Prefix("abc", 10), "abc");
}

TEST(Utf16, RoundTripsThroughSixteenBitUnits) {
    const std::string text = "x\xC3\xA9\xF0\x9F\x98\x80y";
    const std::u16string units = Utf16::FromUtf8(text);
    EXPECT_EQ(units.size(), 5u);
    EXPECT_EQ(Utf16::ToUtf8(units), text);
}
