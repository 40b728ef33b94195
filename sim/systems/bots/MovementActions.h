#pragma once
// The actions that move a bot over the navigation mesh. They only set the target of the
// bot's navigation agent on mesh "Map" (keeping its speed); the navigation system walks it
// there. P is the bot's position. The going-to actions share the re-path counter
// "NavMeshTimeCounter" (see BotBehaviour); a missing target, pickup or room ends them
// without effect and without touching the counter.
//
//   StopMovementAction  the agent's target becomes P: the bot stops where it stands.
//   ResetWanderAction   "WanderPosition" becomes the zero vector (no destination).
//   WanderAction        on its way to "WanderPosition" (not zero, at least 0.5 away) the bot
//                       only watches for being stuck: standing exactly still for more than
//                       0.5 s it gives the destination up. Otherwise it tries up to 3 random
//                       points at a distance in [wanderDistance.X, wanderDistance.Y) (draws x,
//                       y in [-1, 1) and the radius, in that order), snapped to the mesh with
//                       the bot's agent as region filter, until one lies more than 1 away; that
//                       one becomes the agent's target and "WanderPosition".
//   GoToTargetAction    chases the target: farther than targetDistanceMax it is dropped;
//                       otherwise re-paths to it every navMeshReset seconds.
//   GoToPickUpAction    walks to "PickupTarget" every navMeshReset seconds; beside a closed
//                       loot box (nearer than its body radius) it asks to open it, and it
//                       leaves a loot box that is being opened alone.
//   GoToRoomAction      walks to the centre of "RoomTarget" every navMeshReset seconds.
//   FleeAction          runs from "ActorTarget" (taken as it is, dead or alive): farther
//                       than _distanceToFleeMax it is dropped; otherwise every _navMeshReset
//                       seconds the bot heads for P + _lookAheadDistance x (P - T), snapped to
//                       the mesh with the frame's regions as filter.

#include "platform/sim/AIAction.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"

namespace Match {

class StopMovementAction : public Lockstep::AIAction {
public:
    void Update(Lockstep::FrameBase& f, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class ResetWanderAction : public Lockstep::AIAction {
public:
    void Update(Lockstep::FrameBase& f, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class WanderAction : public Lockstep::AIAction {
public:
    // A destination nearer than this is reached.
    static constexpr Lockstep::FP ArrivalDistance = Lockstep::FP::FromRaw(Lockstep::FP::RawOne / 2);
    // Seconds of standing exactly still after which the destination is given up.
    static constexpr Lockstep::FP StuckTime = Lockstep::FP::FromRaw(Lockstep::FP::RawOne / 2);
    static constexpr int32_t Tries = 3;
    // A new destination must lie farther than this from the bot.
    static constexpr Lockstep::FP MinimumStep = Lockstep::FP::One;

    // X: the smallest, Y: the largest wander radius.
    Lockstep::FPVector2 wanderDistance;

    void Update(Lockstep::FrameBase& f, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class GoToTargetAction : public Lockstep::AIAction {
public:
    Lockstep::FP navMeshReset;
    Lockstep::FP targetDistanceMax;

    void Update(Lockstep::FrameBase& f, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class GoToPickUpAction : public Lockstep::AIAction {
public:
    Lockstep::FP navMeshReset;

    void Update(Lockstep::FrameBase& f, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class GoToRoomAction : public Lockstep::AIAction {
public:
    Lockstep::FP navMeshReset;

    void Update(Lockstep::FrameBase& f, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class FleeAction : public Lockstep::AIAction {
public:
    Lockstep::FP _distanceToFleeMax;
    Lockstep::FP _navMeshReset;
    Lockstep::FP _lookAheadDistance;

    void Update(Lockstep::FrameBase& f, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

}  // namespace Match
