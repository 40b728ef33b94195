#pragma once
// Registers the bots' decision and action node classes with a database, each under its
// class name with the toolkit's base field "Label" and its own parameters:
//   decisions  TargetAroundDecision, TargetIsCloseEnough ("targetDistanceMax"),
//              TargetIsNullDecision, TargetIsVisibleDecision, IsRangedDecision,
//              PlayersAroundDecision ("targetDistanceMax"), HasLifeDecision,
//              HasWeaponDecision, CanUseLifePack, CanUseShieldPack,
//              LifePickUpAroundDecision, PickUpAroundDecision, RoomAroundDecision,
//              EmergencyDecision
//   actions    StopMovementAction, WanderAction ("wanderDistance"), ResetWanderAction,
//              GoToTargetAction ("navMeshReset", "targetDistanceMax"), GoToPickUpAction
//              ("navMeshReset"), GoToRoomAction ("navMeshReset"), FleeAction
//              ("_distanceToFleeMax", "_navMeshReset", "_lookAheadDistance"), AttackAction,
//              ResetAttackAction, SetTargetAction, UseHeal, UseShield,
//              CheckPickupValidityAction
// The toolkit's own classes (RegisterAIAssetClasses) must be registered first; the match's
// registration (RegisterMatchAssetClasses) does both.

namespace Lockstep {
class AssetDatabase;
}

namespace Match {

void RegisterBotAssetClasses(Lockstep::AssetDatabase& database);

}  // namespace Match
