/*
 * Reads hex digits from the most significant down, leaving the output at 0 unless the whole text
 * is accepted.
 */
#include "platform/base/Hex.h"

namespace Base {

ParseDetail::Outcome ParseHexDigits(std::string_view digits, int bits, std::uint64_t& value) {
    value = 0;
    if (digits.empty()) return ParseDetail::Outcome::BadFormat;
    std::uint64_t result = 0;
    for (const char c : digits) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return ParseDetail::Outcome::BadFormat;
        // The top four bits must be free before the shift: with 8 bits, "1FF" overflows at its
        // last digit, while "00FF" fits.
        if (result >> (bits - 4) != 0) return ParseDetail::Outcome::Overflow;
        result = (result << 4) | static_cast<std::uint64_t>(d);
    }
    value = result;
    return ParseDetail::Outcome::Ok;
}

}  // namespace Base
