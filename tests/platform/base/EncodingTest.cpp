/*
 * Pins how UTF-8 strings turn into the bytes of three encodings and back, and how decimals are
 * parsed, written and compared. The encodings put a replacement where input does not fit, while
 * decimal parsing throws, with separate exceptions for malformed text and for a value out of
 * range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/base/Decimal.h"
#include "platform/base/Encoding.h"
#include "platform/base/Exception.h"

using namespace Base;
using Bytes = std::vector<std::uint8_t>;

TEST(EncodingTest, Utf8RoundTripsAndRepairsMalformedBytes) {
    const std::string text = "a\xC3\xA9\xF0\x9F\x98\x80";
    const Bytes bytes = Encoding::UTF8.GetBytes(text);
    EXPECT_EQ(bytes, Bytes(text.begin(), text.end()));
    EXPECT_EQ(Encoding::UTF8.GetString(bytes), text);
    // EF BF BD is U+FFFD, the replacement character. It stands in for a byte that cannot occur in
    // UTF-8 and, below, for a lead byte whose continuation is cut off.
    EXPECT_EQ(Encoding::UTF8.GetBytes("a\xFF"), (Bytes{'a', 0xEF, 0xBF, 0xBD}));
    EXPECT_EQ(Encoding::UTF8.GetString(Bytes{0xC3}), "\xEF\xBF\xBD");
    EXPECT_EQ(Encoding::UTF8.GetByteCount("\xC3\xA9"), 2u);
}

TEST(EncodingTest, AsciiReplacesEveryNonAsciiCharacterByAQuestionMark) {
    // One question mark per character, not per byte: the four bytes of the emoji give a single
    // one.
    EXPECT_EQ(Encoding::ASCII.GetBytes("s\xC3\xA9l \xF0\x9F\x98\x80"), (Bytes{'s', '?', 'l', ' ', '?'}));
    EXPECT_EQ(Encoding::ASCII.GetString(Bytes{'o', 'k', 0xE9}), "ok?");
}

TEST(EncodingTest, UnicodeIsUtf16LittleEndian) {
    // U+1F600 does not fit in 16 bits, so it becomes the surrogate pair D83D DE00, each unit low
    // byte first.
    EXPECT_EQ(Encoding::Unicode.GetBytes("A\xC3\xA9\xF0\x9F\x98\x80"),
              (Bytes{0x41, 0x00, 0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_EQ(Encoding::Unicode.GetString(Bytes{0x41, 0x00, 0xE9, 0x00}), "A\xC3\xA9");
    EXPECT_EQ(Encoding::Unicode.GetString(Bytes{0x41, 0x00, 0x42}), "A\xEF\xBF\xBD");
}

TEST(DecimalTest, ReadsAndWritesKeepingTheScale) {
    struct Case {
        const char* text;
        const char* written;
    };
    // At most 28 decimals are kept, and a tie goes to the even digit: a tail of 25 ends in 2, one
    // of 35 in 4.
    for (const Case& c : {Case{"1.50", "1.50"}, Case{" -12.5 ", "-12.5"}, Case{"7-", "-7"}, Case{"1,234.5", "1234.5"},
                          Case{"-0.00", "0.00"}, Case{"79228162514264337593543950335", "79228162514264337593543950335"},
                          Case{"0.12345678901234567890123456789", "0.1234567890123456789012345679"},
                          Case{"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
                          Case{"0.00000000000000000000000000035", "0.0000000000000000000000000004"}}) {
        EXPECT_EQ(Decimal::Parse(c.text, Culture::Invariant()).ToString(Culture::Invariant()), c.written) << c.text;
    }
    for (const char* bad : {"", "1e5", "1.2.3", "--1", "-1-", "abc"}) {
        EXPECT_THROW(Decimal::Parse(bad, Culture::Invariant()), FormatException) << bad;
    }
    // One more than the largest value, 2^96 - 1.
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950336"), OverflowException);
}

TEST(DecimalTest, ComparesByValue) {
    const Culture& inv = Culture::Invariant();
    EXPECT_EQ(Decimal::Parse("1.5", inv), Decimal::Parse("1.500", inv));
    EXPECT_EQ(Decimal::Parse("0", inv), Decimal::Parse("-0.0", inv));
    EXPECT_LT(Decimal::Parse("-2", inv), Decimal::Parse("-1.99", inv));
    EXPECT_LT(Decimal::Parse("1.0000000000000000000000000001", inv), Decimal::Parse("1.001", inv));
    // Both sides have the same digits and differ only in scale.
    EXPECT_GT(Decimal::Parse("79228162514264337593543950335", inv), Decimal::Parse("7.9228162514264337593543950335", inv));
    EXPECT_EQ(Decimal(-42).ToString(inv), "-42");
}
