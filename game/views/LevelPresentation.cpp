/*
 * Sets up the level in a fixed order: components on the level's object first, then what needs the
 * simulation's database, then the map's objects, and the intro camera last. The building itself is
 * mostly left to the setup classes, so what this code holds is the order and the conditions under
 * which each step runs. Each stage needs more than the one before, so a level without a database
 * or a map still gets the earlier parts.
 */
#include "game/views/LevelPresentation.h"

#include <vector>

#include "game/flow/LevelManagerLockstep.h"
#include "game/views/AOEManager.h"
#include "game/views/CameraRigSetup.h"
#include "game/views/DestructibleSetup.h"
#include "game/views/DoorSetup.h"
#include "game/views/ExitSetup.h"
#include "game/views/FXList.h"
#include "game/views/FXManager.h"
#include "game/views/RoomSetup.h"
#include "game/views/SeeThroughSetup.h"
#include "game/views/TintModifier.h"
#include "game/views/ViewFrame.h"
#include "game/views/ViewTemplates.h"
#include "platform/engine/Transform.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "platform/sim_engine/EntityViewUpdater.h"
#include "platform/sim_engine/MapData.h"

namespace Game {

void LevelPresentation::Build(Engine::GameObject& level) {
    level.AddComponent<TintModifier>(std::vector<FlashData>{{"default", 0.1f, 2, Engine::Color(1, 0, 0, 1)},
                                                            {"spawnProtection", 0.2f, 10, Engine::Color(1, 1, 1, 1)}});
    AddEffects(level);
    level.AddComponent<AOEManager>();
    CameraRigSetup::Build(level);
    level.AddComponent<Lockstep::EntityViewUpdater>();
    const auto database = Lockstep::EngineAssetDatabase::Simulation();
    // Without a database the level keeps the components added so far, but gets no weapon models,
    // map objects or intro camera.
    if (database == nullptr) return;
    ViewTemplates::RegisterWeapons(*database);
    const Lockstep::MapData* mapData = level.GetComponent<Lockstep::MapData>();
    // The map asset is found by the id on the level's map-data object. When that object or the
    // asset is absent only the placing is skipped: the weapon models are already registered and
    // the intro camera is still built.
    if (const auto* map = mapData != nullptr ? database->FindById<Match::ZudiduMapData>(mapData->mapAssetId) : nullptr)
        PlaceMapObjects(level, *map, *database);
    CameraRigSetup::BuildIntro(level);
}

void LevelPresentation::AddEffects(Engine::GameObject& level) {
    if (const FXList* list = FXList::Instance()) {
        // Default resources go in before the manager exists, so it cannot try an effect, and mark
        // it failed for want of a resource, ahead of them.
        ViewTemplates::RegisterEffects(*list);
        list->MakeManager(level);
    } else {
        // Views still find a manager, but one that knows no effect names.
        level.AddComponent<FXManager>();
    }
}

void LevelPresentation::PlaceMapObjects(Engine::GameObject& level, const Match::ZudiduMapData& map,
                                        const Lockstep::AssetDatabase& database) {
    ExitSetup::Build(level, map, database);
    // The rooms' views look the see-through pairs up when they prepare their renderers.
    SeeThroughSetup::AddGraphics(level);
    // The hiding spots and obstacles lie under their rooms' children: they are placed before
    // the room views, whose preparation copies the materials of the renderers it finds.
    RoomSetup::Build(
        level, map,
        [&database](Engine::GameObject& container, const Match::DestructibleData& prop) {
            PlaceStaticDestructible(container, prop, database);
        },
        [&](const std::vector<Engine::GameObject*>& rooms) {
            // Both callbacks refer to the level's data without owning it, so they must not be kept
            // beyond the life of the level, map and database.
            PlaceHidingSpots(level, rooms, map, database);
            PlaceObstacles(level, rooms, map, database);
        });
    PlaceDoors(level, map, database);
    SeeThroughSetup::PlaceMask(level);
    PlaceFirstLootBox(level, map);
}

// The loot box of the map's first loot-box point is the one the first-time match points at.
void LevelPresentation::PlaceFirstLootBox(Engine::GameObject& level, const Match::ZudiduMapData& map) {
    const std::vector<Lockstep::Transform2D>& points = map.lootboxesSpawnPointsData.positions;
    if (points.empty()) return;
    // The name comes from the level manager's constant instead of being spelt here, so a change of
    // it reaches the marker too.
    Engine::GameObject* marker = Engine::GameObject::Create(LevelManagerLockstep::FirstLootBoxName);
    marker->SetParent(&level);
    // Set after parenting, so the marker ends at this point whatever attaching it does to its
    // transform. With three points in the map only the one at index 0 gets a marker.
    marker->transform()->SetPosition(ViewGround(points.front().Position));
}

void LevelPresentation::PlaceStaticDestructible(Engine::GameObject& container, const Match::DestructibleData& prop,
                                                const Lockstep::AssetDatabase&) {
    DestructibleSetup::Place(container, prop);
}

void LevelPresentation::PlaceDoors(Engine::GameObject& level, const Match::ZudiduMapData& map,
                                   const Lockstep::AssetDatabase& database) {
    DoorSetup::Build(level, map, database);
}

void LevelPresentation::PlaceHidingSpots(Engine::GameObject& level, const std::vector<Engine::GameObject*>& rooms,
                                         const Match::ZudiduMapData& map, const Lockstep::AssetDatabase& database) {
    SeeThroughSetup::PlaceHidingSpots(level, rooms, map, database);
}

// The map keeps no record of obstacles: the solid colliders on the walls' layer are them.
void LevelPresentation::PlaceObstacles(Engine::GameObject& level, const std::vector<Engine::GameObject*>& rooms,
                                       const Match::ZudiduMapData& map, const Lockstep::AssetDatabase&) {
    SeeThroughSetup::PlaceObstacles(level, rooms, map);
}

}  // namespace Game
