#pragma once
// Reading values from text under a culture. The Parse forms raise FormatException for text
// of the wrong shape (the empty text included) and OverflowException for an integer outside
// its type's range; the TryParse forms give nothing instead.
//
// - bool: "True" or "False" in any letter case, white space around it ignored.
// - char: exactly one UTF-16 code unit (one character of the Basic Multilingual Plane).
// - integers: white space around, an optional leading sign, decimal digits only.
// - float/double: white space around, an optional leading sign, digits with the culture's
//   group separators (after the first digit) and decimal separator, an optional exponent
//   ("1.5e-3"); the culture's NaN and infinity symbols in any letter case. Values too large
//   for the type read as infinity, too small ones as zero.

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/base/Culture.h"
#include "platform/base/Exception.h"

namespace Base {

std::optional<bool> TryParseBool(std::string_view text);
bool ParseBool(std::string_view text);

std::optional<char16_t> TryParseChar(std::string_view text);
char16_t ParseChar(std::string_view text);

std::optional<double> TryParseDouble(std::string_view text, const Culture& culture = Culture::Current());
double ParseDouble(std::string_view text, const Culture& culture = Culture::Current());
std::optional<float> TryParseFloat(std::string_view text, const Culture& culture = Culture::Current());
float ParseFloat(std::string_view text, const Culture& culture = Culture::Current());

namespace ParseDetail {
enum class Outcome : std::uint8_t { Ok, BadFormat, Overflow };
// The integer in [min, max] (signed) or [0, max] (unsigned) that the text spells.
Outcome ParseSigned(std::string_view text, const Culture& culture, std::int64_t min, std::int64_t max,
                    std::int64_t& value);
Outcome ParseUnsigned(std::string_view text, const Culture& culture, std::uint64_t max, std::uint64_t& value);
[[noreturn]] void Raise(Outcome outcome);
}  // namespace ParseDetail

template <class T>
concept ParsableInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                          !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

namespace ParseDetail {
// The integer of type T that the text spells, into `value` when the outcome is Ok.
template <ParsableInteger T>
Outcome ParseAs(std::string_view text, const Culture& culture, T& value) {
    Outcome outcome;
    if constexpr (std::is_signed_v<T>) {
        std::int64_t v = 0;
        outcome = ParseSigned(text, culture, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v);
        value = static_cast<T>(v);
    } else {
        std::uint64_t v = 0;
        outcome = ParseUnsigned(text, culture, std::numeric_limits<T>::max(), v);
        value = static_cast<T>(v);
    }
    return outcome;
}
}  // namespace ParseDetail

template <ParsableInteger T>
std::optional<T> TryParseInteger(std::string_view text, const Culture& culture = Culture::Current()) {
    T value{};
    if (ParseDetail::ParseAs(text, culture, value) != ParseDetail::Outcome::Ok) return std::nullopt;
    return value;
}

template <ParsableInteger T>
T ParseInteger(std::string_view text, const Culture& culture = Culture::Current()) {
    T value{};
    const ParseDetail::Outcome outcome = ParseDetail::ParseAs(text, culture, value);
    if (outcome != ParseDetail::Outcome::Ok) ParseDetail::Raise(outcome);
    return value;
}

}  // namespace Base
