#pragma once
// StopSignals: how a server program waits for SIGINT or SIGTERM. Made before the program
// starts any thread, it blocks the two signals (the threads started later inherit the mask),
// so neither ends the process before Wait takes it; the destructor restores the mask.

#include <csignal>

namespace Base {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Blocks until one of the two arrives; the signal's number.
    int Wait();

private:
    sigset_t _set;
    sigset_t _previous;
};

}  // namespace Base
