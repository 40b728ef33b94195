#pragma once
// Small thread facts: sleeping, a readable id per thread, and which thread is the main one.

namespace Base {

// Blocks the calling thread for at least `ms` milliseconds (0 only yields).
void SleepMs(int ms);

// A small number naming the calling thread, fixed for its lifetime: 1 for the first thread
// that asks, then 2, 3, ... in the order threads first ask.
int CurrentThreadId();

// The program's main thread, as the program declares it at start-up.
class MainThread {
public:
    // Marks the calling thread as the main thread.
    static void Set();
    // True on the marked thread; false everywhere before Set.
    static bool IsCurrent();
};

}  // namespace Base
