#pragma once
// A first-in first-out queue in one growable ring of slots: once its storage is large
// enough, pushing and popping allocate nothing (a std::deque frees and makes a block every
// few dozen rounds). Growth doubles the ring and keeps the order.

#include <cstddef>
#include <utility>
#include <vector>

namespace Framework::Internal {

template <class T>
class RingQueue {
public:
    bool empty() const { return _count == 0; }
    std::size_t size() const { return _count; }
    T& front() { return _slots[_head]; }

    void push_back(T value) {
        if (_count == _slots.size()) Grow();
        _slots[(_head + _count) % _slots.size()] = std::move(value);
        ++_count;
    }
    // The slot is left holding a default value, so nothing it held is kept alive.
    void pop_front() {
        _slots[_head] = T{};
        _head = (_head + 1) % _slots.size();
        --_count;
    }
    void clear() {
        while (!empty()) pop_front();
        _head = 0;
    }

private:
    void Grow() {
        std::vector<T> bigger(_slots.empty() ? 8 : _slots.size() * 2);
        for (std::size_t i = 0; i < _count; ++i) bigger[i] = std::move(_slots[(_head + i) % _slots.size()]);
        _slots.swap(bigger);
        _head = 0;
    }
    std::vector<T> _slots;
    std::size_t _head = 0;
    std::size_t _count = 0;
};

}  // namespace Framework::Internal
