/*
 * Brings the separate registration functions together and starts the engine-side database once
 * they have run.
 */
#include "game/flow/assets/SimulationAssets.h"

#include <mutex>

#include "game/flow/assets/BotNodeAssets.h"
#include "game/flow/assets/ClientDataAssets.h"
#include "game/flow/assets/DataAssets.h"
#include "game/flow/assets/LootableDataAsset.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "sim/systems/data/MatchAssetClasses.h"

namespace Game {

void RegisterSimulationAssetWrappers() {
    static std::once_flag once;
    // StartSimulationAssets may be called again, so the flag keeps the holders from being
    // registered twice; a concurrent caller waits here until the first has finished.
    std::call_once(once, [] {
        RegisterDataAssets();
        RegisterClientDataAssets();
        LootableDataAsset::Register();
        TimersDataAsset::Register();
        RegisterBotNodeAssets();
    });
}

Lockstep::AssetLoadResult StartSimulationAssets(const std::filesystem::path& dataFolder) {
    // Comes first so that the holder classes are known when the database starts.
    RegisterSimulationAssetWrappers();
    return Lockstep::EngineAssetDatabase::Start(dataFolder, Match::RegisterMatchAssetClasses, Match::ClientDataFolders);
}

}  // namespace Game
