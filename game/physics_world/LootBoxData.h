#pragma once
// A loot box of the engine-physics match world: the template of its closed case (holding a
// loot-box pickup), its weight in the level's draw (0 or less: never placed), the money range
// of an opening and its weapon categories. GetWeaponsToSpawn draws the weapons of one
// opening, category by category: a rounded-up count within the category's range from a
// shuffled pool holding each template a rounded-up number of times within its range; a count
// beyond the pool gives the whole pool.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"

namespace Game::PhysicsWorld {

struct LootBoxData {
    struct WeaponCategories {
        struct WeaponSpawnRates {
            Engine::Handle<Engine::GameObject> template_;
            Engine::Vector2 spawnRate{1, 1};
        };
        std::string name;
        Engine::Vector2 numberOfWeapons{1, 1};
        std::vector<WeaponSpawnRates> weaponSpawnRates;
    };

    std::string name;
    Engine::Handle<Engine::GameObject> caseTemplate;
    std::vector<WeaponCategories> possibleWeapons;
    Engine::Vector2 moneyValue;
    std::int32_t spawnRate = 1;

    std::vector<const Engine::GameObject*> GetWeaponsToSpawn() const;
};

}  // namespace Game::PhysicsWorld
