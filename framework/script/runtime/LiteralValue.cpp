/*
 * Turns a literal token into its constant. LiteralValue picks by token type and hands numbers to
 * NumberValue, which tests prefix, decimal point and suffix in a fixed order and then parses the
 * remaining digits.
 */
#include "framework/script/runtime/LiteralValue.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/base/Culture.h"
#include "platform/base/Exception.h"
#include "platform/base/Hex.h"
#include "platform/base/Parse.h"

namespace QuorScript {

namespace {

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// Hexadecimal digits of at most `width` bits, read as the bit pattern of the result.
std::uint64_t ParseHex(std::string_view digits, int width) {
    // Overflow leaves the switch and reaches the throw below it.
    std::uint64_t value = 0;
    switch (Base::ParseHexDigits(digits, width, value)) {
        case Base::ParseDetail::Outcome::Ok: return value;
        case Base::ParseDetail::Outcome::BadFormat: throw Base::FormatException();
        case Base::ParseDetail::Outcome::Overflow: break;
    }
    throw Base::OverflowException();
}

Framework::Any NumberValue(std::string_view text) {
    const Base::Culture& inv = Base::Culture::Invariant();
    // Must come before the suffix rules for decimals: in "0x1f" the f is a digit, giving 31, not a
    // float mark.
    if (text.starts_with("0x")) {
        std::string_view digits = text.substr(2);
        // "ul" is tested before "l", because "0x5ul" ends in both and would otherwise leave "5u"
        // to parse.
        if (EndsWith(digits, "ul")) return Framework::Any(ParseHex(digits.substr(0, digits.size() - 2), 64));
        if (EndsWith(digits, "l"))
            return Framework::Any(static_cast<std::int64_t>(ParseHex(digits.substr(0, digits.size() - 1), 64)));
        // The 32 bits are kept as a pattern, so 0xffffffff is -1 and not an overflow.
        return Framework::Any(static_cast<std::int32_t>(static_cast<std::uint32_t>(ParseHex(digits, 32))));
    }
    // With a point the only suffix taken off is "f": "1.5f" is a float and "1.5" a double.
    if (text.find('.') != std::string_view::npos) {
        if (EndsWith(text, "f")) return Framework::Any(Base::ParseFloat(text.substr(0, text.size() - 1), inv));
        return Framework::Any(Base::ParseDouble(text, inv));
    }
    if (EndsWith(text, "ul")) return Framework::Any(Base::ParseInteger<std::uint64_t>(text.substr(0, text.size() - 2), inv));
    if (EndsWith(text, "l")) return Framework::Any(Base::ParseInteger<std::int64_t>(text.substr(0, text.size() - 1), inv));
    if (EndsWith(text, "f")) return Framework::Any(Base::ParseFloat(text.substr(0, text.size() - 1), inv));
    // A plain number must fit an int: 2147483648 overflows here and needs the "l" suffix.
    return Framework::Any(Base::ParseInteger<std::int32_t>(text, inv));
}

}  // namespace

// Only the exact text "true" gives true; any other Boolean token gives false. Token types other
// than the three handled raise an ArgumentException.
Framework::Any LiteralValue(const Token& token) {
    switch (token.type) {
        case TokenType::Boolean: return Framework::Any(token.value == "true");
        case TokenType::String:
            if (token.value == "null") return Framework::Any();
            return Framework::Any(token.value);
        case TokenType::Number: return NumberValue(token.value);
        default: break;
    }
    throw Base::ArgumentException("Token '" + token.value + "' is not a literal.", "token");
}

}  // namespace QuorScript
