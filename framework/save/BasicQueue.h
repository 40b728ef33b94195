#pragma once
// A first-in first-out queue over std::deque.

#include <cstdint>
#include <deque>
#include <utility>

#include "core/IQueue.h"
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
    std::deque<T> _queue;
};

}  // namespace Framework::Save
