#pragma once
// The text forms of the value records: numbers in the invariant culture joined by a
// separator, and their parsing (split at ";", blanks around each part allowed).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Culture.h"
#include "platform/base/Format.h"
#include "platform/base/Parse.h"

namespace Framework::Data::Internal {

template <class T>
std::string Invariant(T value) {
    return Base::FormatArg(value).ToString("", Base::Culture::Invariant());
}

template <class... T>
std::string Join(std::string_view separator, const T&... values) {
    std::string out;
    bool first = true;
    ((out += (first ? "" : std::string(separator)), out += Invariant(values), first = false), ...);
    return out;
}

// The parts of `text` split at ";"; fewer than `count` parts is a FormatException.
std::vector<std::string_view> SplitParts(std::string_view text, std::size_t count);

inline std::int32_t ParseInt(std::string_view part) {
    return Base::ParseInteger<std::int32_t>(part, Base::Culture::Invariant());
}
inline std::uint8_t ParseByte(std::string_view part) {
    return Base::ParseInteger<std::uint8_t>(part, Base::Culture::Invariant());
}
inline float ParseFloat(std::string_view part) { return Base::ParseFloat(part, Base::Culture::Invariant()); }

}  // namespace Framework::Data::Internal
