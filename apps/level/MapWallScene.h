#pragma once
// MapWallScene: the walls of a prison map as the wall tools see them: one room view per room
// of the map, whose wall container holds a static box collider for each of the map's wall
// boxes (layer "Walls") whose centre lies in one of the room's trigger boxes grown by half
// the wall's thickness (the first such room in map order). Walls of no room go to one more
// room view of their own, made only when there are such walls.
//
// The scene's objects are destroyed with it (at the end of the engine's frame).

#include <cstddef>
#include <string>
#include <vector>

#include "game/views/RoomView.h"
#include "platform/engine/GameObject.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace LevelApp {

class MapWallScene {
public:
    static constexpr const char* NoRoomName = "(no room)";

    struct Room {
        std::string Name;
        Game::RoomView* View = nullptr;
        std::size_t WallsIn = 0;
    };

    explicit MapWallScene(const Match::ZudiduMapData& map);
    ~MapWallScene();
    MapWallScene(const MapWallScene&) = delete;
    MapWallScene& operator=(const MapWallScene&) = delete;

    // Whether the map's collider is one of the walls the scene holds.
    static bool IsWall(const Lockstep::StaticCollider2D& collider);

    const std::vector<Room>& Rooms() const { return _rooms; }

private:
    Room& MakeRoom(std::string name, int index, const Match::RoomEditorData& editorData);

    std::vector<Room> _rooms;
    std::vector<Engine::GameObject*> _roots;
};

}  // namespace LevelApp
