#pragma once
// KCCData: the character mover's settings, linked from an actor kind's data (kcc).
//   radius              radius of the circle used to find contacts
//   maxContacts         at most this many contacts are considered, nearest first
//   allowedPenetration  penetration depth tolerated without correction
//   correctionSpeed     rate of the gentle penetration correction, per second
//   acceleration        growth of the velocity per second, as a multiple of the desired one
//   Debug               draws the contacts and the correction

#include <cstdint>

#include "platform/sim/Asset.h"
#include "platform/sim/FP.h"

namespace Match {

using Lockstep::FP;
using namespace Lockstep::Literals;

class KCCData : public Lockstep::Asset {
public:
    FP radius = 0.5_FP;
    int32_t maxContacts = 8;
    FP allowedPenetration = 0.1_FP;
    FP correctionSpeed = 10_FP;
    FP acceleration = 10_FP;
    bool Debug = false;
};

}  // namespace Match
