/*
 * Checks how one number, text or boolean token becomes a typed runtime value. Source text goes
 * through the real tokenizer first, so each expectation covers the tokenizer and the literal
 * reader together. One case builds its token by hand, because it needs a kind of token that
 * carries no literal value. The cases share no state except the current culture, which one of them
 * replaces for its own duration.
 */
#include "framework/script/runtime/LiteralValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "framework/script/compiler/MiniQuorTokenizer.h"
#include "platform/base/Culture.h"
#include "platform/base/Exception.h"

namespace LiteralValueTest {

using Framework::Any;
using Framework::TypeOf;
using QuorScript::LiteralValue;
using QuorScript::MiniQuorTokenizer;
using QuorScript::Token;

Any ValueOf(const std::string& source) {
    // The count check only records a failure and goes on. A text that splits into several tokens
    // is still read by its first one, and a text with no token throws std::out_of_range from at().
    const auto tokens = MiniQuorTokenizer().TokenizeExpression(source);
    EXPECT_EQ(tokens.size(), 1u) << source;
    return LiteralValue(tokens.at(0));
}

TEST(LiteralValue, NumberTextsReadByTheirSuffixRow) {
    struct Case {
        std::string source;
        Any expected;
    };
    // The suffix picks the type and the prefix picks the base: 10 is an int, 10l a long, 0x10ul an
    // unsigned long of 16. In hexadecimal digits f is a digit and no suffix, so 0x1f is the int 31
    // while 3f is the float 3. 0xffffffff fills all 32 bits and is read as the int -1, not as an
    // overflow.
    const std::vector<Case> cases = {
        {"1.5f", Any(1.5f)},
        {"1.5", Any(1.5)},
        {"10", Any(std::int32_t{10})},
        {"10l", Any(std::int64_t{10})},
        {"10ul", Any(std::uint64_t{10})},
        {"0x10", Any(std::int32_t{16})},
        {"0x10l", Any(std::int64_t{16})},
        {"0x10ul", Any(std::uint64_t{16})},
        {"3f", Any(3.0f)},
        {"0XFF", Any(std::int32_t{255})},
        {"0x1f", Any(std::int32_t{31})},
        {"1.", Any(1.0)},
        {"0xffffffff", Any(std::int32_t{-1})},
    };
    for (const Case& c : cases) {
        const Any v = ValueOf(c.source);
        // The type is compared on its own so that a right number in the wrong width is reported as
        // such.
        EXPECT_EQ(v.Type(), c.expected.Type()) << c.source;
        EXPECT_TRUE(v.Equals(c.expected)) << c.source << " gave " << v.ToString();
    }
}

TEST(LiteralValue, DecimalPointIsAPointWhateverTheCulture) {
    // Comma and point swap roles here, so a reader that followed the current culture would take
    // the point in 2.25 for a group separator.
    Base::Culture::NumberFormat numbers = Base::Culture::Invariant().Numbers();
    numbers.decimalSeparator = ",";
    numbers.groupSeparator = ".";
    const Base::Culture comma("xx-comma", numbers, Base::Culture::Invariant().Dates());
    const Base::CurrentCultureScope scope(comma);
    EXPECT_TRUE(ValueOf("2.25").Equals(Any(2.25)));
}

TEST(LiteralValue, BadNumberTextsFailWithTheNumberErrorsNotACompileError) {
    // Each of these is still a single token, so the failure comes from reading the number and not
    // from splitting the text. 0x and 0xl have a prefix but no digits, and a lone u is no suffix
    // although ul is one.
    for (const std::string bad : {"1abc", "1e5", "5u", "1.2.3", "0x", "0xl"}) {
        EXPECT_THROW(ValueOf(bad), Base::FormatException) << bad;
    }
    // 4294967296 is 2 to the power 32, one more than 32 bits can hold; the next line is the same
    // number in hexadecimal. Without an l suffix the value is not widened to a long.
    EXPECT_THROW(ValueOf("4294967296"), Base::OverflowException);
    EXPECT_THROW(ValueOf("0x100000000"), Base::OverflowException);
}

TEST(LiteralValue, StringsBooleansAndTheNullText) {
    // The quoted lower-case text null gives an empty value instead of a string. The match is
    // case-sensitive, so 'Null' stays ordinary text.
    EXPECT_FALSE(ValueOf("'null'").HasValue());
    EXPECT_TRUE(ValueOf("'Null'").Equals(Any(std::string("Null"))));
    EXPECT_TRUE(ValueOf("true").Equals(Any(true)));
    EXPECT_TRUE(ValueOf("false").Equals(Any(false)));
    // A plain word is no literal, so the constructor refuses its token.
    EXPECT_THROW(LiteralValue(Token("x", QuorScript::TokenType::Litteral, 1)), Base::ArgumentException);
}

}  // namespace LiteralValueTest
