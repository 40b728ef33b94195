/*
 * Collects the group's child points once at start and, on request, picks a random one that no
 * registered inmate's object stands near.
 */
#include "game/physics_world/CopSpawnPoints.h"

#include "game/physics_world/ActorsManager.h"
#include "game/physics_world/SpawnPoints.h"
#include "game/physics_world/WorldRandom.h"

namespace Game::PhysicsWorld {

void CopSpawnPoints::Start() {
    for (Engine::Transform* point : SpawnPointsOf(*this, true)) sps.emplace_back(point);
}

Engine::Transform* CopSpawnPoints::GetLeastPopulatedSpawnPoint() {
    // The loop keeps the last free point, so the random choice comes from this shuffle alone;
    // without it the same child would win whenever the same points are free.
    WorldShuffle(sps);
    const ActorsManager* actors = ActorsManager::Instance();
    Engine::Transform* last = nullptr;
    for (const Engine::TransformHandle& sp : sps) {
        Engine::Transform* point = sp.Get();
        if (point == nullptr) continue;
        bool free = true;
        // Without a manager no inmates are known and every existing point counts as free.
        if (actors != nullptr)
            for (const Engine::Handle<Engine::GameObject>& inmate : actors->inmateGOs) {
                const Engine::GameObject* object = inmate.Get();
                // The comparison is strict: with checkRadius 20, an inmate exactly 20 away does
                // not block the point.
                if (object != nullptr &&
                    Engine::Vector3::Distance(object->transform()->position(), point->position()) < checkRadius) {
                    free = false;
                    break;
                }
            }
        if (free) last = point;
    }
    return last;
}

}  // namespace Game::PhysicsWorld
