/*
 * Draws the weapons of one opening by filling a pool of tickets per category, shuffling it and
 * taking entries from the front.
 */
#include "game/physics_world/LootBoxData.h"

#include <algorithm>

#include "game/physics_world/WorldRandom.h"
#include "platform/engine/Random.h"

namespace Game::PhysicsWorld {

std::vector<const Engine::GameObject*> LootBoxData::GetWeaponsToSpawn() const {
    std::vector<const Engine::GameObject*> result;
    std::vector<const Engine::GameObject*> pool;
    for (const WeaponCategories& category : possibleWeapons) {
        // Rounding up follows the draw: 1.4 becomes 2.
        const std::int32_t count =
            RoundUp(Engine::Random::Range(category.numberOfWeapons.x, category.numberOfWeapons.y));
        pool.clear();
        for (const WeaponCategories::WeaponSpawnRates& rate : category.weaponSpawnRates) {
            const std::int32_t tickets = RoundUp(Engine::Random::Range(rate.spawnRate.x, rate.spawnRate.y));
            // One entry per ticket, so a template with several tickets can be taken more than
            // once.
            for (std::int32_t i = 0; i < tickets; ++i) pool.push_back(rate.template_.Get());
        }
        WorldShuffle(pool);
        // Keeps the end iterator within the pool; a negative count takes nothing.
        const auto taken = static_cast<std::size_t>(std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(pool.size())));
        result.insert(result.end(), pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(taken));
    }
    return result;
}

}  // namespace Game::PhysicsWorld
