/*
 * Registers the plain data holders with the engine-side database, as the first step of
 * RegisterSimulationAssetWrappers. RoomDataAsset is left out on purpose, because rooms are records
 * inside the map asset.
 */
#include "game/flow/assets/DataAssets.h"

namespace Game {

void RegisterDataAssets() {
    using Lockstep::EngineAssetDatabase;
    EngineAssetDatabase::RegisterWrapper<ChestLootableDataAsset>();
    EngineAssetDatabase::RegisterWrapper<DoorDataAsset>();
    EngineAssetDatabase::RegisterWrapper<ExitDataAsset>();
    EngineAssetDatabase::RegisterWrapper<GameplayDataAsset>();
    EngineAssetDatabase::RegisterWrapper<HideDataAsset>();
    EngineAssetDatabase::RegisterWrapper<KCCDataAsset>();
    EngineAssetDatabase::RegisterWrapper<LayerDataAsset>();
    EngineAssetDatabase::RegisterWrapper<MoneyDataAsset>();
    EngineAssetDatabase::RegisterWrapper<ZudiduMapDataAsset>();
    EngineAssetDatabase::RegisterWrapper<ProjectileDataAsset>();
    // Only the concrete pickup holders are registered. PickupDataAsset, their common base, has no
    // call here, and its lookup names Match::PickupData explicitly instead.
    EngineAssetDatabase::RegisterWrapper<PickupDataAmelioratorAsset>();
    EngineAssetDatabase::RegisterWrapper<PickupDataAmmunitionAsset>();
    EngineAssetDatabase::RegisterWrapper<PickupDataLootBoxAsset>();
    EngineAssetDatabase::RegisterWrapper<PickupDataMoneyAsset>();
    EngineAssetDatabase::RegisterWrapper<PickupDataTokenAsset>();
    EngineAssetDatabase::RegisterWrapper<PickupDataWeaponAsset>();
}

}  // namespace Game
