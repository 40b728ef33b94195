#pragma once
// The level of the engine-physics match world, a scene singleton: the escape exits it knows.
// Filling that list, and the placement of the players, loot and cop waves, come with the
// level's own code.

#include <vector>

#include "core/MonoSingleton.h"
#include "game/physics_world/Escape.h"
#include "platform/engine/Handle.h"

namespace Game::PhysicsWorld {

class LevelManager : public Framework::MonoSingleton<LevelManager> {
public:
    std::vector<Engine::Handle<Escape>> escapes;
};

}  // namespace Game::PhysicsWorld
