#pragma once
// The one lock of the interpreter. Script state (top-level variables, routines, the
// registry's caches the binder fills) is not built for two threads, so every entry into the
// interpreter holds this lock for the length of the run: a call of a script function from
// host code, a routine step, a program's compilation and its top-level run. Taking it again on
// a thread that holds it costs a counter only, so host code called from a script may call
// back into scripts.
//
//   { InterpreterLock lock; function->CallFunction(arguments); }
//
// Any thread. A thread that waits for the lock must not hold anything a script run could wait
// for.

#include <mutex>

namespace QuorScript {

class InterpreterLock {
public:
    InterpreterLock() {
        if (_depth++ == 0) Mutex().lock();
    }
    ~InterpreterLock() {
        if (--_depth == 0) Mutex().unlock();
    }
    InterpreterLock(const InterpreterLock&) = delete;
    InterpreterLock& operator=(const InterpreterLock&) = delete;

    // Whether the calling thread holds the lock.
    static bool HeldByCurrentThread() { return _depth > 0; }

private:
    static std::mutex& Mutex();
    static thread_local int _depth;
};

}  // namespace QuorScript
