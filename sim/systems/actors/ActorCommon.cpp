/*
 * Gives the actor code its shared lookups, creation of actors and weapons, and the setup of bot
 * brains. Lookups differ in strictness: DataOf asserts, while the weapon lookups answer null. A
 * bot's brain is built in two steps: InitBotBrain sets up the state machine and names the assets,
 * then StartBotBrain allocates the blackboard from the asset named there and sends the first
 * event.
 */
#include "sim/systems/actors/ActorCommon.h"

#include "platform/sim/AIBlackboard.h"
#include "platform/sim/AIBlackboardInitializer.h"
#include "platform/sim/AIContext.h"
#include "platform/sim/FPMath.h"
#include "platform/sim/FrameContext.h"
#include "platform/sim/HFSMManager.h"
#include "platform/sim/HFSMRoot.h"
#include "platform/sim/Log.h"
#include "platform/sim/NavMeshAgentConfig.h"
#include "sim/systems/ActorSystem.h"
#include "sim/systems/bots/BotBehaviour.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/TimersData.h"
#include "sim/systems/data/WeaponData.h"

namespace Match::ActorCommon {

bool HasAssets(const Frame& f) { return f.Context() != nullptr && f.Context()->Assets != nullptr; }

const TimersData* Timers(const Frame& f) { return f.Global()->timersData(f); }

const ActorData& DataOf(const Frame& f, const Match::Actor& actor) {
    const ActorData* data = actor.Fields.actorData(f);
    Lockstep::Assert(data != nullptr, [&] { return "ActorSystem: actor " + std::to_string(actor.EntityIndex()) + " has no actor data"; });
    return *data;
}

Match::Weapon* CurrentWeapon(Frame& f, const Match::Actor& actor) {
    const int32_t slot = actor.Fields.currentWeaponIndex;
    if (slot < 0 || slot >= ActorFields::weaponsSize) {
        return nullptr;
    }
    return f.GetWeapon(*actor.Fields.weapons(slot));
}

// Null both for an actor with no weapon in hand and for a weapon without data; FindTarget and
// InsideLOSCone rely on this to give up quietly.
const WeaponData* CurrentWeaponData(Frame& f, const Match::Actor& actor) {
    const Match::Weapon* weapon = CurrentWeapon(f, actor);
    return weapon != nullptr ? weapon->Fields.weaponData(f) : nullptr;
}

Match::Actor* NewActor(Frame& f, const char* what) {
    Match::Actor* actor = f.CreateActor();
    // A full pool is logged, not asserted, and the null is handed on, so callers must test the
    // result.
    if (actor == nullptr) {
        Lockstep::Log::Error(std::string("ActorSystem: the actor pool is full; no ") + what + " is made");
    }
    return actor;
}

Match::Weapon* GiveWeapon(Frame& f, Match::Actor* actor, const WeaponData* data) {
    Match::Weapon* weapon = f.CreateWeapon();
    if (weapon == nullptr) {
        Lockstep::Log::Error("ActorSystem: the weapon pool is full; actor " + std::to_string(actor->EntityIndex()) +
                             " gets no weapon '" + (data != nullptr ? data->Path() : std::string("none")) + "'");
        return nullptr;
    }
    // WeaponSystem answers this signal by configuring the weapon and putting it into the
    // inventory, where it may push out another. It asserts on null data; the null test above
    // serves only the log text.
    f.Signals().ConfigureWeapon(actor, weapon, data);
    return weapon;
}

void InitBotBrain(Frame& f, Match::Actor* actor) {
    const Lockstep::AssetDatabase& assets = f.Assets();
    // Without the root asset the state machine is left uninitialised, but the remaining setup
    // still runs.
    if (const auto* root = assets.Find<Lockstep::HFSMRoot>(ActorSystem::BotRootPath)) {
        Lockstep::AIContext context;
        Lockstep::HFSMManager::Init(f, &actor->Fields.HFSMAgent.Data, actor->EntityRef().ToEntityId(), *root, context);
    }
    actor->NavMeshAgent.Config = Lockstep::AssetRefT<Lockstep::NavMeshAgentConfig>::From(
        assets.Find<Lockstep::NavMeshAgentConfig>(ActorSystem::BotNavMeshConfigPath));
    actor->AIBlackboardComponent._Board = Lockstep::AssetRefT<Lockstep::AIBlackboard>::From(
        assets.Find<Lockstep::AIBlackboard>(ActorSystem::BotBlackboardPath));
}

void StartBotBrain(Frame& f, Match::Actor* actor) {
    const Lockstep::EntityId id = actor->EntityRef().ToEntityId();
    if (const auto* board = f.FindAsset(actor->AIBlackboardComponent._Board)) {
        // Memory must exist before the initializer can fill it. With no board asset both steps are
        // skipped and the event is still sent.
        f.Blackboards().Allocate(id, actor->AIBlackboardComponent, *board);
        if (const auto* initializer =
                f.Assets().Find<Lockstep::AIBlackboardInitializer>(ActorSystem::BotBlackboardInitializerPath)) {
            f.Blackboards().Initialize(id, *initializer);
        }
    }
    // Sent last, so that whatever reacts to it finds the blackboard filled.
    TriggerBotEvent(f, actor, BotBehaviour::StartGameEvent);
}

void TriggerBotEvent(Frame& f, Match::Actor* actor, std::string_view eventName) {
    // Events for human-driven actors are dropped here, so callers need not check who controls the
    // actor.
    if (IsHumanDriven(*actor)) {
        return;
    }
    Lockstep::AIContext context;
    Lockstep::HFSMManager::TriggerEvent(f, &actor->Fields.HFSMAgent.Data, actor->EntityRef().ToEntityId(), eventName,
                                        context);
}

}  // namespace Match::ActorCommon
