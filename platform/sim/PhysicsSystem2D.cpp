/*
 * Runs one physics step per update, finding the physics host by a run-time cast of the frame.
 */
#include "platform/sim/PhysicsSystem2D.h"

#include "platform/sim/FrameBase.h"
#include "platform/sim/IPhysicsHost.h"
#include "platform/sim/PhysicsWorld2D.h"

namespace Lockstep {

void PhysicsSystem2D::Update(FrameBase& frame) {
    if (auto* host = dynamic_cast<IPhysicsHost*>(&frame)) {
        host->Physics().Step();
    }
}

}  // namespace Lockstep
