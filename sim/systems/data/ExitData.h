#pragma once
// ExitData: one kind of escape exit.
//   shapeConfig              the exit's body (its area)
//   timeToUnlockExit         waiting time of the first escape
//   timetoExitAfterFirstOne  waiting time of the later ones
//   roomId                   index of the exit's room in the map's rooms
//   moneyNeeded              price of an escape in money mode
//   maxExitPlaces            escapes through this exit

#include <cstdint>

#include "platform/sim/Asset.h"
#include "platform/sim/FP.h"
#include "platform/sim/Shape2DConfig.h"

namespace Match {

using Lockstep::FP;

class ExitData : public Lockstep::Asset {
public:
    Lockstep::Shape2DConfig shapeConfig;
    FP timeToUnlockExit;
    FP timetoExitAfterFirstOne;
    int32_t roomId = 0;
    int32_t moneyNeeded = 0;
    int32_t maxExitPlaces = 0;
};

}  // namespace Match
