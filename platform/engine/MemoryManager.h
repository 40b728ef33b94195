#pragma once
// The memory manager's reclaim call. Nothing is collected here: each call is counted, so that
// callers can tell a reclaim from none. Runtime::Reset sets the count back to 0. Main thread
// only.

namespace Engine {

class MemoryManager {
public:
    // Asks for freed memory to be reclaimed at once.
    static void Collect();
    // How many times Collect was called since the last reset.
    static int collectCount();
    static void Reset();
};

}  // namespace Engine
