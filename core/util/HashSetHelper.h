#pragma once
// Copies a hash set into a new array.

#include <cstddef>
#include <optional>
#include <unordered_set>

#include "core/util/Array.h"

namespace Framework {

class HashSetHelper {
public:
    // A new array of exactly the set's count, in the set's enumeration order; none for an
    // absent set.
    template <class T, class Hash, class Eq, class Alloc>
    static std::optional<Array<T>> ToArray(const std::unordered_set<T, Hash, Eq, Alloc>* set) {
        if (!set) return std::nullopt;
        Array<T> out(set->size());
        std::size_t i = 0;
        for (const T& item : *set) out[i++] = item;
        return out;
    }
};

}  // namespace Framework
