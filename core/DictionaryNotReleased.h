#pragma once
// A small dictionary for few entries over two buffer-keeping lists, `keys` and `values`,
// in insertion order and searched linearly. Removing an entry keeps the lists' storage;
// nothing empties the dictionary. The lists' first storage holds 32 entries whatever the
// capacity asked.
//
//   DictionaryNotReleased<std::string, int> d;
//   d.Set("a", 1);            // appends, or replaces the value of an equal key in place
//   d["a"];                   // 1; an absent key throws "Key x doesn't exist"
//   int v; d.TryGetValue("b", v);   // false, v = 0

#include "core/ListNotReleased.h"
#include "core/internal/LinearDictionary.h"

namespace Framework {

template <class KEY_TYPE, class VALUE_TYPE>
class DictionaryNotReleased : public Internal::LinearDictionary<KEY_TYPE, VALUE_TYPE, ListNotReleased> {
    using Impl = Internal::LinearDictionary<KEY_TYPE, VALUE_TYPE, ListNotReleased>;

public:
    explicit DictionaryNotReleased(int capacity = 32) : Impl(capacity) {}
};

}  // namespace Framework
