#pragma once
// The plain text form of a value, for texts that the collections and the string builder
// write: strings as they are, objects through their ToString(), everything else through
// the one formatter's plain form. Pointer-like values are followed to what they point at.

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/internal/ReferenceLike.h"
#include "platform/base/Format.h"

namespace Framework::Internal {

template <class T>
concept HasToString = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
concept StringLike = std::convertible_to<const T&, std::string_view>;

// The text form of a present value (an absent one gives the empty text).
template <class T>
std::string TextForm(const T& value) {
    if (IsAbsent(value)) return {};
    if constexpr (StringLike<T>) {
        return std::string(std::string_view(value));
    } else if constexpr (IsNullablePointer<T>::value) {
        return TextForm(*value);
    } else if constexpr (HasToString<T>) {
        return std::string(value.ToString());
    } else {
        return Base::FormatArg(value).ToString();
    }
}

// The text form for messages: an absent value reads "null".
template <class T>
std::string MessageText(const T& value) {
    return IsAbsent(value) ? std::string("null") : TextForm(value);
}

}  // namespace Framework::Internal
