#pragma once
// Configuration trees and container functions.
//
// A configuration tree is a dictionary from text keys to values of any type (ConfigTree);
// a value that is itself a ConfigTree (held in the Any by shared pointer) is a nested level,
// any other value is a leaf. Values are read and written by "/"-separated paths: every
// segment counts, empty ones too ("a//b" is a, "", b), and no character escapes the
// separator. Reading never fails on the tree's content: a missing key, an absent value or a
// leaf where a level is expected gives the not-found result silently; a value of the wrong
// kind gives the same result after one error line in the log.
//
// The container functions work on lists (std::vector), arrays (Array) and dictionaries.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Array.h"
#include "core/util/Dictionary.h"
#include "core/util/TypeHelper.h"
#include "core/util/internal/UtilLog.h"
#include "core/util/internal/WeightedPick.h"
#include "platform/base/Exception.h"
#include "platform/engine/Random.h"

namespace Framework {

using ConfigTree = Dictionary<std::string, Any>;

class ContainerHelper {
public:
    // The path separators: "/" only.
    static const std::vector<char>& separators();

    // --- Configuration trees ------------------------------------------------------------------

    // The value at the path when it is exactly a T (a value type) or a T or derived from it
    // (a class); else `defaultValue`. A value of another type is logged.
    template <class T>
    static T GetPathValue(const ConfigTree* tree, std::string_view path, T defaultValue) {
        if (!tree) return defaultValue;
        const Any* found = Resolve(*tree, path);
        if (!found) return defaultValue;
        if (auto v = Exact<T>(*found)) return *v;
        Internal::UtilLogError("Could not convert '" + found->ToString() + "' to " + ShortName<T>());
        return defaultValue;
    }
    // The value at the path converted with TypeHelper::FriendlyConvert, else `defaultValue`.
    // A failed conversion is logged.
    template <class T>
    static T GetFriendlyPathValue(const ConfigTree* tree, std::string_view path, T defaultValue) {
        if (!tree) return defaultValue;
        const Any* found = Resolve(*tree, path);
        if (!found) return defaultValue;
        try {
            return TypeHelper::FriendlyConvert<T>(*found, T{});
        } catch (const std::exception&) {
            Internal::UtilLogError("Could not convert '" + found->ToString() + "' from " + found->Type()->Name() +
                                   " to " + ShortName<T>());
            return defaultValue;
        }
    }
    // True and `result` set when the value at the path is a T (as GetPathValue); `result`
    // is written only on success. A value of another type is logged.
    template <class T>
    static bool TryGetPathValue(const ConfigTree& tree, std::string_view path, T& result) {
        const Any* found = Resolve(tree, path);
        if (!found) return false;
        if (auto v = Exact<T>(*found)) {
            result = std::move(*v);
            return true;
        }
        Internal::UtilLogError("Could not convert '" + found->ToString() + "' to " + ShortName<T>());
        return false;
    }
    // True and `result` set when the value at the path converts (as GetFriendlyPathValue).
    template <class T>
    static bool TryGetFriendlyPathValue(const ConfigTree& tree, std::string_view path, T& result) {
        const Any* found = Resolve(tree, path);
        if (!found) return false;
        try {
            result = TypeHelper::FriendlyConvert<T>(*found, T{});
            return true;
        } catch (const std::exception&) {
            Internal::UtilLogError("Could not convert '" + found->ToString() + "' to " + ShortName<T>());
            return false;
        }
    }
    // The level at the path as a dictionary of T: for T = Any the tree's own level (changes
    // through it change the tree), else a new dictionary of converted values. None when the
    // path does not reach a level; a failed conversion is logged and gives none.
    template <class T>
    static std::shared_ptr<Dictionary<std::string, T>> GetFriendlyPathDictionary(const ConfigTree* tree,
                                                                                 std::string_view path) {
        if (!tree) return nullptr;
        const Any* found = Resolve(*tree, path);
        if (!found || !IsLevel(*found)) return nullptr;
        try {
            if constexpr (std::is_same_v<T, Any>) {
                return found->AsShared<ConfigTree>();
            } else {
                return ConvertToStringDictionary<T>(found->TryGet<ConfigTree>());
            }
        } catch (const std::exception&) {
            Internal::UtilLogError("Could not convert '" + found->ToString() + "' from " + found->Type()->Name() +
                                   " to Dictionary<string, " + ShortName<T>() + ">");
            return nullptr;
        }
    }
    // Every entry of one level converted with FriendlyConvert (absent values become the
    // default of T), in the level's order; none for an absent level. Conversion errors
    // reach the caller.
    template <class T>
    static std::shared_ptr<Dictionary<std::string, T>> ConvertToStringDictionary(const ConfigTree* from) {
        if (!from) return nullptr;
        auto out = std::make_shared<Dictionary<std::string, T>>();
        for (const auto& [key, value] : *from) out->Add(key, TypeHelper::FriendlyConvert<T>(value, T{}));
        return out;
    }
    // Stores `value` at the path, making missing levels (a leaf in the way is replaced by a
    // level). An absent tree or an empty path does nothing.
    template <class T>
    static void SetPathValue(ConfigTree* tree, std::string_view path, T value) {
        if (!tree || path.empty()) return;
        const std::vector<std::string_view> segments = SplitPath(path);
        ConfigTree* level = tree;
        for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
            Any* next = level->Find(segments[i]);
            ConfigTree* child = next ? next->TryGet<ConfigTree>() : nullptr;
            if (!child) {
                auto made = std::make_shared<ConfigTree>();
                child = made.get();
                level->Set(std::string(segments[i]), Any::Shared(std::move(made)));
            }
            level = child;
        }
        level->Set(std::string(segments.back()), Any(std::move(value)));
    }

    // The path's segments, split at every separator (empty segments kept).
    static std::vector<std::string_view> SplitPath(std::string_view path);
    // The present value at the path, or null when the path does not resolve.
    static const Any* Resolve(const ConfigTree& tree, std::string_view path);
    static bool IsLevel(const Any& value) { return value.TryGet<ConfigTree>() != nullptr; }

    // --- Container functions ------------------------------------------------------------------

    // Shuffles the list in place with a generator seeded from the tick count in milliseconds
    // (or from `rngSeed`), and returns it.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
        return Shuffle(list, static_cast<std::int32_t>(ms));
    }
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list, std::int32_t rngSeed) {
        std::mt19937 rng(static_cast<std::uint32_t>(rngSeed));
        for (std::size_t n = list.size(); n > 1; --n) {
            const std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
            T atK = list[k];
            list[k] = list[n - 1];
            list[n - 1] = std::move(atK);
        }
        return list;
    }
    // A uniformly chosen element (the engine's random source); the default of T when empty.
    template <class T>
    static T RandomElement(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(list.size())))];
    }
    // A uniformly chosen element of a non-empty array (empty: ArgumentOutOfRangeException).
    template <class T>
    static T PickRandom(const Array<T>& array) {
        if (array.Empty()) throw Base::ArgumentOutOfRangeException("array");
        return array[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(array.Length())))];
    }
    // A key chosen with probability proportional to its weight: r is drawn from 0 to
    // totalWeight - 1 and the entries are walked in order. The default key when r falls
    // beyond the weights.
    template <class Map>
    static auto PickRandom(const Map& weightDictionary, std::int32_t totalWeight) {
        const std::int32_t r = totalWeight > 0 ? Engine::Random::Range(0, totalWeight) : 0;
        return Internal::PickByWeight(weightDictionary, r);
    }

    // The first element that satisfies the predicate, else the default of T; `index` is its
    // position, 0 when none matches. An absent array or predicate matches nothing.
    template <class T, class Pred>
    static T Find(const Array<T>* array, Pred&& match) {
        std::int32_t index = 0;
        return Find(array, index, std::forward<Pred>(match));
    }
    template <class T, class Pred>
    static T Find(const Array<T>* array, std::int32_t& index, Pred&& match) {
        if (!ExistsAt(array, index, std::forward<Pred>(match))) return T{};
        return (*array)[static_cast<std::size_t>(index)];
    }
    template <class T, class Pred>
    static bool ExistsAt(const Array<T>* array, std::int32_t& index, Pred&& match) {
        index = 0;
        if (!array || !IsPresent(match)) return false;
        for (std::size_t i = 0; i < array->Length(); ++i) {
            if (match((*array)[i])) {
                index = static_cast<std::int32_t>(i);
                return true;
            }
        }
        return false;
    }
    // The position of the first element equal to `value`, -1 when none.
    template <class T>
    static std::int32_t IndexOf(const Array<T>& array, const T& value) {
        for (std::size_t i = 0; i < array.Length(); ++i) {
            if (array[i] == value) return static_cast<std::int32_t>(i);
        }
        return -1;
    }
    // The element at `index`, a negative index counting from the end; the default of T
    // outside.
    template <class T>
    static T GetIndexed(const Array<T>& array, std::int32_t index) {
        return GetIndexedImpl<T>(array, static_cast<std::int64_t>(array.Length()), index);
    }
    template <class T>
    static T GetIndexed(const std::vector<T>& list, std::int32_t index) {
        return GetIndexedImpl<T>(list, static_cast<std::int64_t>(list.size()), index);
    }

    template <class T>
    static bool IsNullOrEmpty(const Array<T>* array) {
        return !array || array->Length() == 0;
    }
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return !list || list->empty();
    }
    template <class U, class V>
    static bool IsNullOrEmpty(const Dictionary<U, V>* dictionary) {
        return !dictionary || dictionary->Count() == 0;
    }

    // Whether both dictionaries hold the same keys with equal values. Absent values are
    // equal to each other and to nothing else.
    template <class U, class V>
    static bool IsEqual(const Dictionary<U, V>* dictIn, const Dictionary<U, V>* dictOut) {
        if (dictIn == dictOut) return true;
        if (!dictIn || !dictOut) return false;
        if (dictIn->Count() != dictOut->Count()) return false;
        for (const auto& [key, value] : *dictIn) {
            const V* other = dictOut->Find(key);
            if (!other || !ValuesEqual(*other, value)) return false;
        }
        return true;
    }

    // A new untyped list: the elements of `list`, then those of `list2` (or `obj`).
    static std::vector<Any> Merge(const std::vector<Any>& list, const std::vector<Any>& list2);
    static std::vector<Any> Merge(const std::vector<Any>& list, const Any& obj);

    // Appends `_elem` unless the list already holds an equal element.
    template <class T>
    static void AddNoDouble(std::vector<T>& list, const T& elem) {
        if (std::find(list.begin(), list.end(), elem) == list.end()) list.push_back(elem);
    }
    // Removes the element at `index` by moving the last element into its place.
    template <class T>
    static void FastRemove(std::vector<T>& list, std::int32_t index) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            throw Base::ArgumentOutOfRangeException("index");
        list[static_cast<std::size_t>(index)] = std::move(list.back());
        list.pop_back();
    }
    // The same for the first element equal to `item`, which must be in the list. (A list of
    // 32-bit integers removes by position only.)
    template <class T>
        requires(!std::is_same_v<T, std::int32_t>)
    static void FastRemove(std::vector<T>& list, const T& item) {
        const auto it = std::find(list.begin(), list.end(), item);
        FastRemove(list, it == list.end() ? -1 : static_cast<std::int32_t>(it - list.begin()));
    }
    // Moves one element: removed at `indexToMove`, inserted at `at` (counted after the removal).
    template <class T>
    static void MoveToIndex(std::vector<T>& list, std::int32_t indexToMove, std::int32_t at) {
        if (indexToMove < 0 || static_cast<std::size_t>(indexToMove) >= list.size())
            throw Base::ArgumentOutOfRangeException("index");
        if (at < 0 || static_cast<std::size_t>(at) > list.size() - 1) throw Base::ArgumentOutOfRangeException("index");
        T item = std::move(list[static_cast<std::size_t>(indexToMove)]);
        list.erase(list.begin() + indexToMove);
        list.insert(list.begin() + at, std::move(item));
    }

    // The elements' text forms joined by ", " ("null" for an absent array or element).
    template <class T>
    static std::string GetFormattedValues(const Array<T>* array) {
        return Formatted(array, false);
    }
    // The same, each present element followed by its run-time type's full name in brackets.
    template <class T>
    static std::string GetFormattedValueTypes(const Array<T>* array) {
        return Formatted(array, true);
    }

private:
    template <class T>
    static std::string ShortName() {
        return TypeOf<T>()->Name();
    }
    // The value as a T when it is exactly one (value types) or derives from T (classes).
    template <class T>
    static std::optional<T> Exact(const Any& value) {
        const TypeInfo* want = TypeOf<T>();
        if (want->IsByCopy() && value.Type() != want) return std::nullopt;
        if (!value.Is<T>()) return std::nullopt;
        return value.As<T>();
    }
    template <class Pred>
    static bool IsPresent(const Pred& p) {
        if constexpr (std::is_constructible_v<bool, const Pred&>) {
            return static_cast<bool>(p);
        } else {
            return true;
        }
    }
    template <class T, class C>
    static T GetIndexedImpl(const C& items, std::int64_t count, std::int64_t index) {
        if (index < 0) index += count;
        if (index < 0 || index >= count) return T{};
        return items[static_cast<std::size_t>(index)];
    }
    template <class V>
    static bool ValuesEqual(const V& a, const V& b) {
        if constexpr (std::is_same_v<V, Any>) {
            return a.Equals(b);
        } else if constexpr (Internal::IsSharedPtr<V>::value || std::is_pointer_v<V>) {
            if (!a || !b) return !a && !b;
            if constexpr (requires { *a < *b; }) {
                return !(*a < *b) && !(*b < *a);
            } else {
                return a == b;
            }
        } else if constexpr (requires { a < b; }) {
            return !(a < b) && !(b < a);
        } else {
            return a == b;
        }
    }
    template <class T>
    static std::string Formatted(const Array<T>* array, bool withTypes) {
        if (!array) return "null";
        std::string out;
        for (std::size_t i = 0; i < array->Length(); ++i) {
            if (i) out += ", ";
            const Any value((*array)[i]);
            if (!value.HasValue()) {
                out += "null";
                continue;
            }
            out += value.ToString();
            if (withTypes) out += "(" + value.Type()->FullName() + ")";
        }
        return out;
    }
};

}  // namespace Framework
