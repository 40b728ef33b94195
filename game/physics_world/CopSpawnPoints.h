#pragma once
// The spawn points of the cops of the engine-physics match world. GetLeastPopulatedSpawnPoint
// gives a point with no inmate near it, or none; the level's own code fills it in, here it
// gives none.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

namespace Game::PhysicsWorld {

class CopSpawnPoints : public Engine::Behaviour {
public:
    Engine::Transform* GetLeastPopulatedSpawnPoint() { return nullptr; }
};

}  // namespace Game::PhysicsWorld
