#pragma once
// SystemBase: one rule of the simulation. A simulation is an ordered list of systems; a
// system's RuntimeIndex is its position in that list (set by the Simulator), which the
// frame uses to address it in its set of enabled systems. The list order is the order in
// which systems run and receive signals, so it is part of the rules.

#include <cstdint>

namespace Lockstep {

class FrameBase;

class SystemBase {
public:
    virtual ~SystemBase() = default;

    // Whether the system is enabled when a frame is made; true unless overridden.
    virtual bool StartEnabled() const { return true; }
    // Once, on the first frame, before any Update.
    virtual void OnInit(FrameBase& frame) { (void)frame; }
    virtual void OnEnabled(FrameBase& frame) { (void)frame; }
    virtual void OnDisabled(FrameBase& frame) { (void)frame; }
    // Every tick while the system is enabled.
    virtual void Update(FrameBase& frame) = 0;

    // The position in the simulation's list; -1 before the system is in one.
    int32_t RuntimeIndex() const { return _runtimeIndex; }

private:
    friend class Simulator;
    int32_t _runtimeIndex = -1;
};

}  // namespace Lockstep
