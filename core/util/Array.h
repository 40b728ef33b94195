#pragma once
// The platform's array: a fixed number of elements chosen at creation. It is a type of its
// own (not a List) so that the type registry can tell "int[]" from "List<int>". Elements of
// class types are held as shared pointers, as the platform's arrays hold references.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/base/Exception.h"

namespace Framework {

template <class T>
class Array {
public:
    Array() = default;
    explicit Array(std::size_t length) : _items(length ? std::make_unique<T[]>(length) : nullptr), _length(length) {}
    Array(std::initializer_list<T> items) : Array(items.size()) { std::copy(items.begin(), items.end(), Data()); }
    explicit Array(const std::vector<T>& items) : Array(items.size()) { std::copy(items.begin(), items.end(), Data()); }
    Array(const Array& other) : Array(other._length) { std::copy(other.begin(), other.end(), Data()); }
    Array(Array&&) noexcept = default;
    Array& operator=(const Array& other) {
        if (this != &other) *this = Array(other);
        return *this;
    }
    Array& operator=(Array&&) noexcept = default;

    std::size_t Length() const { return _length; }
    bool Empty() const { return _length == 0; }

    // Checked access: a position outside the array is an IndexOutOfRangeException.
    T& operator[](std::size_t i) {
        if (i >= _length) throw Base::IndexOutOfRangeException();
        return _items[i];
    }
    const T& operator[](std::size_t i) const {
        if (i >= _length) throw Base::IndexOutOfRangeException();
        return _items[i];
    }

    T* Data() { return _items.get(); }
    const T* Data() const { return _items.get(); }
    T* begin() { return _items.get(); }
    T* end() { return _items.get() + _length; }
    const T* begin() const { return _items.get(); }
    const T* end() const { return _items.get() + _length; }

private:
    std::unique_ptr<T[]> _items;
    std::size_t _length = 0;
};

}  // namespace Framework
