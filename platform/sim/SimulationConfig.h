#pragma once
// The simulation configuration asset: the settings of the 2D physics and of the
// navigation agents. The physics settings are copied into the frame's records when a frame
// is made, so they are plain data without padding and have a bit-stream form.

#include <cstdint>
#include <type_traits>

#include "platform/sim/Asset.h"
#include "platform/sim/BitStream.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"

namespace Lockstep {

struct PhysicsSettings {
    FPVector2 Gravity;
    FP PenetrationAllowance = 0.01_FP;
    FP PenetrationCorrection = 0.4_FP;
    FP MinLinearIntegration = 0.001_FP;
    FP SleepTime = 0.5_FP;
    FP LinearSleepTolerance = 0.02_FP;
    FP AngularSleepTolerance = 0.02_FP;
    int32_t SolverIterations = 4;
    int32_t SubSteps = 1;
    bool UseAngularVelocity = false;
    bool RaiseCollisionEventsForStatics = true;
    bool UseMultithreading = false;
    bool AllowSleeping = false;
    bool UseIslandSleepDetection = false;
    bool UseVerticalTransform = false;
    uint8_t _padding[2] = {0, 0};

    // Every field but the padding, in declaration order (bools as one bit).
    void Serialize(BitStream& stream);

    friend bool operator==(const PhysicsSettings&, const PhysicsSettings&) = default;
};

static_assert(std::has_unique_object_representations_v<PhysicsSettings>);

struct NavMeshAgentSettings {
    FP AvoidanceRange = FP::FromInt(5);
    bool UseLegacyAvoidance = false;
    bool UseMultithreading = false;
    bool SteeringCallbacks = false;
    bool AvoidanceCallbacks = false;

    friend bool operator==(const NavMeshAgentSettings&, const NavMeshAgentSettings&) = default;
};

class SimulationConfig : public Asset {
public:
    PhysicsSettings Physics;
    NavMeshAgentSettings NavMeshAgent;
};

}  // namespace Lockstep
