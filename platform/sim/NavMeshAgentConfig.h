#pragma once
// NavMeshAgentConfig: how a navigation agent walks its path (the bots use the configuration
// identified by "AINavMeshConfig").
//   Speed             the most distance per second along the path.
//   Acceleration      growth of the speed per second, from 0 up to Speed.
//   AngularSpeed      the most turn per second, in radians, when UpdateRotation is set.
//   StoppingDistance  the agent has reached its target when it is this near to it.
//   UpdateRotation    whether the agent turns its transform to face where it walks.

#include "platform/sim/Asset.h"
#include "platform/sim/FP.h"

namespace Lockstep {

class NavMeshAgentConfig : public Asset {
public:
    FP Speed = FP::FromInt(3);
    FP Acceleration = FP::FromInt(10);
    FP AngularSpeed = FP::FromInt(10);
    FP StoppingDistance = 0.1_FP;
    bool UpdateRotation = true;
};

}  // namespace Lockstep
