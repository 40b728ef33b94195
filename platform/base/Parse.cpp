#include "platform/base/Parse.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/base/Utf16.h"
#include "platform/base/internal/NumberScan.h"

namespace Base {
namespace {

constexpr std::int64_t kExponentClamp = 100000000;

bool EqualsAsciiIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

// Digits of a scanned integer as a magnitude; `overflow` is set past 2^64 - 1.
std::uint64_t Magnitude(const NumberScan::Scanned& s, bool& overflow) {
    std::uint64_t v = 0;
    overflow = false;
    for (char c : s.digits) {
        const auto d = static_cast<std::uint64_t>(c - '0');
        if (v > (std::numeric_limits<std::uint64_t>::max() - d) / 10) {
            overflow = true;
            return 0;
        }
        v = v * 10 + d;
    }
    return v;
}

template <class T>
std::optional<T> ParseFloating(std::string_view text, const Culture& culture) {
    const Culture::NumberFormat& nf = culture.Numbers();
    const std::string_view trimmed = NumberScan::Trim(text);
    if (EqualsAsciiIgnoreCase(trimmed, nf.nanSymbol)) return std::numeric_limits<T>::quiet_NaN();
    if (EqualsAsciiIgnoreCase(trimmed, nf.positiveInfinitySymbol) ||
        (trimmed.starts_with(nf.positiveSign) &&
         EqualsAsciiIgnoreCase(trimmed.substr(nf.positiveSign.size()), nf.positiveInfinitySymbol))) {
        return std::numeric_limits<T>::infinity();
    }
    if (EqualsAsciiIgnoreCase(trimmed, nf.negativeInfinitySymbol) ||
        (trimmed.starts_with(nf.negativeSign) &&
         EqualsAsciiIgnoreCase(trimmed.substr(nf.negativeSign.size()), nf.positiveInfinitySymbol))) {
        return -std::numeric_limits<T>::infinity();
    }

    NumberScan::Options options;
    options.decimalPoint = true;
    options.thousands = true;
    options.exponent = true;
    const std::optional<NumberScan::Scanned> s = NumberScan::Scan(text, nf, options);
    if (!s) return std::nullopt;

    const std::size_t lead = s->digits.find_first_not_of('0');
    if (lead == std::string::npos) return s->negative ? -T(0) : T(0);
    const std::string_view significant = std::string_view(s->digits).substr(lead);
    const auto fractionDigits = static_cast<std::int64_t>(s->digits.size()) - s->integerDigits;
    std::int64_t exponent = s->exponent - fractionDigits;
    if (exponent > kExponentClamp) exponent = kExponentClamp;
    if (exponent < -kExponentClamp) exponent = -kExponentClamp;

    std::string normal(significant);
    normal += 'e';
    normal += std::to_string(exponent);
    T value{};
    const auto r = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // 0.digits x 10^(count + exponent): at least 1 means too large, else too small.
        const bool large = static_cast<std::int64_t>(significant.size()) + exponent > 0;
        value = large ? std::numeric_limits<T>::infinity() : T(0);
    } else if (r.ec != std::errc() || r.ptr != normal.data() + normal.size()) {
        return std::nullopt;
    }
    return s->negative ? -value : value;
}

}  // namespace

namespace ParseDetail {

Outcome ParseSigned(std::string_view text, const Culture& culture, std::int64_t min, std::int64_t max,
                    std::int64_t& value) {
    const std::optional<NumberScan::Scanned> s = NumberScan::Scan(text, culture.Numbers(), {});
    if (!s) return Outcome::BadFormat;
    bool overflow = false;
    const std::uint64_t m = Magnitude(*s, overflow);
    if (overflow) return Outcome::Overflow;
    if (s->negative) {
        const std::uint64_t limit = static_cast<std::uint64_t>(-(min + 1)) + 1;
        if (m > limit) return Outcome::Overflow;
        value = m == limit ? min : -static_cast<std::int64_t>(m);
    } else {
        if (m > static_cast<std::uint64_t>(max)) return Outcome::Overflow;
        value = static_cast<std::int64_t>(m);
    }
    return Outcome::Ok;
}

Outcome ParseUnsigned(std::string_view text, const Culture& culture, std::uint64_t max, std::uint64_t& value) {
    const std::optional<NumberScan::Scanned> s = NumberScan::Scan(text, culture.Numbers(), {});
    if (!s) return Outcome::BadFormat;
    bool overflow = false;
    const std::uint64_t m = Magnitude(*s, overflow);
    // "-0" is zero; any other negative value is out of range.
    if (overflow || m > max || (s->negative && m != 0)) return Outcome::Overflow;
    value = m;
    return Outcome::Ok;
}

void Raise(Outcome outcome) {
    if (outcome == Outcome::Overflow) {
        throw OverflowException("Value was either too large or too small for the target type.");
    }
    throw FormatException();
}

}  // namespace ParseDetail

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string_view t = NumberScan::Trim(text);
    if (EqualsAsciiIgnoreCase(t, "True")) return true;
    if (EqualsAsciiIgnoreCase(t, "False")) return false;
    return std::nullopt;
}

bool ParseBool(std::string_view text) {
    if (const auto v = TryParseBool(text)) return *v;
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

std::optional<char16_t> TryParseChar(std::string_view text) {
    const std::u16string units = Utf16::FromUtf8(text);
    if (units.size() != 1 || Utf16::ToUtf8(units) != text) return std::nullopt;
    return units[0];
}

char16_t ParseChar(std::string_view text) {
    if (const auto v = TryParseChar(text)) return *v;
    throw FormatException("String must be exactly one character long.");
}

std::optional<double> TryParseDouble(std::string_view text, const Culture& culture) {
    return ParseFloating<double>(text, culture);
}

double ParseDouble(std::string_view text, const Culture& culture) {
    if (const auto v = TryParseDouble(text, culture)) return *v;
    throw FormatException();
}

std::optional<float> TryParseFloat(std::string_view text, const Culture& culture) {
    return ParseFloating<float>(text, culture);
}

float ParseFloat(std::string_view text, const Culture& culture) {
    if (const auto v = TryParseFloat(text, culture)) return *v;
    throw FormatException();
}

}  // namespace Base
