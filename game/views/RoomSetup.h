#pragma once
// RoomSetup: the level's rooms as its presentation makes them: for the i-th room of the map,
// an object named after the room under the level's object, with the children "Statics",
// "Walls" (the room's wall container) and "StaticDestructibles", and, for an indoor room,
// "Exterior", its outside look. The room's static props are placed under its
// "StaticDestructibles" child (by the given function, in the room's order). Once every room's
// object stands, the given contents function places what else the rooms hold (hiding spots,
// obstacles), then each room gets its view, so that the view's preparation finds all their
// renderers; the view gets index i, the room's editor record, its wall container and its
// outside look.

#include <functional>
#include <vector>

#include "game/views/RoomView.h"
#include "platform/engine/GameObject.h"
#include "sim/systems/data/DestructibleData.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace Game {

class RoomSetup {
public:
    static constexpr const char* ExteriorName = "Exterior";

    using PlaceProp = std::function<void(Engine::GameObject& container, const Match::DestructibleData& prop)>;
    // Given the rooms' objects in the map's order, before their views exist.
    using PlaceContents = std::function<void(const std::vector<Engine::GameObject*>& rooms)>;

    // The room views, in the map's order.
    static std::vector<RoomView*> Build(Engine::GameObject& level, const Match::ZudiduMapData& map,
                                        const PlaceProp& placeProp, const PlaceContents& placeContents = {});
};

}  // namespace Game
