#pragma once
// A growable list whose storage is public and survives Clear.
//
// Hot loops read `buffer[i]` for every i below `size` directly. `Clear` only resets the
// count, so a list filled and cleared every frame stops allocating once its storage is
// large enough; `Release` gives the storage up. Growth makes whole new arrays of at least
// 32 slots, doubling; removals shift the following elements down inside the same array.
// The list takes no lock.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/internal/ReferenceLike.h"
#include "platform/base/Exception.h"

namespace Framework {

template <class T>
class ListNotReleased {
public:
    // Positive when `left` belongs after `right`.
    using CompareFunc = std::function<int(const T& left, const T& right)>;
    using EqualityComparer = std::function<bool(const T& left, const T& right)>;
    using Predicate = std::function<bool(const T& item)>;

    // The storage. Empty until the list first grows (an empty vector is "no buffer"; a
    // present buffer is never empty); its size is the capacity. Slots at `size` and above
    // hold leftovers from before a Clear or default values. Never resize it from outside.
    std::vector<T> buffer;
    // The element count: the elements are buffer[0] .. buffer[size - 1].
    int size = 0;

    // An empty list without storage.
    ListNotReleased() : _isValueType(!Internal::IsReferenceLike<T>::value) {}
    // An empty list, then Reserve(capacity): on a new list that always gives 32 slots.
    explicit ListNotReleased(int capacity) { Reserve(capacity); }

    // Whether T is held by value (not a pointer-like reference). Only the parameterless
    // constructor sets it; nothing in the list reads it.
    bool isValueType() const { return _isValueType; }

    int Count() const { return size; }
    bool HasBuffer() const { return !buffer.empty(); }
    int Capacity() const { return static_cast<int>(buffer.size()); }

    // Slot i of the storage. Checked against the storage, not against Count: an index at or
    // above Count inside the storage reads or writes a leftover slot.
    T& operator[](int i) { return buffer[CheckSlot(i)]; }
    const T& operator[](int i) const { return buffer[CheckSlot(i)]; }

    bool Contains(const T& item) const
        requires std::equality_comparable<T>
    {
        return IndexOf(item) >= 0;
    }

    int IndexOf(const T& item) const
        requires std::equality_comparable<T>
    {
        if (!HasBuffer()) return -1;
        for (int i = 0; i < size; ++i) {
            if (buffer[i] == item) return i;
        }
        return -1;
    }

    // The first element the match accepts, else the default value (also for an empty match).
    T Find(const Predicate& match) const {
        if (!match) return T{};
        for (int i = 0; i < size; ++i) {
            if (match(buffer[i])) return buffer[i];
        }
        return T{};
    }

    void Add(const T& item) {
        if (!HasBuffer() || size == Capacity()) {
            T copy(item);  // the item may live in the storage that is about to be replaced
            AllocateMore();
            buffer[size++] = std::move(copy);
            return;
        }
        buffer[size++] = item;
    }

    void Add(T&& item) {
        if (!HasBuffer() || size == Capacity()) {
            T moved(std::move(item));
            AllocateMore();
            buffer[size++] = std::move(moved);
            return;
        }
        buffer[size++] = std::move(item);
    }

    // Appends another list's elements. The source is read after growing, so a list may
    // append itself (its elements then appear twice).
    void AddRange(const ListNotReleased& items) { AppendFrom(items.size, [&](int i) -> const T& { return items.buffer[i]; }); }

    // Appends the elements of an array.
    void AddRange(const std::vector<T>& items) {
        AppendFrom(static_cast<int>(items.size()), [&](int i) -> const T& { return items[i]; });
    }

    // Appends the elements of any sequence, one Add at a time.
    template <std::ranges::input_range R>
        requires(std::convertible_to<std::ranges::range_reference_t<R>, T> &&
                 !std::same_as<std::remove_cvref_t<R>, ListNotReleased> &&
                 !std::same_as<std::remove_cvref_t<R>, std::vector<T>>)
    void AddRange(R&& items) {
        for (auto&& item : items) Add(T(std::forward<decltype(item)>(item)));
    }

    // Inserts at the index; an index at or past Count appends.
    void Insert(int index, T item) {
        CheckNotNegative(index, "index");
        if (!HasBuffer() || size == Capacity()) AllocateMore();
        if (index >= size) {
            Add(std::move(item));
            return;
        }
        for (int i = size; i > index; --i) buffer[i] = std::move(buffer[i - 1]);
        buffer[index] = std::move(item);
        ++size;
    }

    // Counts one more element without writing it: the new last slot keeps what it held
    // (a leftover or the default value) until the caller writes it through the indexer.
    void ReserveOne() {
        if (!HasBuffer() || size >= Capacity()) AllocateMore();
        ++size;
    }

    // Makes new storage: 32 slots when there is none, else exactly `capacity` slots (the
    // elements are copied over, so it must be at least the current length while the list
    // holds elements). A capacity of 0 or less keeps existing storage.
    void Reserve(int capacity) {
        if (capacity <= 0 && HasBuffer()) return;
        if (HasBuffer() && size > 0 && capacity < Capacity()) {
            throw Base::ArgumentException("The capacity is smaller than the list's storage.", "capacity");
        }
        std::vector<T> next(HasBuffer() ? static_cast<std::size_t>(capacity) : std::size_t{32});
        if (HasBuffer() && size > 0) std::move(buffer.begin(), buffer.end(), next.begin());
        buffer = std::move(next);
    }

    // Removes the first element equal to the item (with the comparer, or the element type's
    // own equality when none is given); whether one was removed.
    bool Remove(const T& item, const EqualityComparer& comparer = {}) {
        if (!HasBuffer()) return false;
        for (int i = 0; i < size; ++i) {
            if (comparer ? comparer(buffer[i], item) : DefaultEquals(buffer[i], item)) {
                RemoveSlot(i);
                return true;
            }
        }
        return false;
    }

    // Removes the first element the match accepts; whether one was removed.
    bool Remove(const Predicate& matchMethod) {
        if (!HasBuffer() || size == 0) return false;
        if (!matchMethod) throw Base::ArgumentNullException("matchMethod");
        for (int i = 0; i < size; ++i) {
            if (matchMethod(buffer[i])) {
                RemoveSlot(i);
                return true;
            }
        }
        return false;
    }

    // Removes the element at the index; an index at or past Count does nothing.
    void RemoveAt(int index) {
        CheckNotNegative(index, "index");
        if (!HasBuffer() || index >= size) return;
        RemoveSlot(index);
    }

    // Removes `count` elements from the index, last first; a range that runs past Count
    // removes nothing.
    void RemoveRange(int index, int count) {
        CheckNotNegative(index, "index");
        if (!HasBuffer() || count <= 0 || static_cast<long long>(index) + count > size) return;
        for (int i = index + count - 1; i >= index; --i) RemoveSlot(i);
    }

    // Removes and returns the last element; the default value on an empty list.
    T Pop() {
        if (!HasBuffer() || size == 0) return T{};
        --size;
        T item = std::move(buffer[size]);
        buffer[size] = T{};
        return item;
    }

    // Count becomes 0; the storage and every element in it stay.
    void Clear() { size = 0; }

    // Drops the storage; the next addition allocates 32 slots again.
    void Release() {
        std::vector<T>().swap(buffer);
        size = 0;
    }

    // Trims the storage to Count (dropping it when the list is empty) and returns the
    // list's own storage, not a copy; it stays the list's until the list next grows.
    const std::vector<T>& ToArray() {
        Trim();
        return buffer;
    }

    // Stable in-place exchange sort: only adjacent elements that compare above 0 swap.
    // Each pass after the first starts just before where the previous one first swapped.
    void Sort(const CompareFunc& comparer) {
        const int count = size;
        if (count >= 2 && !comparer) throw Base::ArgumentNullException("comparer");
        int start = 0;
        while (start < count - 1) {
            bool changed = false;
            for (int i = start; i < count - 1; ++i) {
                if (comparer(buffer[i], buffer[i + 1]) > 0) {
                    std::swap(buffer[i], buffer[i + 1]);
                    changed = true;
                } else if (!changed) {
                    start = i == 0 ? 0 : i - 1;
                }
            }
            if (!changed) break;
        }
    }

    // Enumeration reads the live list at every step: elements appended meanwhile are
    // visited, a removal at or before the current position skips the element that moved
    // into it, and Clear ends it. Nothing is detected or reported. Each step hands out a
    // copy of the element, so the loop body may grow the list safely; hot loops read
    // `buffer` up to `size` instead.
    class Enumerator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Enumerator() = default;
        explicit Enumerator(const ListNotReleased* list) : _list(list) {}

        T operator*() const { return _list->buffer[static_cast<std::size_t>(_position)]; }
        Enumerator& operator++() {
            ++_position;
            return *this;
        }
        void operator++(int) { ++_position; }
        bool operator==(std::default_sentinel_t) const {
            return _position >= _list->size || _position >= _list->Capacity();
        }

    private:
        const ListNotReleased* _list = nullptr;
        int _position = 0;
    };

    Enumerator begin() const { return Enumerator(this); }
    std::default_sentinel_t end() const { return std::default_sentinel; }

private:
    bool _isValueType = false;

    static bool DefaultEquals(const T& a, const T& b) {
        if constexpr (std::equality_comparable<T>) {
            return a == b;
        } else {
            (void)a;
            (void)b;
            throw Base::ArgumentNullException("comparer");
        }
    }

    std::size_t CheckSlot(int i) const {
        if (i < 0 || i >= Capacity()) throw Base::IndexOutOfRangeException();
        return static_cast<std::size_t>(i);
    }

    static void CheckNotNegative(int value, const char* name) {
        if (value < 0) throw Base::ArgumentOutOfRangeException(name);
    }

    // New storage of 32 slots, else of twice the current length; the old array is copied
    // into its start.
    void AllocateMore() {
        const std::size_t length = buffer.empty() ? 32 : std::max<std::size_t>(buffer.size() * 2, 32);
        std::vector<T> next(length);
        if (size > 0) std::move(buffer.begin(), buffer.end(), next.begin());
        buffer = std::move(next);
    }

    void Trim() {
        if (size == 0) {
            Release();
        } else if (size < Capacity()) {
            std::vector<T> next(std::make_move_iterator(buffer.begin()),
                                std::make_move_iterator(buffer.begin() + size));
            buffer = std::move(next);
        }
    }

    // Shared by every removal: the vacated slots are reset, so they refer to nothing.
    void RemoveSlot(int i) {
        --size;
        buffer[i] = T{};
        for (int j = i; j < size; ++j) buffer[j] = std::move(buffer[j + 1]);
        buffer[size] = T{};
    }

    template <class At>
    void AppendFrom(int n, At at) {
        if (n == 0) return;
        while (!HasBuffer() || size + n > Capacity()) AllocateMore();
        for (int i = 0; i < n; ++i) {
            T item = at(i);
            buffer[size++] = std::move(item);
        }
    }
};

}  // namespace Framework
