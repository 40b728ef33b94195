#pragma once
// What the actor rules share: finding their data assets, the actor's kind and current
// weapon, the facing vector, and the set-up of a bot's brain and weapons.

#include <string>
#include <string_view>

#include "platform/sim/Assert.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "sim/state/Frame.h"

namespace Match {

class ActorData;
class TimersData;
class WeaponData;

namespace ActorCommon {

// Whether the frame has an asset database (a frame made for a bare run of the system list
// has none, and no actor can exist in it).
bool HasAssets(const Frame& f);

// The asset of that identifier; the assertion fails, naming it, when the data lacks it.
template <class T>
const T& Require(const Frame& f, std::string_view path) {
    const T* asset = f.Assets().Find<T>(path);
    Lockstep::Assert(asset != nullptr, [&] { return "ActorSystem: the data has no asset '" + std::string(path) + "'"; });
    return *asset;
}

// The match's timer asset; null before the clock's set-up stored one.
const TimersData* Timers(const Frame& f);
// The actor's data; the assertion fails for an actor without one.
const ActorData& DataOf(const Frame& f, const Match::Actor& actor);

inline bool IsCop(const Match::Actor& actor) { return actor.Fields.actorType == ACTOR_TYPE::COP; }
inline bool IsInmate(const Match::Actor& actor) { return actor.Fields.actorType == ACTOR_TYPE::INMATE; }
inline bool IsPlayerControlled(const Match::Actor& actor) {
    return actor.Fields.controllerType == CONTROLLER_TYPE::PLAYER;
}
// Driven by the player's input: the actor has no state-machine agent.
inline bool IsHumanDriven(const Match::Actor& actor) { return actor.Fields.HFSMAgent.IsEmpty(); }

// The weapon in the actor's current slot, and its data; null when the slot holds none.
Match::Weapon* CurrentWeapon(Frame& f, const Match::Actor& actor);
const WeaponData* CurrentWeaponData(Frame& f, const Match::Actor& actor);

// A new actor entity; null, with the failure logged (naming `what`), when the pool of 64
// actors is full.
Match::Actor* NewActor(Frame& f, const char* what);
// A new weapon entity configured for the actor with that data (ConfigureWeapon). Null, with
// the failure logged, when the weapon pool is full; nothing is configured then.
Match::Weapon* GiveWeapon(Frame& f, Match::Actor* actor, const WeaponData* data);

// The bot brain's first half: the state-machine agent started on "ZudiduAI", the
// navigation agent given "AINavMeshConfig", the blackboard component given
// "ZudiduAIBlackboard". A data set without the bot graph leaves the agent empty (the bot
// stands still); without the board the bot gets no blackboard.
void InitBotBrain(Frame& f, Match::Actor* actor);
// The second half: the blackboard memory made and filled from
// "ZudiduAIBlackboardInitializer", then the agent event "StartGame".
void StartBotBrain(Frame& f, Match::Actor* actor);
// Raises the event on the actor's state machine (nothing for an actor without one).
void TriggerBotEvent(Frame& f, Match::Actor* actor, std::string_view eventName);

}  // namespace ActorCommon
}  // namespace Match
