/*
 * Turns the map's loaded data into what the match queries: a world of static colliders and a list
 * of resolved meshes searched by name.
 */
#include "sim/systems/data/ZudiduMapData.h"

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/Log.h"
#include "platform/sim/PhysicsLayers.h"

namespace Match {

void ZudiduMapData::Loaded(const Lockstep::AssetDatabase& database) {
    const std::string owner = "map '" + Path() + "'";
    if (!_staticWorld.Build(staticColliders, Lockstep::PhysicsLayers::Find(database))) {
        Lockstep::Log::Error(owner + ": some static colliders were left out");
    }
    // Emptied first so that loading again adds no duplicates; links that resolve to nothing are
    // dropped, so FindNavMesh can dereference every entry.
    _navMeshes.clear();
    for (const Lockstep::AssetLinkT<Lockstep::NavMesh>& link : navMeshes) {
        if (const Lockstep::NavMesh* mesh = link.Instance(database)) {
            _navMeshes.push_back(mesh);
        }
    }
}

const Lockstep::NavMesh* ZudiduMapData::FindNavMesh(std::string_view name) const {
    for (const Lockstep::NavMesh* mesh : _navMeshes) {
        if (mesh->MeshName() == name) {
            return mesh;
        }
    }
    return nullptr;
}

}  // namespace Match
