#pragma once
// Engine floats into the simulation's fixed-point numbers, for values the engine side hands
// to the simulation (a player's input). The conversion runs on one machine and its result is
// what travels, so it need not agree across platforms; the simulation itself never sees a
// float.

#include "platform/sim/FP.h"

namespace Lockstep {

// value × 65536 truncated toward zero, within FP's usable range (a value beyond it gives the
// bound; NaN gives 0).
FP FloatToFP(float value);

}  // namespace Lockstep
