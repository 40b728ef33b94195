#pragma once
// A first-in first-out queue of T.

#include <cstdint>

namespace Framework {

template <class T>
class IQueue {
public:
    virtual ~IQueue() = default;
    virtual void Clear() = 0;
    virtual void Enqueue(T item) = 0;
    // The oldest item, removed; an empty queue is an InvalidOperationException.
    virtual T Dequeue() = 0;
    virtual std::int32_t Count() const = 0;
};

}  // namespace Framework
