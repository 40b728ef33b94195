/*
 * Writes a fixed-point value as exact decimal text with integer arithmetic only, so nothing is
 * rounded.
 */
#include "platform/sim/FP.h"

namespace Lockstep {

std::string FP::ToString() const {
    const bool negative = RawValue < 0;
    // Negating as unsigned also handles INT64_MIN, whose magnitude 2^63 does not fit int64_t.
    const uint64_t magnitude = negative ? static_cast<uint64_t>(0) - static_cast<uint64_t>(RawValue)
                                        : static_cast<uint64_t>(RawValue);
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude >> 16);
    // fraction / 2^16 = fraction * 5^16 / 10^16: sixteen exact decimal digits.
    uint64_t fraction = (magnitude & 0xFFFF) * 152587890625ULL;
    if (fraction != 0) {
        // Filling from the right keeps leading zeros: raw 4096 gives 625000000000000, padded to
        // 0625000000000000 and trimmed to 0.0625.
        std::string digits(16, '0');
        for (int i = 15; i >= 0; --i) {
            digits[static_cast<size_t>(i)] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
        }
        text += '.';
        text += digits;
    }
    return text;
}

}  // namespace Lockstep
