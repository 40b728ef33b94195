/*
 * Ties each bot node class of the simulation to a holder class that the engine-side database can
 * register and look up. Two alias templates choose the toolkit base, one for decisions and one for
 * actions, and the holders derive from them with empty bodies. RegisterBotNodeAssets passes the
 * holders to the database, and the lookup aliases lead from a node back to its holder. A new node
 * therefore needs three matching entries: the holder, its lookup alias and its registration.
 */
#pragma once
// The holders of the bots' decision and action nodes: each named after the node's class
// with "Asset" appended, on the bot toolkit's decision or action holder base, with its
// "...AssetExts" lookup from the node (GetEngineAsset). Nodes carry nothing of the client's.

#include "platform/sim_engine/AssetWrapper.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "platform/sim_engine/PackageAssets.h"
#include "sim/systems/bots/CombatActions.h"
#include "sim/systems/bots/ItemDecisions.h"
#include "sim/systems/bots/MovementActions.h"
#include "sim/systems/bots/TargetDecisions.h"

namespace Game {

// Puts the wrapper on HFSMDecisionAsset; the DataAsset alias of the plain data holders uses
// AssetBase there unless told otherwise.
template <class Node>
using DecisionAsset = Lockstep::AssetWrapper<Node, Lockstep::HFSMDecisionAsset>;
// The same wrapper on AIActionAsset. For one node, DecisionAsset and ActionAsset give two
// unrelated types, so the alias a holder derives from settles its kind.
template <class Node>
using ActionAsset = Lockstep::AssetWrapper<Node, Lockstep::AIActionAsset>;

// Each holder is a class of its own and not one more alias, so every node has a distinct named
// type to give to RegisterWrapper and AssetExts.
class TargetAroundDecisionAsset final : public DecisionAsset<Match::TargetAroundDecision> {};
// The name has no "Decision" in it because the node's class has none; read the kind from the base,
// not from the name.
class TargetIsCloseEnoughAsset final : public DecisionAsset<Match::TargetIsCloseEnough> {};
class TargetIsNullDecisionAsset final : public DecisionAsset<Match::TargetIsNullDecision> {};
class TargetIsVisibleDecisionAsset final : public DecisionAsset<Match::TargetIsVisibleDecision> {};
class IsRangedDecisionAsset final : public DecisionAsset<Match::IsRangedDecision> {};
class PlayersAroundDecisionAsset final : public DecisionAsset<Match::PlayersAroundDecision> {};
class HasLifeDecisionAsset final : public DecisionAsset<Match::HasLifeDecision> {};
class HasWeaponDecisionAsset final : public DecisionAsset<Match::HasWeaponDecision> {};
// The CanUse holders are decisions, while the UseHeal and UseShield holders further down are
// actions, so the similar names sit on different bases.
class CanUseLifePackAsset final : public DecisionAsset<Match::CanUseLifePack> {};
class CanUseShieldPackAsset final : public DecisionAsset<Match::CanUseShieldPack> {};
class LifePickUpAroundDecisionAsset final : public DecisionAsset<Match::LifePickUpAroundDecision> {};
class PickUpAroundDecisionAsset final : public DecisionAsset<Match::PickUpAroundDecision> {};
class RoomAroundDecisionAsset final : public DecisionAsset<Match::RoomAroundDecision> {};
class EmergencyDecisionAsset final : public DecisionAsset<Match::EmergencyDecision> {};
// From here to the end of the list the holders sit on the action base. The Reset nodes have
// holders separate from those of the actions they are named after.
class StopMovementActionAsset final : public ActionAsset<Match::StopMovementAction> {};
class WanderActionAsset final : public ActionAsset<Match::WanderAction> {};
class ResetWanderActionAsset final : public ActionAsset<Match::ResetWanderAction> {};
class GoToTargetActionAsset final : public ActionAsset<Match::GoToTargetAction> {};
class GoToPickUpActionAsset final : public ActionAsset<Match::GoToPickUpAction> {};
class GoToRoomActionAsset final : public ActionAsset<Match::GoToRoomAction> {};
class FleeActionAsset final : public ActionAsset<Match::FleeAction> {};
class AttackActionAsset final : public ActionAsset<Match::AttackAction> {};
class ResetAttackActionAsset final : public ActionAsset<Match::ResetAttackAction> {};
class SetTargetActionAsset final : public ActionAsset<Match::SetTargetAction> {};
// Another pair without the kind in the name: both are actions, and their lookups are
// UseHealAssetExts and UseShieldAssetExts.
class UseHealAsset final : public ActionAsset<Match::UseHeal> {};
class UseShieldAsset final : public ActionAsset<Match::UseShield> {};
class CheckPickupValidityActionAsset final : public ActionAsset<Match::CheckPickupValidityAction> {};

using TargetAroundDecisionAssetExts = Lockstep::AssetExts<TargetAroundDecisionAsset>;
using TargetIsCloseEnoughAssetExts = Lockstep::AssetExts<TargetIsCloseEnoughAsset>;
using TargetIsNullDecisionAssetExts = Lockstep::AssetExts<TargetIsNullDecisionAsset>;
using TargetIsVisibleDecisionAssetExts = Lockstep::AssetExts<TargetIsVisibleDecisionAsset>;
using IsRangedDecisionAssetExts = Lockstep::AssetExts<IsRangedDecisionAsset>;
using PlayersAroundDecisionAssetExts = Lockstep::AssetExts<PlayersAroundDecisionAsset>;
using HasLifeDecisionAssetExts = Lockstep::AssetExts<HasLifeDecisionAsset>;
using HasWeaponDecisionAssetExts = Lockstep::AssetExts<HasWeaponDecisionAsset>;
using CanUseLifePackAssetExts = Lockstep::AssetExts<CanUseLifePackAsset>;
using CanUseShieldPackAssetExts = Lockstep::AssetExts<CanUseShieldPackAsset>;
using LifePickUpAroundDecisionAssetExts = Lockstep::AssetExts<LifePickUpAroundDecisionAsset>;
using PickUpAroundDecisionAssetExts = Lockstep::AssetExts<PickUpAroundDecisionAsset>;
using RoomAroundDecisionAssetExts = Lockstep::AssetExts<RoomAroundDecisionAsset>;
using EmergencyDecisionAssetExts = Lockstep::AssetExts<EmergencyDecisionAsset>;
using StopMovementActionAssetExts = Lockstep::AssetExts<StopMovementActionAsset>;
using WanderActionAssetExts = Lockstep::AssetExts<WanderActionAsset>;
using ResetWanderActionAssetExts = Lockstep::AssetExts<ResetWanderActionAsset>;
using GoToTargetActionAssetExts = Lockstep::AssetExts<GoToTargetActionAsset>;
using GoToPickUpActionAssetExts = Lockstep::AssetExts<GoToPickUpActionAsset>;
using GoToRoomActionAssetExts = Lockstep::AssetExts<GoToRoomActionAsset>;
using FleeActionAssetExts = Lockstep::AssetExts<FleeActionAsset>;
using AttackActionAssetExts = Lockstep::AssetExts<AttackActionAsset>;
using ResetAttackActionAssetExts = Lockstep::AssetExts<ResetAttackActionAsset>;
using SetTargetActionAssetExts = Lockstep::AssetExts<SetTargetActionAsset>;
using UseHealAssetExts = Lockstep::AssetExts<UseHealAsset>;
using UseShieldAssetExts = Lockstep::AssetExts<UseShieldAsset>;
using CheckPickupValidityActionAssetExts = Lockstep::AssetExts<CheckPickupValidityActionAsset>;

// Registers the holders above with the engine-side database.
void RegisterBotNodeAssets();

}  // namespace Game
