#pragma once
// SeeThroughSetup: the map objects the see-through mask works on, as the level's
// presentation places them. Each lies in the room whose area (its trigger rectangles) holds
// its position, else directly under the level. They are placed before the rooms get their
// views (RoomSetup's contents step), so each room's preparation takes their renderers in.
//   Hiding spots: one per bush of the map, "Hide <i>", under the room's "Statics" child,
//   tagged "Hide", with a trigger box of the bush's rectangle (its HideData's box extents; a
//   sphere for a round bush), a "Mesh" child with a renderer, and a HideView with the bush's
//   data.
//   Obstacles: one per solid static collider on the walls' layer, "Obstacle <id>", tagged
//   "Obstacle", under its room's "Walls" child, with a box or sphere collider of the
//   collider's shape and a "Mesh" child with a renderer.

#include <vector>

#include "platform/engine/GameObject.h"

namespace Lockstep {
class AssetDatabase;
struct FPVector2;
}  // namespace Lockstep

namespace Match {
class ZudiduMapData;
}

namespace Game {

class HideView;

class SeeThroughSetup {
public:
    static constexpr const char* ObstacleLayer = "Walls";
    static constexpr float HideHeight = 1.0f;
    static constexpr float ObstacleHeight = 3.0f;

    // `rooms`: the rooms' objects in the map's order.
    static std::vector<HideView*> PlaceHidingSpots(Engine::GameObject& level, const std::vector<Engine::GameObject*>& rooms,
                                                   const Match::ZudiduMapData& map, const Lockstep::AssetDatabase& database);
    static std::vector<Engine::GameObject*> PlaceObstacles(Engine::GameObject& level, const std::vector<Engine::GameObject*>& rooms,
                                                           const Match::ZudiduMapData& map);

    // The index of the map's first room whose area holds the point, or -1.
    static int RoomAt(const Match::ZudiduMapData& map, const Lockstep::FPVector2& point);
};

}  // namespace Game
