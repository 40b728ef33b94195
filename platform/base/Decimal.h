#pragma once
// A 128-bit decimal number of the platform's kind: a 96-bit unsigned whole number, a sign,
// and a scale of 0 to 28 decimal places (value = mantissa / 10^scale). This stand-in only
// reads, writes and compares; it does no arithmetic.
//
// Reading: white space around, a leading or trailing sign, group separators after the first
// digit, the decimal separator; no exponent. Digits past what fits (29 significant digits,
// 28 places) are rounded half to even; a whole part too large raises OverflowException.
// The text form keeps the scale ("1.50" stays "1.50"); zero has no sign.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Culture.h"

namespace Base {

class Decimal {
public:
    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;
    explicit Decimal(std::int64_t value);

    static std::optional<Decimal> TryParse(std::string_view text, const Culture& culture = Culture::Current());
    static Decimal Parse(std::string_view text, const Culture& culture = Culture::Current());

    std::string ToString() const;
    std::string ToString(const Culture& culture) const;

    bool IsNegative() const { return _negative; }
    int Scale() const { return _scale; }

    // Numeric comparison: 1.5 equals 1.50, and 0 equals -0.
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

private:
    unsigned __int128 _mantissa = 0;  // below 2^96
    int _scale = 0;
    bool _negative = false;
};

}  // namespace Base
