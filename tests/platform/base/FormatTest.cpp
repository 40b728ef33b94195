/*
 * Fixes the exact text that composite formats, number specifiers and cultures produce. Most number
 * tests are tables run through one helper, which renders each value with its specifier under a
 * given culture and compares the result. The composite tests go through placeholders instead,
 * where index, width and specifier are parsed before the value renders itself. Calls that name no
 * culture use the current one, so those expectations hold only while the invariant culture is
 * current; a test that changes it does so within a scope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/base/Culture.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"
#include "tests/platform/base/TestCultures.h"

using namespace Base;
using Base::Testing::CommaCulture;

namespace {

std::string FormatInvariant(const FormatArg& value, std::string_view specifier) { return value.ToString(specifier, Culture::Invariant()); }

// The literal's C++ type is part of the case: 5 follows the integer rules, 5.0 those of double and
// 0.1f those of float.
struct Case {
    FormatArg value;
    const char* specifier;
    const char* expected;
};

void ExpectAll(std::initializer_list<Case> cases, const Culture& culture) {
    for (const Case& c : cases) {
        // All cases share this one check, so the specifier is added to the message to tell which
        // row failed.
        EXPECT_EQ(c.value.ToString(c.specifier, culture), c.expected) << "specifier \"" << c.specifier << "\"";
    }
}

}  // namespace

TEST(CompositeFormat, PlaceholdersTakeIndexAlignmentAndFormatSpecifier) {
    EXPECT_EQ(FormatWith(Culture::Invariant(), "{1:F2} of {0}", {FormatArg("pi"), FormatArg(3.14159)}), "3.14 of pi");
    // A positive width pads on the left and a negative one on the right.
    EXPECT_EQ(FormatV("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(FormatV("[{0,-5}]", 42), "[42   ]");
    // Spaces are accepted around the width, though not before the index, as "{ 0}" among the
    // malformed formats shows. 2.25 rounds to 2.3, three characters, so one space fills the width
    // of 4.
    EXPECT_EQ(FormatV("[{0 , 4 :F1}]", 2.25), "[ 2.3]");
    EXPECT_EQ(FormatV("{0}{0}-{1}", "ab", 'c'), "abab-c");
    EXPECT_EQ(FormatV("{0:}", 7), "7");
    // Widths count UTF-16 units, not bytes.
    EXPECT_EQ(FormatV("[{0,3}]", "\xC3\xA9"), "[  \xC3\xA9]");
}

TEST(CompositeFormat, DoubledBracesAreLiteral) {
    EXPECT_EQ(FormatV("{{x}}"), "{x}");
    // Read from the left: a doubled brace gives "{", then {0} gives 1, then the remaining pair
    // gives "}".
    EXPECT_EQ(FormatV("{{{0}}}", 1), "{1}");
    EXPECT_EQ(FormatV("no placeholders"), "no placeholders");
}

TEST(CompositeFormat, MalformedFormatsRaiseFormatException) {
    // A single argument is passed, so "{1}" is well formed but names an argument that does not
    // exist. That raises the same exception as broken syntax, as do a huge index and a huge width.
    for (const char* bad : {"{", "}", "a}b", "{0", "{x}", "{-1}", "{0,}", "{0,x}", "{0:F{1}}", "{ 0}", "{1}",
                            "{1000000}", "{0,1000000}"}) {
        EXPECT_THROW(FormatV(bad, 1), FormatException) << bad;
    }
}

TEST(CompositeFormat, PlainTextsOfValues) {
    EXPECT_EQ(FormatV("{0} {1}", true, false), "True False");
    // Null renders as empty text, both as a bare nullptr and as a null character pointer.
    EXPECT_EQ(FormatV("<{0}>", nullptr), "<>");
    EXPECT_EQ(FormatV("<{0}>", static_cast<const char*>(nullptr)), "<>");
    EXPECT_EQ(FormatV("{0}", u'\u00E9'), "\xC3\xA9");
    // The lowest signed value has no positive counterpart in 64 bits, and the highest unsigned one
    // does not fit a signed type.
    EXPECT_EQ(FormatV("{0} {1}", std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max()),
              "-9223372036854775808 18446744073709551615");
    EXPECT_EQ(FormatArg().ToString(), "");
    EXPECT_EQ(FormatArg(-5).ToString(), "-5");
}

namespace {
// Has no overload that takes a specifier, so a specifier in the placeholder is ignored, not
// refused.
struct Named {
    std::string ToString() const { return "named"; }
};
// Offers both forms. The one with specifier and culture is preferred even when the placeholder has
// no specifier, so "plain" does not appear in the result.
struct Stamped {
    int value;
    std::string ToString() const { return "plain"; }
    std::string ToString(std::string_view specifier, const Culture& c) const {
        std::string text("specifier:");
        text.append(specifier);
        return text + "@" + c.Name();
    }
};
}  // namespace

TEST(CompositeFormat, ObjectsRenderThemselves) {
    EXPECT_EQ(FormatV("{0}/{0:X}", Named{}), "named/named");
    EXPECT_EQ(FormatWith(CommaCulture(), "{0}/{0:yy}", {Stamped{1}}), "specifier:@de-DE/specifier:yy@de-DE");
    // A renderer receives the specifier as raw text, so it can define specifiers of its own.
    const FormatArg custom = FormatArg::FromRenderer([](std::string_view specifier, const Culture&) {
        std::string text(1, '<');
        text.append(specifier);
        return text += '>';
    });
    EXPECT_EQ(FormatWith(Culture::Invariant(), "{0:abc}", {custom}), "<abc>");
}

TEST(NumberFormat, FloatingPlainTextIsShortestRoundTrip) {
    // The fewest digits that read back as the same value are written. A double turns to exponent
    // form at 1E+15 and below 0.0001. A float is judged by its own precision: 0.1f stays 0.1, and
    // 1e7f already takes an exponent, while 16777216, which needs all eight digits, stays plain.
    // Negative zero loses its sign, and NaN and the infinities ignore the specifier.
    ExpectAll({{1.5, "", "1.5"},
               {0.1, "", "0.1"},
               {0.1 + 0.2, "", "0.30000000000000004"},
               {100.0, "", "100"},
               {-60.0, "", "-60"},
               {1e14, "", "100000000000000"},
               {1e15, "", "1E+15"},
               {1e20, "", "1E+20"},
               {1.25e-7, "", "1.25E-07"},
               {0.0001, "", "0.0001"},
               {0.00001, "", "1E-05"},
               {-0.0, "", "0"},
               {1.5, "R", "1.5"},
               {1e20, "g", "1e+20"},
               {0.1f, "", "0.1"},
               {1.5f, "", "1.5"},
               {1e7f, "", "1E+07"},
               {16777216.0f, "", "16777216"},
               {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
               {std::numeric_limits<double>::infinity(), "", "Infinity"},
               {-std::numeric_limits<double>::infinity(), "0.00", "-Infinity"}},
              Culture::Invariant());
}

TEST(NumberFormat, RoundingIsHalfAwayFromZeroOnTheExactValue) {
    // Rounding looks at the binary value, not at the decimal text in the source. 0.05 is stored
    // slightly above the half and gives 0.1, while 9.995 is stored slightly below and gives 9.99.
    // True halves such as 2.5 go to 3, where rounding to even would give 2.
    ExpectAll({{0.125, "F2", "0.13"},   // exactly representable half: away from zero
               {-0.125, "F2", "-0.13"},
               {2.675, "F2", "2.67"},   // the double is 2.67499999...
               {1.005, "F2", "1.00"},   // the double is 1.00499999...
               {2.5, "F0", "3"},
               {3.5, "F0", "4"},
               {0.05, "F1", "0.1"},
               {9.995, "F2", "9.99"},
               {9.9951, "F2", "10.00"},
               {0.004, "F2", "0.00"},
               {0.006, "F2", "0.01"},
               {-0.001, "F2", "0.00"},  // no minus sign on a zero result
               {0.1f, "F9", "0.100000001"},
               {1.0 / 3, "0.00000", "0.33333"},
               {2.0 / 3, "0.00000", "0.66667"},
               {0.125, "0.00", "0.13"}},
              Culture::Invariant());
}

TEST(NumberFormat, StandardLettersUnderInvariant) {
    // Without a precision, F, N and P write two decimals and e writes six. P multiplies by 100
    // first. E pads its exponent to three digits and G to two. G3 turns 12345.678 to exponent form
    // because five integer digits exceed the precision of 3, whereas 123 fits within G5.
    ExpectAll({{123.456, "F1", "123.5"},
               {123.456, "F", "123.46"},
               {1e21, "F0", "1000000000000000000000"},
               {1234567.891, "N2", "1,234,567.89"},
               {1234.5, "N", "1,234.50"},
               {-1234.5, "N0", "-1,235"},
               {0.5, "P", "50.00 %"},
               {0.12345, "P1", "12.3 %"},
               {12345.678, "E2", "1.23E+004"},
               {12345.678, "e", "1.234568e+004"},
               {0.0, "E1", "0.0E+000"},
               {12345.678, "G3", "1.23E+04"},
               {0.1, "G17", "0.10000000000000001"},
               {123.0, "G5", "123"}},
              Culture::Invariant());
}

TEST(NumberFormat, CustomPatterns) {
    // A 0 forces a digit and a # drops it when it is not needed. Trailing commas divide by a
    // thousand each, so "#,," turns 1234567 into 1. Sections stand for positive, negative and
    // zero; the section is settled after rounding, so 0.001 under "0.0" takes the zero text. A
    // negative section brings its own sign, hence (5) without a minus. Quoted or escaped
    // characters are literal: the escaped percent sign does not multiply by 100.
    ExpectAll({{0.5, "0.00000", "0.50000"},
               {1.23456789, "0.00000", "1.23457"},
               {1.5, "0.##", "1.5"},
               {2.0, "0.##", "2"},
               {0.004, "0.##", "0"},
               {1234567.8, "#,##0.00", "1,234,567.80"},
               {0.5, "#,##0.00", "0.50"},
               {1234567.8, "###,###,##0", "1,234,568"},
               {7, "00", "07"},
               {-7, "00", "-07"},
               {123, "00", "123"},
               {0.25, "0%", "25%"},
               {1234567, "#,,", "1"},
               {1234.5, "0.0E+00", "1.2E+03"},
               {0.00012, "0.0e0", "1.2e-4"},
               {-5, "0;(0)", "(5)"},
               {0, "0;(0);zero", "zero"},
               {0.001, "0.0;(0.0);zero", "zero"},
               {5, "'#'0\\%", "#5%"},
               {42, "0.00", "42.00"}},
              Culture::Invariant());
}

TEST(NumberFormat, IntegerLetters) {
    // Hexadecimal shows the two's complement bits in the width of the argument's type, so -1 gives
    // two digits as int8 and sixteen as int64. The letter's case sets that of the digits. D5 pads
    // to five digits without counting the sign. 125 under E1 is 1.25 scaled, a half that rounds
    // away to 1.3.
    ExpectAll({{42, "", "42"},
               {-42, "D5", "-00042"},
               {255, "X", "FF"},
               {255, "x4", "00ff"},
               {std::int32_t{-1}, "X", "FFFFFFFF"},
               {std::int8_t{-1}, "X", "FF"},
               {std::int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"},
               {1234, "N0", "1,234"},
               {5, "F2", "5.00"},
               {12345, "G3", "1.23E+04"},
               {125, "E1", "1.3E+002"},
               {7u, "R", "7"}},
              Culture::Invariant());
}

TEST(NumberFormat, BadFormatSpecifiersRaiseFormatException) {
    // D and X are for integers only, so a double is refused, not converted.
    EXPECT_THROW(FormatInvariant(1.5, "D"), FormatException);
    EXPECT_THROW(FormatInvariant(1.5, "X2"), FormatException);
    EXPECT_THROW(FormatInvariant(1.5, "Q2"), FormatException);
    EXPECT_THROW(FormatInvariant(3, "Z"), FormatException);
    // A precision of 100 is refused, and the exception also passes through a composite format.
    EXPECT_THROW(FormatInvariant(1.5, "F100"), FormatException);
    EXPECT_THROW(FormatV("{0:F100}", 1.5), FormatException);
}

TEST(NumberFormat, CommaCultureSeparators) {
    // In a pattern, the comma and the point mark grouping and the decimal position; what gets
    // written comes from the culture. So "#,##0.00" yields 1.234.567,80 here.
    ExpectAll({{1.25, "F1", "1,3"},
               {1.5, "", "1,5"},
               {1234.5, "N1", "1.234,5"},
               {0.5, "0.00000", "0,50000"},
               {1234567.8, "#,##0.00", "1.234.567,80"},
               {33.33333, "F1", "33,3"}},
              CommaCulture());
}

TEST(NumberFormat, ASpaceGroupSeparatorInStandardAndCustomGrouping) {
    // Rounding comes before grouping: 999.5 becomes 1000 and only then gains a separator. Digits
    // beyond the pattern's placeholders are still written and grouped, short numbers get no stray
    // separator, and a pattern without a comma does not group at all.
    const Culture spaced("", Culture::NumberFormat{.groupSeparator = " "}, Culture::DateTimeFormat{});
    ExpectAll({{1234567.0, "N0", "1 234 567"},
               {-1500.0, "N0", "-1 500"},
               {0.4, "N0", "0"},
               {-0.4, "N0", "0"},
               {999.5, "N0", "1 000"},
               {1234567.8, "###,###,##0", "1 234 568"},
               {1234567891.0, "###,###,##0", "1 234 567 891"},
               {12, "###,###,##0", "12"},
               {0, "###,###,##0", "0"},
               {1234.5, "0.00", "1234.50"}},
              spaced);
}

TEST(CultureTest, CurrentCultureIsSettableAndDefaultsToInvariant) {
    // Addresses are compared, so the current culture must be the invariant object itself. This
    // also requires that tests run earlier in the process have put it back.
    EXPECT_EQ(&Culture::Current(), &Culture::Invariant());
    EXPECT_EQ(Culture::Invariant().GeneralDateTimePattern(), "MM/dd/yyyy HH:mm:ss");
    {
        // The scope's end restores the previous culture, which the checks after the block rely on.
        CurrentCultureScope scope(CommaCulture());
        EXPECT_EQ(Culture::Current().Name(), "de-DE");
        EXPECT_EQ(Culture::Current().DecimalSeparator(), ",");
        EXPECT_EQ(FormatV("{0:F2} {1}", 2.5, 0.25), "2,50 0,25");
        EXPECT_EQ(FormatArg(1.5).ToString(), "1,5");
    }
    EXPECT_EQ(&Culture::Current(), &Culture::Invariant());
    EXPECT_EQ(FormatV("{0:F2}", 2.5), "2.50");
}

TEST(CultureTest, CaseFoldingCoversAsciiAndLatin1) {
    const Culture& c = Culture::Invariant();
    // D7, the multiplication sign, lies among the Latin-1 capitals but is no letter, so it stays.
    EXPECT_EQ(c.ToLower("ABC \xC3\x80\xC3\x89\xC3\x9E \xC3\x97"), "abc \xC3\xA0\xC3\xA9\xC3\xBE \xC3\x97");
    // The division sign is no letter, the capital of y with diaeresis lies outside Latin-1, and
    // sharp s has no single capital there, so all three stay.
    EXPECT_EQ(c.ToUpper("abc \xC3\xA0\xC3\xA9 \xC3\xB7 \xC3\xBF \xC3\x9F"), "ABC \xC3\x80\xC3\x89 \xC3\xB7 \xC3\xBF \xC3\x9F");
    // The literals are split because a hex escape runs on over following hex digits and would
    // swallow the "c".
    EXPECT_TRUE(c.EqualsIgnoreCase("\xC3\x89" "cole", "\xC3\xA9" "COLE"));
    EXPECT_FALSE(c.EqualsIgnoreCase("abc", "abd"));
    EXPECT_FALSE(c.EqualsIgnoreCase("abc", "ab"));
    // Malformed bytes pass through and only match themselves.
    EXPECT_EQ(c.ToLower("A\xFF"), "a\xFF");
    EXPECT_TRUE(c.EqualsIgnoreCase("A\xFF", "a\xFF"));
    EXPECT_FALSE(c.EqualsIgnoreCase("\xFF", "\xFE"));
}
