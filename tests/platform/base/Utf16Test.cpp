#include <gtest/gtest.h>

#include <cstdint>
#include <string>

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

// Fixed for good: stored values depend on it (a device account's token is this hash of the
// device id in signed decimal), so it is checked in the optimised build too.
TEST(DeterminismStableHash, TheHashOfTheUtf16UnitsIsFixed) {
    struct Case {
        std::string text;
        std::int32_t hash;
    };
    for (const Case& c : {Case{"a", 372029373}, Case{"device-1", -1073658582}, Case{"1234567890", -1505891123},
                          Case{"Zo\xC3\xA9", 1502600168}, Case{"f00dfeedc0ffee00f00dfeedc0ffee00", 881913470},
                          Case{"\xF0\x9F\x98\x80", 1126268081}})
        EXPECT_EQ(Utf16::StableHash(c.text), c.hash) << c.text;
}
