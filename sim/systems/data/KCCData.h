#pragma once
// KCCData: the character mover's settings, linked from an actor kind's data (kcc).
//   radius              radius of the circle used to find contacts
//   maxContacts         at most this many contacts are considered, nearest first
//   allowedPenetration  penetration depth tolerated without correction
//   correctionSpeed     rate of the gentle penetration correction, per second
//   acceleration        growth of the velocity per second, as a multiple of the desired one
//   Debug               draws the contacts and the correction
//
// The mover (Move = ComputeRawMovement, then SteerAndMove) moves an actor's transform by
// its desired velocity: it finds what the actor's circle touches, slides the motion along
// the nearest obstacle it heads into, pushes the actor out of what it stands in, and
// smooths the actor's speed. See sim/systems/actors/KCCData.cpp.

#include <cstdint>

#include "platform/sim/Asset.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "sim/state/EntityRef.h"
#include "sim/systems/actors/KCCMovementData.h"

namespace Match {

class Frame;
struct KCC;

using Lockstep::FP;
using namespace Lockstep::Literals;

class KCCData : public Lockstep::Asset {
public:
    // Stores this asset in the actor's mover component.
    void Init(KCC& kcc) const;
    // ComputeRawMovement, then SteerAndMove with its result; returns that result. excluded
    // is an entity the actor passes through (its hiding place), or none.
    KCCMovementData Move(Frame& f, EntityRef actor, Lockstep::FPVector2 desiredVelocity,
                         EntityRef excluded = EntityRef::None) const;
    // The contacts of the actor's circle and what they make of the desired velocity; moves
    // nothing. Raises OnCollisionActorDestructible for every live movable prop handled.
    KCCMovementData ComputeRawMovement(Frame& f, EntityRef actor, Lockstep::FPVector2 desiredVelocity,
                                       EntityRef excluded = EntityRef::None) const;
    // Updates the actor's mover component (velocity, correction, finalMotion) and moves its
    // transform by finalMotion.
    void SteerAndMove(Frame& f, EntityRef actor, const KCCMovementData& movement) const;

    FP radius = 0.5_FP;
    int32_t maxContacts = 8;
    FP allowedPenetration = 0.1_FP;
    FP correctionSpeed = 10_FP;
    FP acceleration = 10_FP;
    bool Debug = false;
};

}  // namespace Match
