/*
 * Finds an object among a pool's entries by pointer identity, and registers the record's fields
 * under their names for reflection.
 */
#include "framework/util/PoolingGameObjectPool.h"

#include "core/util/EngineTypes.h"
#include "core/util/Registration.h"

namespace Framework::Pooling {

bool GameObjectPool::Contains(const Engine::GameObject* object) const {
    // An entry whose target reads as null would otherwise match a null argument.
    if (object == nullptr) return false;
    for (const GameObjectPoolable& entry : poolables)
        if (entry.target.Get() == object) return true;
    return false;
}

void GameObjectPool::Reflect(TypeBuilder<GameObjectPool>& t) {
    t.Name("Framework.Pooling", "GameObjectPool")
        .Field("name", &GameObjectPool::name)
        .Field("capacity", &GameObjectPool::capacity)
        .Field("poolables", &GameObjectPool::poolables);
}

}  // namespace Framework::Pooling
