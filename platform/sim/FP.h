#pragma once
// FP: the simulation's number. A signed 64-bit raw value with 16 fractional bits
// (1.0 = raw 65536). Every operation is integer arithmetic, so every peer, compiler and
// optimisation level computes the same bits.
//
// Arithmetic:
//   a * b      (a.raw * b.raw) >> 16, an arithmetic shift: negative products floor
//              (raw -1 * 0.5 = raw -1). The product is formed in 128 bits.
//   a / b      (a.raw << 16) / b.raw, truncating towards zero (128 bits when the shift
//              would overflow). Division by zero fails the assertion.
//   a * n, a / n   (n an integer) act on the raw value; the quotient truncates towards zero.
//   + and -    wrap on overflow (two's complement), like every result that leaves 64 bits.
//
// Decimal constants: 0.1_FP, FP::FromDecimal("0.1") (both compile time) and
// FP::ParseDecimal (run time, used by the asset loader) share one rule: the exact decimal
// value of the text is rounded to the nearest raw value, ties away from zero. So 0.1 is raw
// 6554 (6553.6 rounded), 0.2 raw 13107 and 1.5 raw 98304. The text may have a sign, a
// fraction and a decimal exponent ("2.5e-1"); it is never converted through a double.
// Divisions are not literals: FP::One / 60 is raw 1092 and FromInt(60) / FromInt(650) is
// raw 6049.
//
// Conversions to integers: FloorToInt (towards minus infinity), RoundToInt (nearest,
// halves away from zero: 2.5 -> 3, -2.5 -> -3), TruncateToInt (towards zero).

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/sim/Assert.h"

namespace Lockstep {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

namespace detail {

constexpr int64_t WrapAdd(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
constexpr int64_t WrapSub(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
constexpr int64_t WrapMul(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

template <class I>
concept PlainInteger = std::integral<I> && !std::same_as<I, bool>;

}  // namespace detail

struct FP {
    int64_t RawValue = 0;

    static constexpr int FractionalBits = 16;
    static constexpr int64_t RawOne = 65536;

    static constexpr FP FromRaw(int64_t raw) {
        FP value;
        value.RawValue = raw;
        return value;
    }
    static constexpr FP FromInt(int64_t value) {
        return FromRaw(static_cast<int64_t>(static_cast<uint64_t>(value) << FractionalBits));
    }

    // The decimal rule of the header comment. Empty when the text is not a decimal number
    // or its value does not fit the raw range.
    static constexpr std::optional<FP> ParseDecimal(std::string_view text);
    // The same at compile time; a bad text does not compile.
    static consteval FP FromDecimal(std::string_view text) {
        std::optional<FP> value = ParseDecimal(text);
        if (!value) {
            throw "FP::FromDecimal: not a decimal number in the fixed-point range";
        }
        return *value;
    }

    // Constants (defined below the class).
    static const FP Zero;
    static const FP One;
    static const FP Half;
    static const FP Two;
    static const FP Epsilon;   // raw 1
    static const FP MaxValue;  // raw INT64_MAX
    static const FP MinValue;  // raw INT64_MIN
    // The largest value whose square still fits the 64-bit product (raw 2^31 - 1, about
    // 32767.99998): the "no distance yet" starting value of searches.
    static const FP UseableMax;
    static const FP UseableMin;
    static const FP Pi;        // raw 205887
    static const FP PiTimes2;  // raw 411774
    static const FP PiOver2;   // raw 102943
    static const FP Deg2Rad;   // 2 pi / 360 truncated: raw 1143
    static const FP Rad2Deg;   // 360 / 2 pi truncated: raw 3754943

    constexpr int32_t FloorToInt() const { return static_cast<int32_t>(RawValue >> FractionalBits); }
    constexpr int32_t TruncateToInt() const { return static_cast<int32_t>(RawValue / RawOne); }
    constexpr int32_t RoundToInt() const {
        if (RawValue >= 0) {
            return static_cast<int32_t>(static_cast<int64_t>((static_cast<uint64_t>(RawValue) + 32768) >> 16));
        }
        return -static_cast<int32_t>((static_cast<uint64_t>(-(RawValue + 1)) + 1 + 32768) >> 16);
    }

    // The whole part of the single-precision float nearest to raw / 65536 (raw rounded to a
    // 24-bit significand, halves to even, then floored), computed with integers so that it
    // is the same everywhere. For rules written against a float computation.
    static constexpr int32_t FloorToIntSinglePrecision(int64_t raw);

    // The hash: int32 of (low 32 bits XOR high 32 bits).
    constexpr int32_t GetHashCode() const {
        return static_cast<int32_t>(static_cast<uint32_t>(RawValue) ^
                                    static_cast<uint32_t>(static_cast<uint64_t>(RawValue) >> 32));
    }

    // Exact decimal text of the value ("-1.5", "0.0000152587890625"), for dumps and test
    // messages.
    std::string ToString() const;
    // For display and tests only: never use the result in the simulation.
    double ToDoubleForDisplay() const { return static_cast<double>(RawValue) / 65536.0; }

    constexpr FP operator-() const { return FromRaw(detail::WrapSub(0, RawValue)); }
    constexpr FP operator+() const { return *this; }

    friend constexpr FP operator+(FP a, FP b) { return FromRaw(detail::WrapAdd(a.RawValue, b.RawValue)); }
    friend constexpr FP operator-(FP a, FP b) { return FromRaw(detail::WrapSub(a.RawValue, b.RawValue)); }
    friend constexpr FP operator*(FP a, FP b) {
        return FromRaw(static_cast<int64_t>((static_cast<Int128>(a.RawValue) * b.RawValue) >> FractionalBits));
    }
    friend constexpr FP operator/(FP a, FP b) {
        Assert(b.RawValue != 0, "FP division by zero");
        constexpr int64_t limit = int64_t{1} << (63 - FractionalBits);
        if (a.RawValue > -limit && a.RawValue < limit) {
            return FromRaw((a.RawValue * RawOne) / b.RawValue);
        }
        return FromRaw(static_cast<int64_t>((static_cast<Int128>(a.RawValue) * RawOne) / b.RawValue));
    }

    template <detail::PlainInteger I>
    friend constexpr FP operator*(FP a, I n) {
        return FromRaw(detail::WrapMul(a.RawValue, static_cast<int64_t>(n)));
    }
    template <detail::PlainInteger I>
    friend constexpr FP operator*(I n, FP a) {
        return FromRaw(detail::WrapMul(a.RawValue, static_cast<int64_t>(n)));
    }
    template <detail::PlainInteger I>
    friend constexpr FP operator/(FP a, I n) {
        Assert(n != 0, "FP division by zero");
        if (static_cast<int64_t>(n) == -1) {
            return -a;
        }
        return FromRaw(a.RawValue / static_cast<int64_t>(n));
    }

    constexpr FP& operator+=(FP b) { return *this = *this + b; }
    constexpr FP& operator-=(FP b) { return *this = *this - b; }
    constexpr FP& operator*=(FP b) { return *this = *this * b; }
    constexpr FP& operator/=(FP b) { return *this = *this / b; }
    template <detail::PlainInteger I>
    constexpr FP& operator*=(I n) { return *this = *this * n; }
    template <detail::PlainInteger I>
    constexpr FP& operator/=(I n) { return *this = *this / n; }

    friend constexpr bool operator==(FP a, FP b) = default;
    friend constexpr auto operator<=>(FP a, FP b) = default;
};

static_assert(std::has_unique_object_representations_v<FP>);
static_assert(sizeof(FP) == 8);

inline constexpr FP FP::Zero = FP::FromRaw(0);
inline constexpr FP FP::One = FP::FromRaw(65536);
inline constexpr FP FP::Half = FP::FromRaw(32768);
inline constexpr FP FP::Two = FP::FromRaw(131072);
inline constexpr FP FP::Epsilon = FP::FromRaw(1);
inline constexpr FP FP::MaxValue = FP::FromRaw(INT64_MAX);
inline constexpr FP FP::MinValue = FP::FromRaw(INT64_MIN);
inline constexpr FP FP::UseableMax = FP::FromRaw(2147483647);
inline constexpr FP FP::UseableMin = FP::FromRaw(-2147483647);
inline constexpr FP FP::Pi = FP::FromRaw(205887);
inline constexpr FP FP::PiTimes2 = FP::FromRaw(411774);
inline constexpr FP FP::PiOver2 = FP::FromRaw(102943);
inline constexpr FP FP::Deg2Rad = FP::FromRaw(411774 / 360);
inline constexpr FP FP::Rad2Deg = FP::FromRaw(static_cast<int64_t>((int64_t{360} << 32) / 411774));

constexpr std::optional<FP> FP::ParseDecimal(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t intBegin = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
    }
    const size_t intCount = i - intBegin;
    size_t fracBegin = i;
    size_t fracCount = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fracBegin = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
        }
        fracCount = i - fracBegin;
    }
    if (intCount + fracCount == 0) {
        return std::nullopt;
    }
    int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            expNegative = text[i] == '-';
            ++i;
        }
        const size_t expBegin = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            if (exponent < 100000) {
                exponent = exponent * 10 + (text[i] - '0');
            }
            ++i;
        }
        if (i == expBegin) {
            return std::nullopt;
        }
        if (expNegative) {
            exponent = -exponent;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }

    // The digits without the point, d[0..n), with the point after position `point`.
    const int64_t digitCount = static_cast<int64_t>(intCount + fracCount);
    auto digit = [&](int64_t k) -> int {
        if (k < 0 || k >= digitCount) {
            return 0;
        }
        const size_t pos = static_cast<size_t>(k) < intCount ? intBegin + static_cast<size_t>(k)
                                                             : fracBegin + (static_cast<size_t>(k) - intCount);
        return text[pos] - '0';
    };
    bool allZero = true;
    for (int64_t k = 0; k < digitCount; ++k) {
        if (digit(k) != 0) {
            allZero = false;
            break;
        }
    }
    if (allZero) {
        return FP::Zero;
    }
    const int64_t point = static_cast<int64_t>(intCount) + exponent;

    // Whole part: digits before the point (zeros past the last digit).
    constexpr uint64_t wholeLimit = uint64_t{1} << 47;
    uint64_t whole = 0;
    for (int64_t k = 0; k < point; ++k) {
        whole = whole * 10 + static_cast<uint64_t>(digit(k));
        if (whole >= wholeLimit) {
            return std::nullopt;
        }
    }
    // Fraction: 38 digits after the point as an integer D (digits past them cannot change
    // the rounding, see below), then round(D * 2^16 / 10^38) = round(D / M) with
    // M = 10^38 / 2^16 = 2^22 * 5^38. Because M is even, an exact half is 2r == M and any
    // dropped digit keeps 2r + 2e < M when 2r < M.
    UInt128 fraction = 0;
    for (int64_t k = point; k < point + 38; ++k) {
        fraction = fraction * 10 + static_cast<UInt128>(digit(k));
    }
    UInt128 five38 = 1;
    for (int n = 0; n < 38; ++n) {
        five38 *= 5;
    }
    const UInt128 m = five38 << 22;
    uint64_t rawFraction = static_cast<uint64_t>(fraction / m);
    const UInt128 rest = fraction % m;
    if (2 * rest >= m) {
        ++rawFraction;
    }
    const uint64_t magnitude = (whole << 16) + rawFraction;
    if (magnitude > static_cast<uint64_t>(INT64_MAX)) {
        return std::nullopt;
    }
    const int64_t raw = static_cast<int64_t>(magnitude);
    return FP::FromRaw(negative ? -raw : raw);
}

constexpr int32_t FP::FloorToIntSinglePrecision(int64_t raw) {
    // |raw| below 2^24 is exact in a float; above, round the magnitude to 24 significant
    // bits with halves to even, as the float conversion does.
    const bool negative = raw < 0;
    uint64_t magnitude = negative ? static_cast<uint64_t>(0) - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
    int width = 0;
    for (uint64_t v = magnitude; v != 0; v >>= 1) {
        ++width;
    }
    if (width > 24) {
        const int drop = width - 24;
        const uint64_t half = uint64_t{1} << (drop - 1);
        const uint64_t low = magnitude & ((uint64_t{1} << drop) - 1);
        uint64_t kept = magnitude >> drop;
        if (low > half || (low == half && (kept & 1) != 0)) {
            ++kept;
        }
        magnitude = kept << drop;
    }
    // Multiplying by 1/65536 is exact; floor of the signed quotient.
    if (!negative) {
        return static_cast<int32_t>(magnitude >> 16);
    }
    return static_cast<int32_t>(-static_cast<int64_t>((magnitude + 65535) >> 16));
}

inline namespace Literals {

// 0.1_FP, 1.5_FP, 300_FP: the decimal rule of the header comment, at compile time. A
// negative constant is written -0.5_FP (the rule is symmetric, so this equals the
// rounded -0.5).
template <char... Chars>
consteval FP operator""_FP() {
    constexpr char text[] = {Chars..., '\0'};
    char digits[sizeof...(Chars) + 1] = {};
    size_t count = 0;
    for (size_t i = 0; i < sizeof...(Chars); ++i) {
        if (text[i] != '\'') {
            digits[count++] = text[i];
        }
    }
    std::optional<FP> value = FP::ParseDecimal(std::string_view(digits, count));
    if (!value) {
        throw "not a decimal number in the fixed-point range";
    }
    return *value;
}

}  // namespace Literals

}  // namespace Lockstep
