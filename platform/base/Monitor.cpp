/*
 * A re-entrant lock with wait and pulse, built from one mutex and two condition variables. The
 * mutex guards the bookkeeping only briefly; owning the monitor means being the recorded owner
 * with a count above zero. A waiting thread queues itself, gives up ownership, sleeps until
 * released, then competes for the monitor again.
 */
#include "platform/base/Monitor.h"

#include <algorithm>
#include <chrono>

#include "platform/base/Exception.h"

namespace Base {
namespace {
constexpr const char* kNotOwner = "Object synchronization method was called from an unsynchronized block of code.";
}  // namespace

void Monitor::Acquire(std::unique_lock<std::mutex>& lock, int count) {
    _free.wait(lock, [&] { return _count == 0; });
    _owner = std::this_thread::get_id();
    _count = count;
}

void Monitor::Enter() {
    std::unique_lock lock(_state);
    if (HeldByCaller()) {
        ++_count;
        return;
    }
    Acquire(lock, 1);
}

bool Monitor::TryEnter() {
    std::unique_lock lock(_state);
    if (HeldByCaller()) {
        ++_count;
        return true;
    }
    if (_count > 0) return false;
    Acquire(lock, 1);
    return true;
}

void Monitor::Exit() {
    // Notified under the lock: the next owner may destroy the monitor once it has it.
    std::lock_guard lock(_state);
    RequireOwner();
    if (--_count == 0) {
        _owner = {};
        _free.notify_one();
    }
}

bool Monitor::IsEntered() const {
    std::lock_guard lock(_state);
    return HeldByCaller();
}

// Callers hold the state mutex, as the count and the owner must be read together.
bool Monitor::HeldByCaller() const { return _count > 0 && _owner == std::this_thread::get_id(); }

void Monitor::RequireOwner() const {
    if (!HeldByCaller()) throw InvalidOperationException(kNotOwner);
}

// Drops every nested entry at once and returns their number, so that Wait can restore the same
// depth: a thread that entered three times still owes three exits afterwards.
int Monitor::ReleaseAll() {
    const int count = _count;
    _count = 0;
    _owner = {};
    _free.notify_one();
    return count;
}

void Monitor::Wait() {
    std::unique_lock lock(_state);
    RequireOwner();
    // Lives on this thread's stack, so its pointer must leave the queue before the call returns: a
    // pulse removes it, or the timeout path does.
    Waiter self;
    _waiters.push_back(&self);
    const int count = ReleaseAll();
    _pulsed.wait(lock, [&] { return self.released; });
    Acquire(lock, count);
}

bool Monitor::Wait(int timeoutMs) {
    std::unique_lock lock(_state);
    RequireOwner();
    Waiter self;
    _waiters.push_back(&self);
    const int count = ReleaseAll();
    const bool pulsed = _pulsed.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMs, 0)),
                                         [&] { return self.released; });
    // The result is decided under the mutex, so without a pulse the entry is surely still queued.
    if (!pulsed) _waiters.erase(std::find(_waiters.begin(), _waiters.end(), &self));
    Acquire(lock, count);
    return pulsed;
}

void Monitor::Pulse() {
    std::unique_lock lock(_state);
    RequireOwner();
    if (_waiters.empty()) return;
    _waiters.front()->released = true;
    _waiters.pop_front();
    // The waiters share one condition variable, so all are woken and those not released go back to
    // sleep.
    _pulsed.notify_all();
}

void Monitor::PulseAll() {
    std::unique_lock lock(_state);
    RequireOwner();
    for (Waiter* w : _waiters) w->released = true;
    _waiters.clear();
    _pulsed.notify_all();
}

}  // namespace Base
