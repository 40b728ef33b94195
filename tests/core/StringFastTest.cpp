/*
 * Exercises a reusable text builder: how numbers are written, how its buffer grows, when the
 * finished string is cached, and how replacing and change detection behave. Adds append to a
 * buffer of 16-bit units, and ToString turns that buffer into UTF-8 and keeps the result until the
 * next change. Tests use small starting capacities to force growth, and the expected capacities
 * spell out the growth rule.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/StringFast.h"
#include "platform/base/Utf16.h"

using Framework::StringFast;

namespace {

// Stands for an arbitrary object that the builder writes through its ToString; the angle brackets
// show that this method was used.
struct Named {
    std::string name;
    std::string ToString() const { return "<" + name + ">"; }
};

std::string FloatText(float value, int decimals) {
    StringFast sb;
    return sb.Add(value, decimals).ToString();
}

}  // namespace

// --- numbers ---

TEST(StringFastNumbers, IntegersAreWrittenExactly) {
    // INT_MIN has no positive counterpart in an int, so code that negates first would fail on it.
    // A capacity of 1 makes longer numbers grow the buffer.
    for (int value : {0, 7, -7, 10, 2147483647, INT_MIN}) {
        StringFast sb(1);
        EXPECT_EQ(sb.Add(value).ToString(), std::to_string(value));
    }
}

TEST(StringFastNumbers, FloatsFollowTheDecimalTable) {
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    // With -1 no number of decimals is fixed. Otherwise the value is rounded and trailing zeros
    // are dropped: 1.005f is stored slightly below 1.005, becomes 1.00 and is written as "1".
    // Exact ties go to the even digit, so 0.25 gives 0.2, 0.5 gives 0 and 1.5 gives 2. A negative
    // value that rounds to zero keeps its sign, as -0.4 shows.
    const Case cases[] = {
        {1.5f, -1, "1.5"},         {2.0f, -1, "2"},          {-3.25f, -1, "-3.25"},
        {0.1f, -1, "0.1"},         {0.5f, -1, "0.5"},        {123.456f, -1, "123.456"},
        {123456.7f, -1, "123456.7"}, {12345678.0f, -1, "12345678"}, {0.0000001f, -1, "0.0000001"},
        {3.14159f, 2, "3.14"},     {0.05f, 2, "0.05"},       {1.005f, 2, "1"},
        {2.675f, 2, "2.67"},       {0.25f, 1, "0.2"},        {0.5f, 0, "0"},
        {1.5f, 0, "2"},            {-0.4f, 0, "-0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatText(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
    }
}

TEST(StringFastNumbers, ZeroOfEitherSignIsAPlainZero) {
    for (int decimals : {-1, 0, 3}) {
        EXPECT_EQ(FloatText(0.0f, decimals), "0");
        EXPECT_EQ(FloatText(-0.0f, decimals), "0");
    }
}

TEST(StringFastNumbers, FloatsBeyondTheUsualRoomStillGetTheirWholeText) {
    EXPECT_EQ(FloatText(1e20f, -1), "100000002004087734272");
    // This takes 40 characters, more than the 32 set aside for a float, and must not be cut short.
    EXPECT_EQ(FloatText(-std::numeric_limits<float>::max(), -1), "-340282346638528859811704183484516925440");
    EXPECT_EQ(FloatText(std::numeric_limits<float>::infinity(), -1), "Infinity");
    EXPECT_EQ(FloatText(-std::numeric_limits<float>::infinity(), 2), "-Infinity");
    EXPECT_EQ(FloatText(std::numeric_limits<float>::quiet_NaN(), -1), "NaN");

    for (float tiny : {1e-30f, std::numeric_limits<float>::denorm_min()}) {
        const std::string text = FloatText(tiny, -1);
        // The text has to be plain decimal without an exponent. Its digits are checked by parsing
        // it back, as a ratio, because an absolute tolerance would accept zero for numbers this
        // small.
        ASSERT_EQ(text.rfind("0.000", 0), 0u) << text;
        EXPECT_NEAR(std::strtod(text.c_str(), nullptr) / tiny, 1.0, 1e-6) << text;
    }
}

// --- room and growth ---

TEST(StringFastRoom, GrowsToTheLargerOfNeedAndDouble) {
    StringFast small(4);
    small.Add("abcde");
    EXPECT_EQ(small.Capacity(), 9);  // 4 + 5 is above twice 4

    StringFast large(6100);
    large.Add(std::string(6100, 'x'));
    EXPECT_EQ(large.Capacity(), 6100);
    large.Add("0123456789");
    // The need is 6100 + 10 = 6110, below twice 6100, so doubling wins.
    EXPECT_EQ(large.Capacity(), 12200);
    EXPECT_EQ(large.Length(), 6110);
}

TEST(StringFastRoom, NumbersMakeRoomAheadOfWriting) {
    StringFast ints(20);
    ints.Add("12345");
    // Room is reserved for the longest integer, not for the single digit written. The need of 20 +
    // 16 = 36 is below the doubled 40.
    ints.Add(1);  // needs room for 16: 5 + 16 > 20
    EXPECT_EQ(ints.Capacity(), 40);

    StringFast floats(32);
    floats.Add(1.0f);  // room for 32 fits exactly
    EXPECT_EQ(floats.Capacity(), 32);
    // The length is 1 now, and 1 + 32 no longer fits into 32.
    floats.Add(1.0f);
    EXPECT_EQ(floats.Capacity(), 64);
}

TEST(StringFastRoom, ClearKeepsTheBuffer) {
    StringFast sb(4);
    sb.Add("abcdefgh");
    const int capacity = sb.Capacity();
    sb.Clear();
    EXPECT_EQ(sb.Length(), 0);
    EXPECT_EQ(sb.Capacity(), capacity);
}

TEST(StringFastRoom, LengthsCountSixteenBitUnits) {
    StringFast sb(2);
    const std::string text = "\xC3\xA9\xF0\x9F\x98\x80";  // é and an emoji (a surrogate pair)
    sb.Add(text);
    // One unit for the accented letter and two for the emoji, although the text has six bytes.
    // Capacity follows the same count: 2 + 3 = 5 beats twice 2.
    EXPECT_EQ(sb.Length(), 3);
    EXPECT_EQ(sb.Capacity(), 5);
    EXPECT_EQ(sb.ToString(), text);
}

// --- the finished string ---

TEST(StringFastText, ToStringIsBuiltOncePerChange) {
    StringFast sb;
    sb.Add("a");
    const std::string& first = sb.ToString();
    // The same address twice means that the second call returned the cached string without
    // building a new one.
    EXPECT_EQ(&sb.ToString(), &first);
    EXPECT_EQ(first, "a");
    sb.Add("b");
    EXPECT_EQ(sb.ToString(), "ab");
}

TEST(StringFastText, SetWithAStringCachesThatVeryString) {
    StringFast sb;
    // A stray byte: rebuilding from the buffer would give U+FFFD instead, so an equal result
    // shows that the given string itself is handed back.
    const std::string given = "x\xFF";
    sb.Set(given);
    EXPECT_EQ(sb.ToString(), given);
    EXPECT_EQ(sb.Length(), 2);
    // Even an empty addition drops the cached string. The text is then rebuilt from the buffer,
    // where the stray byte has already become U+FFFD.
    sb.Add("");
    EXPECT_EQ(sb.ToString(), "x\xEF\xBF\xBD");

    sb.Set(Named{"n"});
    EXPECT_EQ(sb.ToString(), "<n>");
}

TEST(StringFastText, IsEmptyAfterClearAndAfterToStringOfNothing) {
    StringFast sb;
    EXPECT_TRUE(sb.IsEmpty());
    EXPECT_EQ(sb.ToString(), "");
    EXPECT_TRUE(sb.IsEmpty());
    sb.Add("a");
    EXPECT_FALSE(sb.IsEmpty());
    sb.Clear();
    EXPECT_TRUE(sb.IsEmpty());
    EXPECT_EQ(sb.ToString(), "");
}

TEST(StringFastText, ChainedAddsAndSep) {
    StringFast sb;
    EXPECT_EQ(sb.Add("a").Sep().Append("b").ToString(), "a | b");
    // Nothing is put between the parts, so -12 and 0.5 run together as "-120.5".
    EXPECT_EQ(sb.Clear().Add(Named{"o"}).Add(-12).Add(0.5f, 1).ToString(), "<o>-120.5");
}

TEST(StringFastText, SetFormsReplaceTheText) {
    StringFast sb;
    sb.Add("old");
    EXPECT_EQ(sb.Set(2.5f).ToString(), "2.5");
    EXPECT_EQ(sb.Set(-3).ToString(), "-3");
    EXPECT_EQ(sb.Set(Named{"a"}, Named{"b"}).ToString(), "<a><b>");
    EXPECT_EQ(sb.Set("x", std::string("y"), Named{"z"}).ToString(), "xy<z>");
    EXPECT_EQ(sb.Set("1", "2", "3", "4").ToString(), "1234");
    EXPECT_EQ(sb.Set(std::make_shared<Named>(Named{"p"})).ToString(), "<p>");
}

TEST(StringFastText, AbsentArgumentsAreRefused) {
    StringFast sb;
    sb.Add("kept");
    const char* none = nullptr;
    std::shared_ptr<Named> absent;
    EXPECT_THROW(sb.Add(none), Base::ArgumentNullException);
    EXPECT_THROW(sb.Append(none), Base::ArgumentNullException);
    EXPECT_THROW(sb.Set(none), Base::ArgumentNullException);
    EXPECT_THROW(sb.Add(absent), Base::ArgumentNullException);
    EXPECT_THROW(sb.Set(absent), Base::ArgumentNullException);
    EXPECT_THROW(sb.Set(Named{"a"}, absent), Base::ArgumentNullException);
    EXPECT_THROW(sb.IsModified(absent), Base::ArgumentNullException);
    // None of the refused calls touched the text. Set therefore checks its arguments before it
    // clears, including the second one when the first is valid.
    EXPECT_EQ(sb.ToString(), "kept");
}

// --- Replace ---

TEST(StringFastReplace, ReplacesLeftToRightWithoutOverlaps) {
    struct Case {
        const char* text;
        const char* oldStr;
        const char* newStr;
        const char* result;
    };
    // The search goes on after the replaced part: in "aaa" the first two letters become "b" and
    // the remaining one is too short to match. An old text longer than the whole text changes
    // nothing.
    const Case cases[] = {
        {"abcab", "ab", "x", "xcx"},
        {"aaa", "aa", "b", "ba"},
        {"abc", "abcd", "x", "abc"},
        {"a-b-c", "-", "", "abc"},
        {"ab", "b", "long", "along"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9", "e", "ete"},
    };
    for (const Case& c : cases) {
        StringFast sb(2);
        EXPECT_EQ(sb.Add(c.text).Replace(c.oldStr, c.newStr).ToString(), c.result) << c.text;
    }
}

TEST(StringFastReplace, AnOccurrenceCutOffByTheEndIsNotReplaced) {
    StringFast sb;
    sb.Add("abcab").Clear().Add("abca");  // the buffer still holds "b" after the text
    // A match must end within the current length. Comparing against the raw buffer would find "ab"
    // at the end and give "xcx".
    EXPECT_EQ(sb.Replace("ab", "x").ToString(), "xca");
    EXPECT_EQ(sb.Length(), 3);
}

TEST(StringFastReplace, AnEmptyOldTextIsOutOfRangeUnlessThereIsNoText) {
    StringFast sb;
    EXPECT_NO_THROW(sb.Replace("", "x"));
    EXPECT_TRUE(sb.IsEmpty());
    sb.Add("a");
    EXPECT_THROW(sb.Replace("", "x"), Base::ArgumentOutOfRangeException);
}

TEST(StringFastReplace, GrowsWhenTheTextGetsLonger) {
    StringFast sb(3);
    sb.Add("aaa").Replace("a", "bb");
    EXPECT_EQ(sb.ToString(), "bbbbbb");
    EXPECT_EQ(sb.Capacity(), 6);
}

// --- IsModified ---

TEST(StringFastIsModified, IntegerFormStartsFromTheSmallestInteger) {
    StringFast sb;
    // The remembered integer starts as INT_MIN, so a first call with that very value reports no
    // change.
    EXPECT_FALSE(sb.IsModified(INT_MIN));
    EXPECT_TRUE(sb.IsModified(5));
    EXPECT_FALSE(sb.IsModified(5));
    EXPECT_TRUE(sb.IsModified(6));
    EXPECT_TRUE(sb.IsModified(INT_MIN));
}

TEST(StringFastIsModified, ObjectFormComparesTypeAndValue) {
    StringFast sb;
    EXPECT_TRUE(sb.IsModified("a"));
    // A literal and a std::string count as the same type here, so equal text is no change.
    EXPECT_FALSE(sb.IsModified(std::string("a")));
    EXPECT_TRUE(sb.IsModified(2L));
    EXPECT_FALSE(sb.IsModified(2L));
    EXPECT_TRUE(sb.IsModified(2.0));  // same number, other type
    auto object = std::make_shared<Named>();
    EXPECT_TRUE(sb.IsModified(object));
    EXPECT_FALSE(sb.IsModified(object));
    // Pointers are compared by identity: a new object with the same contents still counts as a
    // change.
    EXPECT_TRUE(sb.IsModified(std::make_shared<Named>()));
    EXPECT_TRUE(sb.IsModified(5));  // the integer form keeps its own value
}
