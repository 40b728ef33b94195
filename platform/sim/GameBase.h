#pragma once
// GameBase: the object that drives a simulation (the local driver, later the networked
// runner). Events are raised with it, and it is told of every event raised to the
// presentation before the event's own subscribers run.

namespace Lockstep {

class EventBase;

class GameBase {
public:
    virtual ~GameBase() = default;
    // Called by EventBase::Raise for every event; does nothing unless overridden.
    virtual void OnEventRaised(EventBase& event) { (void)event; }
};

}  // namespace Lockstep
