#pragma once
// Reads the text of a number under a culture's conventions into its sign, digits and
// exponent; the typed parsers turn that into values.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Culture.h"

namespace Base::NumberScan {

struct Options {
    bool decimalPoint = false;  // "1.5"
    bool thousands = false;     // "1,234" (separators anywhere after the first digit, before the point)
    bool exponent = false;      // "1e5", "1E-5"
    bool trailingSign = false;  // "5-" (when no leading sign was given)
};

struct Scanned {
    bool negative = false;
    std::string digits;      // every digit of the mantissa, as written (leading zeros included)
    int integerDigits = 0;   // how many of them stand before the decimal point
    std::int64_t exponent = 0;  // the written exponent, saturated far beyond any use
};

// White space around the number (U+0009..U+000D and blanks) is allowed. Returns nothing
// when the text is not a number of the allowed shape (the empty text included).
std::optional<Scanned> Scan(std::string_view text, const Culture::NumberFormat& nf, Options options);

bool IsWhite(char c);
std::string_view Trim(std::string_view text);

}  // namespace Base::NumberScan
