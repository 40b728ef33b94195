#pragma once
// The untyped views of collections, as a tool that knows nothing of their item types sees
// them: the list view of a value whose type implements System.Collections.IList (arrays
// do) and the dictionary view of one that implements System.Collections.IDictionary.
//
// A value of another type, or an absent one, is an ArgumentException. A list's index out of
// range is an ArgumentOutOfRangeException; an array refuses removal with a
// NotSupportedException and stays unchanged.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/util/Any.h"

namespace Framework::Reflection {

class ListView {
public:
    static bool Implements(const TypeInfo* type);
    static std::size_t Count(const Any& list);
    static Any Item(const Any& list, std::size_t index);
    static void RemoveAt(const Any& list, std::int32_t index);
};

class DictionaryView {
public:
    using EntryVisitor = std::function<void(const Any& key, const Any& value)>;

    static bool Implements(const TypeInfo* type);
    static std::size_t Count(const Any& map);
    // Each entry in the dictionary's order.
    static void ForEach(const Any& map, const EntryVisitor& visit);
    // Removes the key; false when it was not there.
    static bool Remove(const Any& map, const Any& key);
};

}  // namespace Framework::Reflection
