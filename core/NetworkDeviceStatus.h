#pragma once
// The on/off state of one kind of connection, as a probe reads it: the state at the last
// poll and the one before.

#include <functional>

namespace Framework::Net {

class NetworkDeviceStatus {
public:
    using Probe = std::function<bool()>;

    // Runs the probe once: the state and the previous state both take its result.
    explicit NetworkDeviceStatus(Probe update);

    // The previous state takes the current one, then the probe gives the current one.
    void Update();

    // The state at the last poll.
    bool Status() const { return _status; }
    // The state before the last poll.
    bool PreviousStatus() const { return _previousStatus; }
    // Off before the last poll, on after it.
    bool HasSwitchOn() const { return !_previousStatus && _status; }
    // On before the last poll, off after it.
    bool HasSwitchOff() const { return _previousStatus && !_status; }
    bool HasChanged() const { return _previousStatus != _status; }

private:
    Probe _update;
    bool _previousStatus;
    bool _status;
};

}  // namespace Framework::Net
