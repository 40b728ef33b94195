#pragma once
// The match presentation of the level scene: what RegisterViewsModule has the level carry
// (GameScenes::levelPresentation). On the level's object: the tint flashes with the presets
// "default" (a red flash of two steps of 0.1 s) and "spawnProtection" (ten white blinks of
// 0.2 s), the named effects pool of the effects list (a default resource for every listed
// effect that has none), the area effects' casts, the camera manager and the entity views'
// updater; the default weapon models of the simulation's database are registered. When
// the level carries a map-data object, the map's objects are placed under the level's object:
// the exit views and the escape panel (ExitSetup), the graphics settings with the
// see-through pairs of the level's materials, one room view per room (RoomSetup) with the
// room's static props under its "StaticDestructibles" child, the hiding spots (tagged
// "Hide") and the obstacles (tagged "Obstacle"), the doors and the local player's
// see-through mask (SeeThroughSetup), and the marker of the first loot box to catch (at the
// map's first loot-box point). The intro camera comes last, on the first room.

#include <vector>

#include "platform/engine/GameObject.h"

namespace Lockstep {
class AssetDatabase;
}

namespace Match {
class DestructibleData;
class ZudiduMapData;
}  // namespace Match

namespace Game {

class LevelPresentation {
public:
    static void Build(Engine::GameObject& level);
    // The named effects pool of the effects list on the object, every listed effect given a
    // default resource when it has none (an empty pool without the list); Build's second step.
    static void AddEffects(Engine::GameObject& level);
    // The map's objects under the level's object (Build's last step; the views benchmark
    // places them on a level of its own).
    static void PlaceMapObjects(Engine::GameObject& level, const Match::ZudiduMapData& map,
                                const Lockstep::AssetDatabase& database);

private:
    // One static prop of a room, under the room's "StaticDestructibles" child (before the
    // room view prepares the room's renderers).
    static void PlaceStaticDestructible(Engine::GameObject& container, const Match::DestructibleData& prop,
                                        const Lockstep::AssetDatabase& database);
    // The door views of the map's doors.
    static void PlaceDoors(Engine::GameObject& level, const Match::ZudiduMapData& map,
                           const Lockstep::AssetDatabase& database);
    // The hiding spots, tagged "Hide", under their rooms' objects (`rooms`, in the map's order,
    // before the room views are added).
    static void PlaceHidingSpots(Engine::GameObject& level, const std::vector<Engine::GameObject*>& rooms,
                                 const Match::ZudiduMapData& map, const Lockstep::AssetDatabase& database);
    // The marker of the first loot box to catch, at the map's first loot-box point (none
    // without one), under the level as LevelManagerLockstep::FirstLootBoxName.
    static void PlaceFirstLootBox(Engine::GameObject& level, const Match::ZudiduMapData& map);
    // The obstacles the hiding mask sees through, tagged "Obstacle", likewise.
    static void PlaceObstacles(Engine::GameObject& level, const std::vector<Engine::GameObject*>& rooms,
                               const Match::ZudiduMapData& map, const Lockstep::AssetDatabase& database);
};

}  // namespace Game
