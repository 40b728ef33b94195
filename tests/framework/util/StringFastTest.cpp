/*
 * Checks the text that StringFast builds from numbers and strings, the reuse of the built string,
 * replacing, and the detection of changed values. Add appends while Set starts over, and both
 * return the builder, so a test can chain straight into ToString. The float formatting and Replace
 * are driven by tables of cases, in which a new row is a new test.
 */
#include "framework/util/StringFast.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

using Framework::Util::StringFast;

// The decimals are an upper limit, not a fixed width, and -1 sets no limit. The name becomes part
// of the test's name, so it must be unique and made of letters and digits.
struct FloatCase {
    const char* name;
    float value;
    int decimals;
    const char* text;
};

class StringFastFloats : public ::testing::TestWithParam<FloatCase> {};

TEST_P(StringFastFloats, DecimalForm) {
    StringFast sb(4);
    EXPECT_EQ(sb.Add(GetParam().value, GetParam().decimals).ToString(), GetParam().text);
}

// Ties go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. A float holds about seven
// significant digits, so 1234567.8 comes out as 1234568 even with three decimals allowed.
INSTANTIATE_TEST_SUITE_P(Cases, StringFastFloats,
                         ::testing::Values(FloatCase{"TwoDecimals", 3.14159f, 2, "3.14"},
                                           FloatCase{"TrailingZeroDropped", 2.50f, 2, "2.5"},
                                           FloatCase{"WholeNumber", 3.0f, 2, "3"},
                                           FloatCase{"LeadingZero", 0.05f, 2, "0.05"},
                                           FloatCase{"BelowTheDecimals", 0.000001f, 2, "0"},
                                           FloatCase{"HalfToEvenDown", 2.5f, 0, "2"},
                                           FloatCase{"HalfToEvenUp", 3.5f, 0, "4"},
                                           FloatCase{"BeyondFloatPrecision", 1234567.8f, 3, "1234568"},
                                           FloatCase{"NegativeWithEveryDecimal", -0.25f, -1, "-0.25"},
                                           FloatCase{"Zero", 0.0f, 5, "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StringFast, FloatSetForms) {
    StringFast sb(8);
    EXPECT_EQ(sb.Set(0.5f).ToString(), "0.5");
    EXPECT_EQ(sb.Set(-0.25f).ToString(), "-0.25");
    // Only zeros after the decimal point are dropped; those of 100 belong to the number.
    EXPECT_EQ(sb.Set(100.0f).ToString(), "100");
}

TEST(StringFast, NumbersOutsideTheUsualRangeStayInsideTheBuffer) {
    // The texts below are far longer than the 1 given here, up to 39 digits for the largest float,
    // so the buffer has to grow.
    StringFast sb(1);
    sb.Add(std::numeric_limits<float>::max(), -1);
    EXPECT_EQ(sb.ToString(), "340282346638528859811704183484516925440");
    EXPECT_EQ(sb.Clear().Add(1e-30f, -1).ToString(), "0.000000000000000000000000000001");
    // The smallest int has no positive counterpart, so simply negating it before writing its
    // digits would overflow.
    EXPECT_EQ(sb.Clear().Add(INT_MIN).ToString(), "-2147483648");
    EXPECT_EQ(sb.Clear().Add(std::nanf(""), -1).ToString(), "NaN");
    EXPECT_EQ(sb.Clear().Add(-std::numeric_limits<float>::infinity(), 2).ToString(), "-Infinity");
}

TEST(StringFast, IntegersAppendAndTextsChain) {
    StringFast sb(2);
    EXPECT_EQ(sb.Add(7).Add(7).ToString(), "77");
    EXPECT_EQ(sb.Clear().Add("hp ").Add(42).Sep().Add(1.5f, 2).ToString(), "hp 42 | 1.5");
    // Several arguments are appended one after another with nothing between them: "a", 1 and 2.5
    // give "a12.5".
    EXPECT_EQ(sb.Set("a", 1, 2.5f).ToString(), "a12.5");
}

TEST(StringFast, TheStringIsBuiltOncePerChange) {
    StringFast sb;
    sb.Add("x");
    // ToString returns a reference, so equal addresses show the same string object is handed out
    // again. The separate copy keeps the old text for the comparison after the next Add.
    const std::string* first = &sb.ToString();
    const std::string copy = sb.ToString();
    EXPECT_EQ(first, &sb.ToString());
    sb.Add("y");
    EXPECT_EQ(sb.ToString(), copy + "y");
}

struct ReplaceCase {
    const char* name;
    const char* text;
    const char* oldStr;
    const char* newStr;  // nullptr: absent
    const char* expected;
};

class StringFastReplace : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(StringFastReplace, EveryOccurrenceLeftToRight) {
    StringFast sb;
    sb.Set(std::string(GetParam().text));
    EXPECT_EQ(sb.Replace(GetParam().oldStr, GetParam().newStr).ToString(), GetParam().expected);
}

// The search goes on behind each match: in "aaa" the pattern "aa" matches at 0, and the single "a"
// left from position 2 stays, giving "ba". A replacement may be longer than the pattern, so the
// text can grow.
INSTANTIATE_TEST_SUITE_P(Cases, StringFastReplace,
                         ::testing::Values(ReplaceCase{"Twice", "abcab", "ab", "x", "xcx"},
                                           ReplaceCase{"AbsentReplacementRemoves", "abcab", "ab", nullptr, "c"},
                                           ReplaceCase{"NoOverlap", "aaa", "aa", "b", "ba"},
                                           ReplaceCase{"EmptyPatternChangesNothing", "abc", "", "x", "abc"},
                                           ReplaceCase{"EmptyText", "", "a", "b", ""},
                                           ReplaceCase{"PatternLongerThanText", "ab", "abc", "x", "ab"},
                                           ReplaceCase{"LongerReplacement", "ab", "b", "long tail", "along tail"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StringFast, IsEmptyIsAboutTheContent) {
    StringFast sb;
    EXPECT_TRUE(sb.IsEmpty());
    // Building the string must not make an empty builder look filled.
    sb.ToString();
    EXPECT_TRUE(sb.IsEmpty());
    sb.Add("a");
    EXPECT_FALSE(sb.IsEmpty());
}

TEST(StringFast, IsModified) {
    StringFast sb;
    // Each call also stores the value it was given, so asking twice with the same number gives
    // true, then false.
    EXPECT_TRUE(sb.IsModified(5));
    EXPECT_FALSE(sb.IsModified(5));
    EXPECT_TRUE(sb.IsModified(6));
    StringFast fresh;
    // The kept int starts as INT_MIN, so this one value is not seen as a change on a new builder.
    EXPECT_FALSE(fresh.IsModified(INT_MIN));

    // Object forms: absent values equal each other, and the kept value starts absent.
    std::shared_ptr<int> none;
    // False although 6 was stored just before: the object forms keep their value apart from the
    // int form.
    EXPECT_FALSE(sb.IsModified(none));
    EXPECT_TRUE(sb.IsModified(std::string("a")));
    EXPECT_FALSE(sb.IsModified("a"));
    EXPECT_TRUE(sb.IsModified(static_cast<const char*>(nullptr)));
    // An absent text and an empty shared pointer count as the same value, whatever their types.
    EXPECT_FALSE(sb.IsModified(none));
    EXPECT_TRUE(sb.IsModified("a"));  // after an absent value, the same text again is a change
    EXPECT_TRUE(sb.IsModified(2.5));
    EXPECT_FALSE(sb.IsModified(2.5));
}

}  // namespace
