#pragma once
// Functions on sequences: the position of the first element that satisfies a condition,
// the text forms of the elements joined with a separator, case-insensitive membership of
// texts, the best text match and a shuffled copy.
//
// The text form of an element is its run-time type's text form through the registry (the
// same as Any::ToString: numbers in their plain form, booleans "True"/"False", objects by
// their ToString or their type's name); an absent element (null pointer, empty optional,
// absent Any) is "null".

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Dictionary.h"
#include "platform/base/Culture.h"
#include "platform/base/Exception.h"
#include "platform/base/Utf16.h"

namespace Framework {

class ExtensionsLinq {
public:
    // The position of the first element for which `predicate` is true, -1 when none. An
    // empty std::function predicate is an ArgumentNullException ("predicate").
    template <std::ranges::input_range R, class Pred>
    static std::int32_t FindIndex(const R& items, Pred&& predicate) {
        if constexpr (std::is_constructible_v<bool, const std::remove_cvref_t<Pred>&>) {
            if (!static_cast<bool>(predicate)) throw Base::ArgumentNullException("predicate");
        }
        std::int32_t index = 0;
        for (const auto& item : items) {
            if (predicate(item)) return index;
            ++index;
        }
        return -1;
    }

    // The elements' text forms joined with `between`; none for an empty sequence (not the
    // empty text), a single element's own text for one.
    template <std::ranges::input_range R>
    static std::optional<std::string> AggregateAuto(const R& source, std::string_view between) {
        std::optional<std::string> out;
        for (const auto& item : source) {
            if (out) {
                *out += between;
            } else {
                out.emplace();
            }
            *out += GetString(item);
        }
        return out;
    }
    template <class TKey, class TValue>
    static std::optional<std::string> AggregateKeys(const Dictionary<TKey, TValue>& collection, std::string_view between) {
        return AggregateAuto(std::views::keys(collection), between);
    }
    template <class TKey, class TValue>
    static std::optional<std::string> AggregateValues(const Dictionary<TKey, TValue>& collection,
                                                      std::string_view between) {
        return AggregateAuto(std::views::values(collection), between);
    }

    // Whether an element equals `target`, letter case ignored under the current culture;
    // an absent target equals nothing.
    template <std::ranges::input_range R>
    static bool AnyIgnoreCase(const R& source, std::optional<std::string_view> target) {
        if (!target) return false;
        const Base::Culture& culture = Base::Culture::Current();
        for (const auto& item : source) {
            if (culture.EqualsIgnoreCase(std::string_view(item), *target)) return true;
        }
        return false;
    }
    // The same answers as AnyIgnoreCase.
    template <std::ranges::input_range R>
    static bool ContainsIgnoreCase(const R& source, std::optional<std::string_view> target) {
        return AnyIgnoreCase(source, target);
    }

    // Among the elements whose selected text contains `matchingVal` (exact, case-sensitive),
    // the one with the shortest selected text (in 16-bit code units), the first of equal
    // lengths; the default value when none contains it.
    template <std::ranges::input_range R, class Selector>
    static std::ranges::range_value_t<R> BestStringMatch(const R& source, Selector&& selector,
                                                         std::string_view matchingVal) {
        using T = std::ranges::range_value_t<R>;
        std::optional<T> best;
        std::size_t bestLength = 0;
        for (const auto& item : source) {
            const std::string text(std::invoke(selector, item));
            if (text.find(matchingVal) == std::string::npos) continue;
            const std::size_t length = Base::Utf16::Length(text);
            if (!best || length < bestLength) {
                best.emplace(item);
                bestLength = length;
            }
        }
        return best ? std::move(*best) : T{};
    }

    // A new list of the elements in a random order, each order equally likely, drawn from a
    // cryptographically strong source; the sequence itself is not changed.
    template <std::ranges::input_range R>
    static std::vector<std::ranges::range_value_t<R>> Shuffle(const R& collection) {
        std::vector<std::ranges::range_value_t<R>> list;
        for (const auto& item : collection) list.push_back(item);
        for (std::size_t n = list.size(); n > 1;) {
            const std::size_t k = DrawBelow(static_cast<std::uint32_t>(n));
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
        return list;
    }

private:
    // A uniform draw from 0 to n - 1 (n from 2 to 2^32 - 1): 32-bit draws of the strong
    // source, rejected at or above the largest multiple of n, taken modulo n.
    static std::uint32_t DrawBelow(std::uint32_t n);

    template <class T>
    static std::string GetString(const T& obj) {
        if constexpr (std::is_same_v<T, std::string>) {
            return obj;
        } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
            return obj ? std::string(obj) : std::string("null");
        } else if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_pointer_v<T>) {
            return std::string(std::string_view(obj));
        } else {
            const Any value(obj);
            return value.HasValue() ? value.ToString() : std::string("null");
        }
    }
};

}  // namespace Framework
