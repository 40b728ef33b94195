#pragma once
// Element access by position on any sequence (a negative position counts from the end),
// and a bit test on two enumeration values.

#include <cstdint>
#include <iterator>
#include <ranges>
#include <string>
#include <type_traits>

#include "core/util/Any.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"

namespace Framework {

class EnumerableHelper {
public:
    // The element at `index` (counting from 0; a negative index adds the element count),
    // walking the sequence; the default value when there is no such element.
    template <std::ranges::input_range R>
    static std::ranges::range_value_t<R> GetIndexed(const R& list, std::int32_t index) {
        using T = std::ranges::range_value_t<R>;
        return Walk<T, false>(list, index, [](const auto& item) { return T(item); });
    }
    // The same over an untyped sequence whose elements are T: each element passed is taken
    // as a T (an absent one as the default), and one of another type is an
    // InvalidCastException.
    template <class T, std::ranges::input_range R>
        requires std::same_as<std::remove_cvref_t<std::ranges::range_reference_t<const R&>>, Any>
    static T GetIndexed(const R& list, std::int32_t index) {
        return Walk<T, true>(list, index, [](const Any& item) { return item.HasValue() ? item.As<T>() : T{}; });
    }

    // Whether the two values have at least one bit in common (not whether every bit of
    // `flag` is set in `e`). An enumeration whose underlying type is not a signed or an
    // unsigned integer of 8 to 64 bits (bool, the character types) is a
    // NotImplementedException.
    template <class E>
        requires std::is_enum_v<E>
    static bool HasFlag(E flag, E e) {
        using U = std::underlying_type_t<E>;
        if constexpr (std::is_same_v<U, bool> || std::is_same_v<U, char> || std::is_same_v<U, wchar_t> ||
                      std::is_same_v<U, char8_t> || std::is_same_v<U, char16_t> || std::is_same_v<U, char32_t>) {
            throw Base::NotImplementedException(
                Base::Format("The comparison of the type {0} is not implemented.", {TypeOf<E>()->Name()}));
        } else if constexpr (std::is_signed_v<U>) {
            return (static_cast<std::int64_t>(flag) & static_cast<std::int64_t>(e)) != 0;
        } else {
            return (static_cast<std::uint64_t>(flag) & static_cast<std::uint64_t>(e)) != 0;
        }
    }

private:
    // Walks to the element; `take` turns an element into a T, and with `takeEach` runs on
    // every element passed (the untyped form's check of each element), else only on the one
    // returned.
    template <class T, bool takeEach, class R, class Take>
    static T Walk(const R& list, std::int32_t index, Take take) {
        std::int64_t at = index;
        if (at < 0) {
            std::int64_t count = 0;
            for (const auto& item : list) {
                if constexpr (takeEach) (void)take(item);
                ++count;
            }
            at += count;
            if (at < 0) return T{};
        }
        std::int64_t i = 0;
        for (const auto& item : list) {
            if (i == at) return take(item);
            if constexpr (takeEach) (void)take(item);
            ++i;
        }
        return T{};
    }
};

}  // namespace Framework
