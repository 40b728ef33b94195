#pragma once
// The decisions with which a bot looks after its health and equipment, looks for pickups,
// heads for the active exit and joins the final rush. P is the bot's position. None of them
// clears a key: a false answer leaves "PickupTarget" and "RoomTarget" as they were.
//
//   HasLifeDecision           HP / baseHP > 0.25.
//   HasWeaponDecision         the current slot is not the melee slot 0 and its weapon has
//                             ammunition in the magazine.
//   CanUseLifePack            a heal pack, HP < baseHP - HPAdd of "HPPickup" (a whole pack
//                             fits) and canUseAmeliorator.
//   CanUseShieldPack          the same for shield packs, Shield and "ShieldPickup".
//   LifePickUpAroundDecision  the nearest heal or shield pack in the bot's rooms (room scan):
//                             written to "PickupTarget".
//   PickUpAroundDecision      the nearest pickup in the bot's rooms that lies on mesh "Map"
//                             and is not a melee weapon: written to "PickupTarget".
//   RoomAroundDecision        the room of the active exit (by the exit data's roomId), when the
//                             bot does not stand in it already: written to "RoomTarget".
//   EmergencyDecision         in emergency mode, whether the bot is among the share of its
//                             kind that rushes now: with k the actors of its kind before it in
//                             the actor order and N the match's count of its kind, the timers'
//                             curve perAIEmergencyMode at the helicopter's progress is at least
//                             k / N. With N (or the helicopter time) 0 the answer is false.

#include "platform/sim/HFSMDecision.h"

namespace Match {

class HasLifeDecision : public Lockstep::HFSMDecision {
public:
    bool Decide(Lockstep::FrameBase& f, Lockstep::HFSMData* fsm, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class HasWeaponDecision : public Lockstep::HFSMDecision {
public:
    bool Decide(Lockstep::FrameBase& f, Lockstep::HFSMData* fsm, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class CanUseLifePack : public Lockstep::HFSMDecision {
public:
    bool Decide(Lockstep::FrameBase& f, Lockstep::HFSMData* fsm, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class CanUseShieldPack : public Lockstep::HFSMDecision {
public:
    bool Decide(Lockstep::FrameBase& f, Lockstep::HFSMData* fsm, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class LifePickUpAroundDecision : public Lockstep::HFSMDecision {
public:
    bool Decide(Lockstep::FrameBase& f, Lockstep::HFSMData* fsm, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class PickUpAroundDecision : public Lockstep::HFSMDecision {
public:
    bool Decide(Lockstep::FrameBase& f, Lockstep::HFSMData* fsm, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class RoomAroundDecision : public Lockstep::HFSMDecision {
public:
    bool Decide(Lockstep::FrameBase& f, Lockstep::HFSMData* fsm, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

class EmergencyDecision : public Lockstep::HFSMDecision {
public:
    bool Decide(Lockstep::FrameBase& f, Lockstep::HFSMData* fsm, Lockstep::EntityId e, Lockstep::AIContext& c) const override;
};

}  // namespace Match
