#pragma once
// PhysicsMaterial: how a dynamic body moves and meets obstacles.
//   LinearDamping  share of the velocity lost per second: each step multiplies the velocity
//                  by max(0, 1 - LinearDamping x dt), so a pushed pickup slows down and lands.
//   Friction       at a contact, the sliding velocity loses at most Friction times the
//                  velocity stopped along the contact normal (0: slides freely).
//   Restitution    the share of the velocity along the contact normal that bounces back
//                  (0: the body stops against the obstacle, 1: a full bounce).
// A body without a material uses the values of a new material: all zero.

#include "platform/sim/Asset.h"
#include "platform/sim/FP.h"

namespace Lockstep {

class PhysicsMaterial : public Asset {
public:
    FP LinearDamping;
    FP Friction;
    FP Restitution;
};

}  // namespace Lockstep
