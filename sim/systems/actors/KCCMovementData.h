#pragma once
// KCCMovementData: the result of one move of the character mover: the push out of the
// obstacles the actor's circle reaches into (correction), the desired velocity after
// sliding along the nearest obstacle it heads into (motion), and how deep the actor stood
// in that obstacle (maxPenetration; 0 when the motion did not head into it).

#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"

namespace Match {

struct KCCMovementData {
    Lockstep::FPVector2 correction;
    Lockstep::FPVector2 motion;
    Lockstep::FP maxPenetration;
};

}  // namespace Match
