#pragma once
// A first-in first-out queue over the ring of slots of core/util, which keeps its storage:
// once it has held as many items as it ever will, enqueuing allocates nothing (the profile's
// change queue takes an entry every frame). A dequeued or cleared slot is reset to an empty
// item, so the queue keeps nothing an item held.

#include <cstdint>
#include <utility>

#include "core/IQueue.h"
#include "core/util/internal/RingQueue.h"
#include "platform/base/Exception.h"

namespace Framework::Save {

template <class T>
class BasicQueue final : public IQueue<T> {
public:
    void Clear() override { _queue.clear(); }
    void Enqueue(T item) override { _queue.push_back(std::move(item)); }
    T Dequeue() override {
        if (_queue.empty()) throw Base::InvalidOperationException("Queue empty.");
        T item = std::move(_queue.front());
        _queue.pop_front();
        return item;
    }
    std::int32_t Count() const override { return static_cast<std::int32_t>(_queue.size()); }

private:
    Framework::Internal::RingQueue<T> _queue;
};

}  // namespace Framework::Save
