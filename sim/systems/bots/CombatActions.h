#pragma once
// The actions with which a bot aims, fires, uses its packs and keeps its pickup target valid.
// Aiming and firing go through the bot's input component, which the actor system resets
// before every step and applies after it, so an action that wants to fire or heal sets its
// flag again on every tick.
//
//   AttackAction               with a target: fire while the angle a (degrees) between the
//                              bot's facing and the target is below the current weapon's
//                              aiAngle; beyond 1 degree turn toward it with the input
//                              clamp((a / 20) x dt, 0, 1), to the right (negative) or the left
//                              (positive); a target straight behind gives no turn this tick.
//   ResetAttackAction          fire off.
//   SetTargetAction            the bot's own actorTarget (at which its shots fly) becomes the
//                              nearest human-driven actor, dead, alive or escaped; unchanged
//                              when there is none. The blackboard is not touched.
//   UseHeal, UseShield         heal / shield input = canUseAmeliorator.
//   CheckPickupValidityAction  when "PickupTarget" names no existing pickup: the key is
//                              cleared and "PickupCollected" triggered on the bot.

#include "platform/sim/AIAction.h"
#include "platform/sim/FP.h"

namespace Match {

class AttackAction : public Lockstep::AIAction {
public:
    // No turn at or below this many degrees.
    static constexpr Lockstep::FP AlignedAngle = Lockstep::FP::One;
    // The turn input is the angle divided by this, per second.
    static constexpr int32_t TurnDivisor = 20;

    void Update(Lockstep::FrameBase& f, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class ResetAttackAction : public Lockstep::AIAction {
public:
    void Update(Lockstep::FrameBase& f, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class SetTargetAction : public Lockstep::AIAction {
public:
    void Update(Lockstep::FrameBase& f, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class UseHeal : public Lockstep::AIAction {
public:
    void Update(Lockstep::FrameBase& f, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class UseShield : public Lockstep::AIAction {
public:
    void Update(Lockstep::FrameBase& f, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class CheckPickupValidityAction : public Lockstep::AIAction {
public:
    void Update(Lockstep::FrameBase& f, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

}  // namespace Match
