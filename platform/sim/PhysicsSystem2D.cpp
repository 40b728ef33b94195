#include "platform/sim/PhysicsSystem2D.h"

#include "platform/sim/FrameBase.h"

namespace Lockstep {

void PhysicsSystem2D::Update(FrameBase& frame) {
    (void)frame;
}

}  // namespace Lockstep
