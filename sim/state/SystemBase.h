#pragma once
// Match::SystemBase: the base of the match's own systems. It is the package's SystemBase
// with the frame handed over as the match frame, so a system's hooks take Frame&.

#include "platform/sim/Assert.h"
#include "platform/sim/SystemBase.h"
#include "sim/state/Frame.h"

namespace Match {

class SystemBase : public Lockstep::SystemBase {
public:
    void OnInit(Lockstep::FrameBase& frame) final { OnInit(MatchFrame(frame)); }
    void OnEnabled(Lockstep::FrameBase& frame) final { OnEnabled(MatchFrame(frame)); }
    void OnDisabled(Lockstep::FrameBase& frame) final { OnDisabled(MatchFrame(frame)); }
    void Update(Lockstep::FrameBase& frame) final { Update(MatchFrame(frame)); }

    virtual void OnInit(Frame& f) { (void)f; }
    virtual void OnEnabled(Frame& f) { (void)f; }
    virtual void OnDisabled(Frame& f) { (void)f; }
    virtual void Update(Frame& f) = 0;

private:
    static Frame& MatchFrame(Lockstep::FrameBase& frame) {
        Frame* match = dynamic_cast<Frame*>(&frame);
        Lockstep::Assert(match != nullptr, "a match system was given a frame that is not a match frame");
        return *match;
    }
};

}  // namespace Match
