/*
 * Resolves the scene's map asset id to a GUID through the started simulation database, afresh on
 * each call.
 */
#include "platform/sim_engine/MapData.h"

#include "platform/engine/Runtime.h"
#include "platform/sim_engine/EngineAssetDatabase.h"

namespace Lockstep {

MapData* MapData::Find() { return Engine::FindObjectOfType<MapData>(); }

std::string MapData::MapGuid() const {
    // The local shared pointer keeps the database alive while the asset is read.
    const std::shared_ptr<const AssetDatabase> database = EngineAssetDatabase::Simulation();
    const Asset* asset = database != nullptr ? database->FindById(mapAssetId) : nullptr;
    return asset != nullptr ? asset->Guid() : std::string();
}

}  // namespace Lockstep
