/*
 * Passes the physics settings through a bit stream one field at a time, so the order of the calls
 * fixes the layout of the serialised form.
 */
#include "platform/sim/SimulationConfig.h"

namespace Lockstep {

void PhysicsSettings::Serialize(BitStream& stream) {
    stream.Serialize(Gravity);
    stream.Serialize(PenetrationAllowance);
    stream.Serialize(PenetrationCorrection);
    stream.Serialize(MinLinearIntegration);
    stream.Serialize(SleepTime);
    stream.Serialize(LinearSleepTolerance);
    stream.Serialize(AngularSleepTolerance);
    stream.Serialize(SolverIterations);
    stream.Serialize(SubSteps);
    stream.Serialize(UseAngularVelocity);
    stream.Serialize(RaiseCollisionEventsForStatics);
    stream.Serialize(UseMultithreading);
    stream.Serialize(AllowSleeping);
    stream.Serialize(UseIslandSleepDetection);
    // A field added to the struct needs its own call here: the defaulted equality picks it up by
    // itself, this list does not.
    stream.Serialize(UseVerticalTransform);
}

}  // namespace Lockstep
