#include "platform/base/Decimal.h"

#include "platform/base/Exception.h"
#include "platform/base/internal/NumberScan.h"

namespace Base {
namespace {

using U128 = unsigned __int128;

constexpr U128 kMantissaLimit = U128{1} << 96;  // mantissas are below this

U128 Pow10(int n) {
    U128 v = 1;
    while (n-- > 0) v *= 10;
    return v;
}

std::string ToDecimalText(U128 v) {
    if (v == 0) return "0";
    std::string out;
    while (v != 0) {
        out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    }
    return out;
}

// The shape of a decimal's text: a point and group separators, a leading or trailing sign.
constexpr NumberScan::Options kDecimalText{.decimalPoint = true, .thousands = true, .trailingSign = true};

}  // namespace

Decimal::Decimal(std::int64_t value)
    : _mantissa(value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value)),
      _negative(value < 0) {}

std::optional<Decimal> Decimal::TryParse(std::string_view text, const Culture& culture) {
    const std::optional<NumberScan::Scanned> s = NumberScan::Scan(text, culture.Numbers(), kDecimalText);
    if (!s) return std::nullopt;

    Decimal d;
    d._negative = s->negative;
    std::size_t i = 0;
    const std::size_t count = s->digits.size();
    const auto integerDigits = static_cast<std::size_t>(s->integerDigits);
    // The whole part must fit entirely.
    for (; i < integerDigits; ++i) {
        d._mantissa = d._mantissa * 10 + static_cast<unsigned>(s->digits[i] - '0');
        if (d._mantissa >= kMantissaLimit) return std::nullopt;
    }
    // Decimals while they fit in 28 places and 96 bits; the rest rounds half to even.
    for (; i < count && d._scale < kMaxScale; ++i) {
        const U128 next = d._mantissa * 10 + static_cast<unsigned>(s->digits[i] - '0');
        if (next >= kMantissaLimit) break;
        d._mantissa = next;
        ++d._scale;
    }
    if (i < count) {
        const char first = s->digits[i];
        bool restNonZero = false;
        for (std::size_t k = i + 1; k < count; ++k) restNonZero |= s->digits[k] != '0';
        const bool up = first > '5' || (first == '5' && (restNonZero || (d._mantissa & 1) != 0));
        if (up) {
            ++d._mantissa;
            if (d._mantissa >= kMantissaLimit) {
                // Only possible with decimals: drop one place (the dropped digit is 0 now).
                d._mantissa /= 10;
                --d._scale;
            }
        }
    }
    if (d._mantissa == 0) d._negative = false;
    return d;
}

Decimal Decimal::Parse(std::string_view text, const Culture& culture) {
    if (auto d = TryParse(text, culture)) return *d;
    // Tell a whole part that is too large from text that is no number.
    if (NumberScan::Scan(text, culture.Numbers(), kDecimalText)) {
        throw OverflowException("Value was either too large or too small for a Decimal.");
    }
    throw FormatException();
}

std::string Decimal::ToString() const { return ToString(Culture::Current()); }

std::string Decimal::ToString(const Culture& culture) const {
    std::string digits = ToDecimalText(_mantissa);
    if (static_cast<int>(digits.size()) <= _scale) digits.insert(0, static_cast<std::size_t>(_scale) + 1 - digits.size(), '0');
    std::string out;
    if (_negative && _mantissa != 0) out += culture.NegativeSign();
    const std::size_t wholeDigits = digits.size() - static_cast<std::size_t>(_scale);
    out.append(digits, 0, wholeDigits);
    if (_scale > 0) {
        out += culture.DecimalSeparator();
        out.append(digits, wholeDigits, std::string::npos);
    }
    return out;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    const bool aNeg = a._negative && a._mantissa != 0;
    const bool bNeg = b._negative && b._mantissa != 0;
    if (aNeg != bNeg) return aNeg ? std::strong_ordering::less : std::strong_ordering::greater;
    // Compare magnitudes: whole parts, then the decimals brought to a common scale
    // (below 10^28 each, so nothing overflows).
    const U128 aPow = Pow10(a._scale);
    const U128 bPow = Pow10(b._scale);
    std::strong_ordering magnitude = (a._mantissa / aPow) <=> (b._mantissa / bPow);
    if (magnitude == 0) {
        const int common = a._scale > b._scale ? a._scale : b._scale;
        const U128 aFrac = (a._mantissa % aPow) * Pow10(common - a._scale);
        const U128 bFrac = (b._mantissa % bPow) * Pow10(common - b._scale);
        magnitude = aFrac <=> bFrac;
    }
    if (aNeg) return 0 <=> magnitude;
    return magnitude;
}

}  // namespace Base
