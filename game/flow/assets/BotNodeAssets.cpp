/*
 * Hands the holder classes of the bots' decision and action nodes to the engine-side database, one
 * RegisterWrapper call for each class. It runs as the last step of
 * RegisterSimulationAssetWrappers, whose once flag keeps a repeated start from registering the
 * holders again, so it has no guard of its own.
 */
#include "game/flow/assets/BotNodeAssets.h"

namespace Game {

void RegisterBotNodeAssets() {
    using Lockstep::EngineAssetDatabase;
    // The calls follow the order of the classes in the header, decisions first, so the two lists
    // can be compared entry by entry when a node is added.
    EngineAssetDatabase::RegisterWrapper<TargetAroundDecisionAsset>();
    EngineAssetDatabase::RegisterWrapper<TargetIsCloseEnoughAsset>();
    EngineAssetDatabase::RegisterWrapper<TargetIsNullDecisionAsset>();
    EngineAssetDatabase::RegisterWrapper<TargetIsVisibleDecisionAsset>();
    EngineAssetDatabase::RegisterWrapper<IsRangedDecisionAsset>();
    EngineAssetDatabase::RegisterWrapper<PlayersAroundDecisionAsset>();
    EngineAssetDatabase::RegisterWrapper<HasLifeDecisionAsset>();
    EngineAssetDatabase::RegisterWrapper<HasWeaponDecisionAsset>();
    EngineAssetDatabase::RegisterWrapper<CanUseLifePackAsset>();
    EngineAssetDatabase::RegisterWrapper<CanUseShieldPackAsset>();
    EngineAssetDatabase::RegisterWrapper<LifePickUpAroundDecisionAsset>();
    EngineAssetDatabase::RegisterWrapper<PickUpAroundDecisionAsset>();
    EngineAssetDatabase::RegisterWrapper<RoomAroundDecisionAsset>();
    EngineAssetDatabase::RegisterWrapper<EmergencyDecisionAsset>();
    // The actions start here; they register through the same call, since each holder class already
    // carries its own base.
    EngineAssetDatabase::RegisterWrapper<StopMovementActionAsset>();
    EngineAssetDatabase::RegisterWrapper<WanderActionAsset>();
    EngineAssetDatabase::RegisterWrapper<ResetWanderActionAsset>();
    EngineAssetDatabase::RegisterWrapper<GoToTargetActionAsset>();
    EngineAssetDatabase::RegisterWrapper<GoToPickUpActionAsset>();
    EngineAssetDatabase::RegisterWrapper<GoToRoomActionAsset>();
    EngineAssetDatabase::RegisterWrapper<FleeActionAsset>();
    EngineAssetDatabase::RegisterWrapper<AttackActionAsset>();
    EngineAssetDatabase::RegisterWrapper<ResetAttackActionAsset>();
    EngineAssetDatabase::RegisterWrapper<SetTargetActionAsset>();
    EngineAssetDatabase::RegisterWrapper<UseHealAsset>();
    EngineAssetDatabase::RegisterWrapper<UseShieldAsset>();
    EngineAssetDatabase::RegisterWrapper<CheckPickupValidityActionAsset>();
}

}  // namespace Game
