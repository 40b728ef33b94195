#pragma once
// The decisions with which a bot picks, checks and drops the actor it deals with ("ActorTarget"
// of its blackboard). P is the deciding bot's position; "the target" is what the target
// lookup (ZudiduUtils::GetActorTargetFromBB) gives, which clears the key of a target that is
// gone, dead or escaped.
//
//   TargetAroundDecision     the nearest actor in the bot's rooms it may attack (room scan):
//                            not itself, alive, not a cop when the bot is a cop, not in a
//                            bush unless the bot is in one, no human unless the match's
//                            aiFocusPlayer is set, and no farther than the candidate's own
//                            visibilityDistance. A cop that is escaping takes the first such
//                            candidate. In emergency mode an inmate bot replaces a best
//                            candidate that is a human inmate by the next candidate, whatever
//                            its distance. Writes "ActorTarget" when it finds one.
//   TargetIsCloseEnough      the bot's last shooter within targetDistanceMax (at exactly that
//                            distance too): writes it to "ActorTarget".
//   TargetIsNullDecision     no target.
//   TargetIsVisibleDecision  two lines from P, 0.25 to either side, to the target's centre
//                            each cross fewer than 2 solid bodies or colliders (the bot's own
//                            body not counted; the target's body is the one allowed).
//   IsRangedDecision         the target strictly nearer than the current weapon's aiRange.
//   PlayersAroundDecision    an alive actor not driven by the AI (controllerType PLAYER)
//                            within targetDistanceMax (at exactly that distance too).

#include "platform/sim/FP.h"
#include "platform/sim/HFSMDecision.h"

namespace Match {

class TargetAroundDecision : public Lockstep::HFSMDecision {
public:
    bool Decide(Lockstep::FrameBase& f, Lockstep::HFSMData* fsm, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class TargetIsCloseEnough : public Lockstep::HFSMDecision {
public:
    Lockstep::FP targetDistanceMax;

    bool Decide(Lockstep::FrameBase& f, Lockstep::HFSMData* fsm, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class TargetIsNullDecision : public Lockstep::HFSMDecision {
public:
    bool Decide(Lockstep::FrameBase& f, Lockstep::HFSMData* fsm, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class TargetIsVisibleDecision : public Lockstep::HFSMDecision {
public:
    // Half the width of the corridor tested between the bot and its target.
    static constexpr Lockstep::FP SideOffset = Lockstep::FP::FromRaw(Lockstep::FP::RawOne / 4);
    // A line with this many hits or more is blocked.
    static constexpr int32_t BlockingHits = 2;

    bool Decide(Lockstep::FrameBase& f, Lockstep::HFSMData* fsm, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class IsRangedDecision : public Lockstep::HFSMDecision {
public:
    bool Decide(Lockstep::FrameBase& f, Lockstep::HFSMData* fsm, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class PlayersAroundDecision : public Lockstep::HFSMDecision {
public:
    Lockstep::FP targetDistanceMax;

    bool Decide(Lockstep::FrameBase& f, Lockstep::HFSMData* fsm, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

}  // namespace Match
