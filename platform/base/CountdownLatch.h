#pragma once
// A one-shot gate that opens once it has been counted down to zero; threads wait for it.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Base {

class CountdownLatch {
public:
    explicit CountdownLatch(int count) : _count(count) {}
    CountdownLatch(const CountdownLatch&) = delete;
    CountdownLatch& operator=(const CountdownLatch&) = delete;

    // Lowers the count by one (never below zero); at zero the waiters go on.
    void CountDown() {
        // Notified under the lock: a waiter may destroy the latch as soon as it sees zero.
        std::lock_guard lock(_lock);
        if (_count > 0 && --_count == 0) _open.notify_all();
    }
    void Wait() {
        std::unique_lock lock(_lock);
        _open.wait(lock, [&] { return _count == 0; });
    }
    // False when the time ran out with the latch still closed.
    bool WaitFor(int timeoutMs) {
        std::unique_lock lock(_lock);
        return _open.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return _count == 0; });
    }
    int Count() const {
        std::lock_guard lock(_lock);
        return _count;
    }

private:
    mutable std::mutex _lock;
    std::condition_variable _open;
    int _count;
};

}  // namespace Base
