#pragma once
// WakeSignal: how other threads wake a network thread that waits for datagrams (an event
// descriptor the thread polls beside its socket). Raise may be called from any thread.

namespace Rooms::internal {

class WakeSignal {
public:
    WakeSignal();
    ~WakeSignal();
    WakeSignal(const WakeSignal&) = delete;
    WakeSignal& operator=(const WakeSignal&) = delete;

    int Descriptor() const { return _fd; }
    void Raise();
    // Takes back what was raised (after a wait saw it).
    void Clear();
    // Waits for a raise or the time to pass; true when raised.
    bool Wait(int timeoutMs);

private:
    int _fd;
};

}  // namespace Rooms::internal
