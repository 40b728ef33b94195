#pragma once
// The spawn-point groups of the engine-physics match world's levels: each group's child
// transforms are its points. Player points take the main player and the bot inmates at
// INTRO, pickup points the weapon pickups and loot-box points the loot boxes; SpawnPoints is
// a marker group of the level editor only (no placement reads it). Spawner's operations do
// nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Game::PhysicsWorld {

// The children of a group, in child order; only those active in the hierarchy unless asked.
std::vector<Engine::Transform*> SpawnPointsOf(const Engine::Behaviour& group, bool includeInactive);

class PlayerSpawnPoints : public Engine::Behaviour {
public:
    static constexpr Engine::Color EditorColor{0, 1, 1, 0.75f};
};

class PickupSpawnPoints : public Engine::Behaviour {
public:
    static constexpr Engine::Color EditorColor{1, 0, 0, 0.75f};
};

class LootBoxesSpawnPoints : public Engine::Behaviour {
public:
    static constexpr Engine::Color EditorColor{1, 0.5f, 0, 0.75f};
};

class SpawnPoints : public Engine::Behaviour {
public:
    enum class SPAWN_TYPE : std::int32_t { INMATE = 0, COP = 1, PICKUP = 2, LOOTBOX = 3 };
    SPAWN_TYPE spawnType = SPAWN_TYPE::INMATE;
    // The marker colour of the type: cyan, blue, red, orange at 75% opacity.
    Engine::Color EditorColor() const;
};

class Spawner : public Engine::Behaviour {
public:
    Engine::Handle<Engine::Object> mesh;
    void Spawn(const Engine::GameObject* spawnTemplate) { (void)spawnTemplate; }
};

}  // namespace Game::PhysicsWorld
