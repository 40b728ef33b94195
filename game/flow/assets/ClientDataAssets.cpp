/*
 * Registers the holders that carry client data of their own; RegisterSimulationAssetWrappers calls
 * it under its once flag.
 */
#include "game/flow/assets/ClientDataAssets.h"

namespace Game {

void RegisterClientDataAssets() {
    using Lockstep::EngineAssetDatabase;
    EngineAssetDatabase::RegisterWrapper<ActorDataAsset>();
    EngineAssetDatabase::RegisterWrapper<AOEDataAsset>();
    EngineAssetDatabase::RegisterWrapper<WeaponDataAsset>();
}

}  // namespace Game
