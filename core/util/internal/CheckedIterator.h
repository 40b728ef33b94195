#pragma once
// A position-based iterator over a collection that counts its changes: every step and
// every read first checks that the collection has not changed since the iterator was made,
// and fails with InvalidOperationException when it has, instead of reading freed storage.
//
// The collection provides `std::uint64_t Version() const` (bumped by every change) and
// `Reference ElementAt(std::size_t) const`, reachable by this class.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>

#include "platform/base/Exception.h"

namespace Framework::Internal {

[[noreturn]] inline void ThrowCollectionModified() {
    throw Base::InvalidOperationException("Collection was modified; enumeration operation may not execute.");
}

template <class Owner, class Value, class Reference>
class CheckedIterator {
public:
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using reference = Reference;
    using iterator_category = std::forward_iterator_tag;
    using iterator_concept = std::forward_iterator_tag;

    CheckedIterator() = default;
    CheckedIterator(const Owner* owner, std::size_t index)
        : _owner(owner), _version(owner->Version()), _index(index) {}

    Reference operator*() const {
        Check();
        return _owner->ElementAt(_index);
    }
    auto operator->() const
        requires std::is_reference_v<Reference>
    {
        return std::addressof(**this);
    }
    CheckedIterator& operator++() {
        Check();
        ++_index;
        return *this;
    }
    CheckedIterator operator++(int) {
        CheckedIterator before = *this;
        ++*this;
        return before;
    }
    friend bool operator==(const CheckedIterator& a, const CheckedIterator& b) { return a._index == b._index; }

private:
    void Check() const {
        if (_owner->Version() != _version) ThrowCollectionModified();
    }

    const Owner* _owner = nullptr;
    std::uint64_t _version = 0;
    std::size_t _index = 0;
};

}  // namespace Framework::Internal
