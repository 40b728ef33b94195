#pragma once
// ZudiduMapData: the prison map of a match (the default one is identified by "Map"; the
// match configuration names it by GUID). It holds the game's layout of the level and the
// level's geometry:
//   inmatesSpawnPointsData    inmate spawn points (at most 32)
//   copsSpawnPointsData       cop spawn points (at most 16)
//   pickupsSpawnPointsData    weapon pickup points
//   lootboxesSpawnPointsData  loot box points
//   exitMapDatas              exits, in entity order
//   doorMapDatas, hideMapDatas
//                             doors and bushes
//   roomsData                 rooms, indexed by a room entity's roomDataIndex
//   staticDestructiblesData, dynamicDestructiblesData
//                             every destructible prop of the map, by kind
//   maxStaticDestructibles, maxDynamicDestructibles, destructibleEpicRate, tokenPerGame
//                             counts of the props, the epic rate and the tokens placed
//   staticColliders           the walls, static props and other fixed solids and triggers
//                             (static prop i carries collider id i + 1; other colliders
//                             larger ids)
//   navMeshes                 the map's navigation meshes; the bots walk the one named "Map"
//
// Loaded builds the static world of the colliders (with the database's layer table) and
// resolves the meshes; errors of the data are logged.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/Asset.h"
#include "platform/sim/AssetRef.h"
#include "platform/sim/NavMesh.h"
#include "platform/sim/StaticCollider2D.h"
#include "platform/sim/StaticWorld2D.h"
#include "platform/sim/Transform2D.h"
#include "sim/state/IMapColliders.h"
#include "sim/systems/data/DestructibleData.h"
#include "sim/systems/data/RoomData.h"

namespace Match {

struct SpawnPointsData {
    std::vector<Lockstep::Transform2D> positions;
};

// One exit, door or bush placed on the map: where it stands, and the GUID of its ExitData,
// DoorData or HideData asset.
struct ExitMapData {
    Lockstep::Transform2D transform;
    std::string dataGUID;
};
struct DoorMapData {
    Lockstep::Transform2D transform;
    std::string dataGUID;
};
struct HideMapData {
    Lockstep::Transform2D transform;
    std::string dataGUID;
};

class ZudiduMapData : public Lockstep::Asset, public IMapColliders {
public:
    // The name of the mesh the bots walk.
    static constexpr std::string_view BotNavMeshName = "Map";

    SpawnPointsData inmatesSpawnPointsData;
    SpawnPointsData copsSpawnPointsData;
    SpawnPointsData pickupsSpawnPointsData;
    SpawnPointsData lootboxesSpawnPointsData;
    std::vector<ExitMapData> exitMapDatas;
    std::vector<DoorMapData> doorMapDatas;
    std::vector<HideMapData> hideMapDatas;
    std::vector<RoomData> roomsData;
    std::vector<DestructibleData> staticDestructiblesData;
    std::vector<DestructibleData> dynamicDestructiblesData;
    int32_t maxStaticDestructibles = 0;
    int32_t maxDynamicDestructibles = 0;
    int32_t destructibleEpicRate = 0;
    int32_t tokenPerGame = 2;
    std::vector<Lockstep::StaticCollider2D> staticColliders;
    std::vector<Lockstep::AssetLinkT<Lockstep::NavMesh>> navMeshes;

    void Loaded(const Lockstep::AssetDatabase& database) override;

    // The placed static colliders (empty until loaded).
    const Lockstep::StaticWorld2D& StaticWorld() const { return _staticWorld; }
    // The same for the frame's physics.
    const Lockstep::StaticWorld2D* GetStaticWorld() const override { return &_staticWorld; }
    // The map's mesh of that name (NavMesh::MeshName), null when it has none.
    const Lockstep::NavMesh* FindNavMesh(std::string_view name) const;
    // The mesh the bots walk ("Map").
    const Lockstep::NavMesh* BotNavMesh() const { return FindNavMesh(BotNavMeshName); }

private:
    Lockstep::StaticWorld2D _staticWorld;
    std::vector<const Lockstep::NavMesh*> _navMeshes;
};

}  // namespace Match
