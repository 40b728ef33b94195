#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/base/Culture.h"
#include "platform/base/Exception.h"
#include "platform/base/Parse.h"
#include "tests/platform/base/TestCultures.h"
#include "platform/base/Rounding.h"

using namespace Base;
using Base::Testing::CommaCulture;


TEST(ParseBoolTest, AnyLetterCaseWithWhiteSpaceAround) {
    EXPECT_TRUE(ParseBool("True"));
    EXPECT_TRUE(ParseBool("  tRUE\t"));
    EXPECT_FALSE(ParseBool("FALSE"));
    for (const char* bad : {"", "yes", "1", "Tru", "True False"}) {
        EXPECT_THROW(ParseBool(bad), FormatException) << bad;
        EXPECT_FALSE(TryParseBool(bad).has_value()) << bad;
    }
}

TEST(ParseCharTest, ExactlyOneCodeUnit) {
    EXPECT_EQ(ParseChar("x"), u'x');
    EXPECT_EQ(ParseChar("\xC3\xA9"), u'\u00E9');
    for (const char* bad : {"", "ab", " x", "\xF0\x9F\x98\x80", "\xFF"}) {
        EXPECT_THROW(ParseChar(bad), FormatException) << bad;
    }
}

TEST(ParseIntegerTest, SignsDigitsAndWhiteSpace) {
    EXPECT_EQ(ParseInteger<int>("42"), 42);
    EXPECT_EQ(ParseInteger<int>(" -7 "), -7);
    EXPECT_EQ(ParseInteger<int>("+0012"), 12);
    EXPECT_EQ(ParseInteger<unsigned>("-0"), 0u);
    EXPECT_EQ(ParseInteger<std::int8_t>("-128"), -128);
    EXPECT_EQ(ParseInteger<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ParseInteger<std::uint64_t>("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(ParseInteger<long long>("5"), 5);
}

TEST(ParseIntegerTest, BadTextIsAFormatError) {
    for (const char* bad : {"", " ", "4.5", "1,000", "1e3", "0x10", "- 5", "5-", "--5", "12a"}) {
        EXPECT_THROW(ParseInteger<int>(bad), FormatException) << bad;
        EXPECT_FALSE(TryParseInteger<int>(bad).has_value()) << bad;
    }
}

TEST(ParseIntegerTest, OutOfRangeIsAnOverflowError) {
    EXPECT_THROW(ParseInteger<std::int32_t>("2147483648"), OverflowException);
    EXPECT_THROW(ParseInteger<std::int32_t>("-2147483649"), OverflowException);
    EXPECT_EQ(ParseInteger<std::int32_t>("2147483647"), 2147483647);
    EXPECT_THROW(ParseInteger<std::uint8_t>("256"), OverflowException);
    EXPECT_THROW(ParseInteger<std::uint16_t>("-1"), OverflowException);
    EXPECT_THROW(ParseInteger<std::int16_t>("40000"), OverflowException);
    EXPECT_THROW(ParseInteger<std::uint64_t>("18446744073709551616"), OverflowException);
    EXPECT_THROW(ParseInteger<std::int64_t>("99999999999999999999999"), OverflowException);
}

TEST(ParseFloatingTest, DecimalsExponentsAndGroups) {
    struct Case {
        const char* text;
        double expected;
    };
    for (const Case& c : {Case{"1.5", 1.5}, Case{" -2.25 ", -2.25}, Case{"1e3", 1000.0}, Case{"1.5E-3", 0.0015},
                          Case{"+.5", 0.5}, Case{"5.", 5.0}, Case{"1,234,567.5", 1234567.5}, Case{"1,2,3", 123.0},
                          Case{"0.1", 0.1}, Case{"1e400", std::numeric_limits<double>::infinity()},
                          Case{"-1e400", -std::numeric_limits<double>::infinity()}, Case{"1e-400", 0.0},
                          Case{"4.9406564584124654e-324", 4.9406564584124654e-324},
                          Case{"infinity", std::numeric_limits<double>::infinity()},
                          Case{"-Infinity", -std::numeric_limits<double>::infinity()}}) {
        EXPECT_EQ(ParseDouble(c.text, Culture::Invariant()), c.expected) << c.text;
    }
    EXPECT_TRUE(std::isnan(ParseDouble(" NaN ")));
    EXPECT_TRUE(std::signbit(ParseDouble("-0")));
    EXPECT_EQ(ParseFloat("1.5"), 1.5f);
    EXPECT_EQ(ParseFloat("16777217"), 16777216.0f);  // rounded once, to float
    EXPECT_EQ(ParseFloat("1e39"), std::numeric_limits<float>::infinity());
}

TEST(ParseFloatingTest, BadTextIsAFormatError) {
    for (const char* bad : {"", ".", "1e", "1e+", ",5", "1.2.3", "1.5,0", "abc", "1 5", "--1", "0x1p3"}) {
        EXPECT_THROW(ParseDouble(bad, Culture::Invariant()), FormatException) << bad;
        EXPECT_FALSE(TryParseFloat(bad, Culture::Invariant()).has_value()) << bad;
    }
}

TEST(ParseFloatingTest, FollowsTheCulture) {
    const Culture comma = CommaCulture();
    EXPECT_EQ(ParseDouble("1,5", comma), 1.5);
    EXPECT_EQ(ParseDouble("1.234,5", comma), 1234.5);
    EXPECT_EQ(ParseDouble("1,5", Culture::Invariant()), 15.0);  // "," groups under invariant
    {
        CurrentCultureScope scope(comma);
        EXPECT_EQ(ParseFloat("2,5"), 2.5f);
        EXPECT_EQ(ParseInteger<int>("-3"), -3);
    }
    EXPECT_EQ(ParseDouble("1.5"), 1.5);
}

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        double expected;
    };
    for (const Case& c : {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{-3.5, -4}, Case{0.5, 0}, Case{1.5, 2},
                          Case{2.4999999999999996, 2}, Case{2.6, 3}, Case{-2.6, -3}, Case{7, 7},
                          Case{4503599627370497.0, 4503599627370497.0}}) {
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
    }
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
}
