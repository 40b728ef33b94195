#pragma once
// The enumerator that the registry's lists and dictionaries hand out from GetEnumerator (the
// protocol of a script's foreach): MoveNext steps to the next element and answers whether
// there is one; Current is that element. It keeps the collection alive. Current before the
// first step or after the last is an InvalidOperationException; a collection that shrinks
// meanwhile ends the enumeration instead of reading past its end.

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/base/Exception.h"

namespace Framework {

template <class C, class E>
class CollectionEnumerator {
public:
    // Elements handed out by value (numbers, texts, list<bool>'s bits) or by reference.
    using CurrentType = std::conditional_t<std::is_arithmetic_v<E> || std::is_enum_v<E> ||
                                               std::is_same_v<E, std::string>,
                                           E, const E&>;

    explicit CollectionEnumerator(std::shared_ptr<const C> items) : _items(std::move(items)) {}

    bool MoveNext() {
        if (_index < Size()) ++_index;
        return _index < Size();
    }
    CurrentType Current() const {
        if (_index < 0 || _index >= Size())
            throw Base::InvalidOperationException("Enumeration has either not started or has already finished.");
        return *(_items->begin() + _index);
    }

private:
    std::ptrdiff_t Size() const {
        if (!_items) return 0;
        if constexpr (requires(const C& c) { c.size(); }) {
            return static_cast<std::ptrdiff_t>(_items->size());
        } else {
            return static_cast<std::ptrdiff_t>(_items->Count());
        }
    }

    std::shared_ptr<const C> _items;
    std::ptrdiff_t _index = -1;
};

}  // namespace Framework
