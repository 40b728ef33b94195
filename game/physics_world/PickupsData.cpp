#include "game/physics_world/PickupsData.h"

#include "framework/util/EngineHelper.h"
#include "game/flow/common/CachedResource.h"

namespace Game::PhysicsWorld {

PickupsData* PickupsData::Instance() {
    static CachedResource<PickupsData> cached;
    return cached.Get(ResourcePath, LogId);
}

Engine::GameObject* PickupsData::Spawn(const Engine::Vector3& position, const Engine::GameObject* pickupTemplate) {
    return Framework::EngineHelper::InstantiatePrefabClone(pickupTemplate, nullptr, position);
}

void PickupsData::SpawnMoney(const Engine::Vector3& position, std::int32_t money) {
    (void)position;
    (void)money;
}

}  // namespace Game::PhysicsWorld
