#pragma once
// The default level of the engine-physics world, built from the simulation's map asset
// ("Map"): the walls and static props as static boxes (sources of the navigation mesh),
// the rooms from their triggers with their props (the movable ones on bodies, those with a
// blast setting off the barrel's area effect), the doors with two hinged leaves, the exits
// as escapes at the map's price, and the four spawn groups from the map's points. Ground
// coordinates (x, y) of the map become (x, 0, y).

#include "apps/world/WorldTemplates.h"

namespace Match {
class ZudiduMapData;
}

namespace WorldApp {

struct LevelCounts {
    int walls = 0, rooms = 0, props = 0, doors = 0, exits = 0;
};

LevelCounts BuildWorldLevel(const Match::ZudiduMapData& map, const WorldTemplates& templates);

}  // namespace WorldApp
