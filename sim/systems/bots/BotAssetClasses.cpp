/*
 * Makes the bots' decision and action classes known to the asset database by name, together with
 * the parameters that assets can set on them. Two small templates fix the toolkit base for each
 * kind of node, and the registering function calls one of them per class, chaining the fields onto
 * the builder it gets back. The bases are only referred to here, so they have to be registered
 * before this runs.
 */
#include "sim/systems/bots/BotAssetClasses.h"

#include "platform/sim/AssetDatabase.h"
#include "sim/systems/bots/CombatActions.h"
#include "sim/systems/bots/ItemDecisions.h"
#include "sim/systems/bots/MovementActions.h"
#include "sim/systems/bots/TargetDecisions.h"

namespace Match {
namespace {

// Returns the builder so that the caller can chain Field calls; a class without parameters simply
// drops it. The word template before Inherits is required because the builder's type depends on T.
template <class T>
Lockstep::AssetClassBuilder<T> Decision(Lockstep::AssetDatabase& database, const char* name) {
    return database.RegisterClass<T>(name).template Inherits<Lockstep::HFSMDecision>();
}

// Same pattern as Decision with AIAction as the base; choosing the wrong helper would register a
// node under the wrong base.
template <class T>
Lockstep::AssetClassBuilder<T> Action(Lockstep::AssetDatabase& database, const char* name) {
    return database.RegisterClass<T>(name).template Inherits<Lockstep::AIAction>();
}

}  // namespace

void RegisterBotAssetClasses(Lockstep::AssetDatabase& database) {
    Decision<TargetAroundDecision>(database, "TargetAroundDecision");
    Decision<TargetIsCloseEnough>(database, "TargetIsCloseEnough")
        .Field("targetDistanceMax", &TargetIsCloseEnough::targetDistanceMax);
    Decision<TargetIsNullDecision>(database, "TargetIsNullDecision");
    Decision<TargetIsVisibleDecision>(database, "TargetIsVisibleDecision");
    Decision<IsRangedDecision>(database, "IsRangedDecision");
    // Shares a parameter name with TargetIsCloseEnough, but each entry points at its own class's
    // member, so the two are set independently.
    Decision<PlayersAroundDecision>(database, "PlayersAroundDecision")
        .Field("targetDistanceMax", &PlayersAroundDecision::targetDistanceMax);
    Decision<HasLifeDecision>(database, "HasLifeDecision");
    Decision<HasWeaponDecision>(database, "HasWeaponDecision");
    Decision<CanUseLifePack>(database, "CanUseLifePack");
    Decision<CanUseShieldPack>(database, "CanUseShieldPack");
    Decision<LifePickUpAroundDecision>(database, "LifePickUpAroundDecision");
    Decision<PickUpAroundDecision>(database, "PickUpAroundDecision");
    Decision<RoomAroundDecision>(database, "RoomAroundDecision");
    Decision<EmergencyDecision>(database, "EmergencyDecision");

    Action<StopMovementAction>(database, "StopMovementAction");
    Action<WanderAction>(database, "WanderAction").Field("wanderDistance", &WanderAction::wanderDistance);
    Action<ResetWanderAction>(database, "ResetWanderAction");
    Action<GoToTargetAction>(database, "GoToTargetAction")
        .Field("navMeshReset", &GoToTargetAction::navMeshReset)
        .Field("targetDistanceMax", &GoToTargetAction::targetDistanceMax);
    Action<GoToPickUpAction>(database, "GoToPickUpAction").Field("navMeshReset", &GoToPickUpAction::navMeshReset);
    Action<GoToRoomAction>(database, "GoToRoomAction").Field("navMeshReset", &GoToRoomAction::navMeshReset);
    // These names carry the members' leading underscore, unlike navMeshReset on the other actions.
    // The compiler checks the member pointer but not the string, so renaming a member leaves the
    // registered name as it was.
    Action<FleeAction>(database, "FleeAction")
        .Field("_distanceToFleeMax", &FleeAction::_distanceToFleeMax)
        .Field("_navMeshReset", &FleeAction::_navMeshReset)
        .Field("_lookAheadDistance", &FleeAction::_lookAheadDistance);
    Action<AttackAction>(database, "AttackAction");
    Action<ResetAttackAction>(database, "ResetAttackAction");
    Action<SetTargetAction>(database, "SetTargetAction");
    Action<UseHeal>(database, "UseHeal");
    Action<UseShield>(database, "UseShield");
    Action<CheckPickupValidityAction>(database, "CheckPickupValidityAction");
}

}  // namespace Match
