#pragma once
// A ring of queues: changes go into the current queue; each switch closes it (it becomes
// the previous queue) and moves on to the next slot, whose queue is emptied first. Every
// operation holds the buffer's own lock.

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/base/Exception.h"

namespace Framework::Save {

template <class TQueue, class TItem>
class SaveChangesBuffer {
public:
    static constexpr std::int32_t DefaultSize = 2;

    SaveChangesBuffer() : SaveChangesBuffer(DefaultSize) {}
    explicit SaveChangesBuffer(std::int32_t capacity) {
        if (capacity < 1) throw Base::ArgumentException("Capacity cannot be inferior or equal to zero", "capacity");
        _queues.resize(static_cast<std::size_t>(capacity));
    }

    void Enqueue(TItem item) {
        std::lock_guard guard(_locker);
        _queues[static_cast<std::size_t>(_currentPending)].Enqueue(std::move(item));
    }
    // Only valid after a switch.
    void EnqueueOnPrevious(TItem item) {
        std::lock_guard guard(_locker);
        if (_previousPending < 0) throw Base::InvalidOperationException("No previous queue before the first switch");
        _queues[static_cast<std::size_t>(_previousPending)].Enqueue(std::move(item));
    }
    void SwitchQueue() {
        std::lock_guard guard(_locker);
        _previousPending = _currentPending;
        _currentPending = (_currentPending + 1) % static_cast<std::int32_t>(_queues.size());
        _queues[static_cast<std::size_t>(_currentPending)].Clear();
    }
    // The previous queue, or null before the first switch.
    TQueue* PreviousQueue() {
        std::lock_guard guard(_locker);
        return _previousPending < 0 ? nullptr : &_queues[static_cast<std::size_t>(_previousPending)];
    }
    TQueue& CurrentQueue() {
        std::lock_guard guard(_locker);
        return _queues[static_cast<std::size_t>(_currentPending)];
    }
    std::int32_t CurrentSlot() const {
        std::lock_guard guard(_locker);
        return _currentPending;
    }
    std::int32_t PreviousSlot() const {
        std::lock_guard guard(_locker);
        return _previousPending;
    }

private:
    mutable std::recursive_mutex _locker;
    std::vector<TQueue> _queues;
    std::int32_t _currentPending = 0;
    std::int32_t _previousPending = -1;
};

}  // namespace Framework::Save
