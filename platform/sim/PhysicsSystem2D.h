#pragma once
// PhysicsSystem2D: the physics pre-step, the first system of the match's list. Each tick it
// steps the 2D physics of the frame (PhysicsWorld2D::Step): moves the dynamic bodies and
// raises the collision and trigger callbacks of the tick through the frame's IPhysicsHost.
// A frame that is not a physics host is left alone.

#include "platform/sim/SystemBase.h"

namespace Lockstep {

class PhysicsSystem2D : public SystemBase {
public:
    void Update(FrameBase& frame) override;
};

}  // namespace Lockstep
