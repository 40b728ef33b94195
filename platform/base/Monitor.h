#pragma once
// A re-entrant lock with a wait/pulse queue, as the platform's monitors behave:
// - Enter may be called again by the owner; Exit must match each Enter.
// - Wait releases the lock entirely (whatever the nesting), sleeps until a Pulse picks this
//   waiter (first come, first picked) or PulseAll wakes every waiter, then takes the lock
//   back with the same nesting. A pulse with nobody waiting is lost.
// - Exit, Wait and Pulse by a thread that does not own the lock raise
//   InvalidOperationException.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Base {

class Monitor {
public:
    Monitor() = default;
    Monitor(const Monitor&) = delete;
    Monitor& operator=(const Monitor&) = delete;

    void Enter();
    bool TryEnter();
    void Exit();
    bool IsEntered() const;  // by the calling thread

    void Wait();
    // Waits at most `timeoutMs`; false when the time ran out without a pulse. Either way the
    // lock is held again on return.
    bool Wait(int timeoutMs);
    void Pulse();
    void PulseAll();

private:
    struct Waiter {
        bool released = false;
    };
    // With _state held: the calling thread owns the monitor.
    bool HeldByCaller() const;
    void RequireOwner() const;
    // With `lock` on _state: waits until nobody owns the monitor, then owns it `count` times.
    void Acquire(std::unique_lock<std::mutex>& lock, int count);
    int ReleaseAll();

    mutable std::mutex _state;
    std::condition_variable _free;     // the owner count dropped to 0
    std::condition_variable _pulsed;   // some waiter was released
    std::thread::id _owner;
    int _count = 0;
    std::deque<Waiter*> _waiters;      // oldest first
};

// Holds a monitor for the lifetime of the scope.
class MonitorLock {
public:
    explicit MonitorLock(Monitor& monitor) : _monitor(monitor) { _monitor.Enter(); }
    ~MonitorLock() { _monitor.Exit(); }
    MonitorLock(const MonitorLock&) = delete;
    MonitorLock& operator=(const MonitorLock&) = delete;

private:
    Monitor& _monitor;
};

}  // namespace Base
