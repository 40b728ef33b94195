#pragma once
// SeeThroughSetup: the map objects the see-through mask works on, as the level's
// presentation places them. A hiding spot lies in the room whose area (its trigger
// rectangles) holds its position, else directly under the level; an obstacle, which stands
// between rooms, in the room whose area holds its centre, else the one whose area is nearest
// to it (the first of equals). They are placed before the rooms get their
// views (RoomSetup's contents step), so each room's preparation takes their renderers in.
//   Hiding spots: one per bush of the map, "Hide <i>", under the room's "Statics" child,
//   tagged "Hide", with a trigger box of the bush's rectangle (its HideData's box extents; a
//   sphere for a round bush), a "Mesh" child with a renderer, and a HideView with the bush's
//   data.
//   Obstacles: one per solid static collider on the walls' layer, "Obstacle <id>", tagged
//   "Obstacle", under its room's "Walls" child, with a box or sphere collider of the
//   collider's shape and a "Mesh" child with a renderer.
// The spots' meshes draw with the material "Bush" and the obstacles' with "Wall"; the level's
// graphics settings (AddGraphics, a GraphicsManager on the level) pair each with its
// see-through variant, "BushSeeThrough" and "WallSeeThrough", before the rooms' views exist,
// so each room makes a see-through copy of them. The four are resources under
// MaterialsFolder, made at their first request in a runtime and kept for later levels.
// PlaceMask puts the local player's see-through mask under the level: the object
// "StencilMask" with a trigger sphere of MaskRadius on a kinematic body, kept on the local
// player's actor (LocalActorFollower), and its visual "Graph" (a renderer, MaskRadius across
// both ways, HideRadius across while only hiding spots are see-through).

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"

namespace Lockstep {
class AssetDatabase;
struct FPVector2;
}  // namespace Lockstep

namespace Match {
class ZudiduMapData;
}

namespace Game {

class HideView;
class StencilMask;

class SeeThroughSetup {
public:
    static constexpr const char* ObstacleLayer = "Walls";
    static constexpr float HideHeight = 1.0f;
    static constexpr float ObstacleHeight = 3.0f;
    static constexpr const char* MaterialsFolder = "Level/Materials/";
    static constexpr const char* BushMaterial = "Bush";
    static constexpr const char* WallMaterial = "Wall";
    static constexpr const char* SeeThroughSuffix = "SeeThrough";
    static constexpr const char* MaskName = "StencilMask";
    static constexpr float MaskRadius = 2.5f;

    // `rooms`: the rooms' objects in the map's order.
    static std::vector<HideView*> PlaceHidingSpots(Engine::GameObject& level, const std::vector<Engine::GameObject*>& rooms,
                                                   const Match::ZudiduMapData& map, const Lockstep::AssetDatabase& database);
    static std::vector<Engine::GameObject*> PlaceObstacles(Engine::GameObject& level, const std::vector<Engine::GameObject*>& rooms,
                                                           const Match::ZudiduMapData& map);

    // The level's graphics settings: the see-through pairs of the spots' and obstacles'
    // materials (placed before the rooms' views).
    static void AddGraphics(Engine::GameObject& level);
    static StencilMask* PlaceMask(Engine::GameObject& level);
    // The level's material of that name (MaterialsFolder + name), made when missing.
    static Engine::Material* LevelMaterial(const std::string& name);

    // The index of the map's first room whose area holds the point, or -1.
    static int RoomAt(const Match::ZudiduMapData& map, const Lockstep::FPVector2& point);
    // RoomAt, else the first room whose area is nearest to the point; -1 without rooms.
    static int NearestRoom(const Match::ZudiduMapData& map, const Lockstep::FPVector2& point);
};

}  // namespace Game
