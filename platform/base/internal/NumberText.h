#pragma once
// Number to text under a culture: the standard format letters and custom patterns.
// Numbers are first turned into decimal digits (exactly, or the shortest round-trip digits),
// then rounded on those digits half away from zero, then laid out.

#include <cstdint>
#include <string>
#include <string_view>

namespace Base {
class Culture;
}

namespace Base::NumberText {

// A decimal number 0.d1d2d3... x 10^scale. `digits` holds '1'..'9' first and no trailing
// zeros; empty digits mean zero.
struct Digits {
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
};

Digits FromInteger(std::int64_t value);
Digits FromUnsigned(std::uint64_t value);
// The exact decimal expansion of a finite double (every binary fraction is a finite decimal).
Digits Exact(double value);
// The fewest digits that read back to the same double / float.
Digits Shortest(double value);
Digits ShortestFloat(float value);

// Keeps the first `count` digits, rounding half away from zero; a count of 0 or less
// leaves zero unless the first dropped digit rounds up into a new leading digit.
void Round(Digits& number, int count);

// Formats a double (or a float widened to double, `isFloat` set) with a format specifier.
// Raises FormatException for an unknown or unsupported format letter.
std::string FormatFloating(double value, bool isFloat, std::string_view specifier, const Culture& culture);
// Formats an integer; `bytes` is the width of its type (for "X" of negative values).
std::string FormatSigned(std::int64_t value, int bytes, std::string_view specifier, const Culture& culture);
std::string FormatUnsigned(std::uint64_t value, int bytes, std::string_view specifier, const Culture& culture);

}  // namespace Base::NumberText
