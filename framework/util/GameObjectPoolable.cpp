/*
 * Tells whether a pool entry's object is still usable, and destroys it together with its place in
 * the list. Both work from the target handle, which is looked up again at each call.
 */
#include "framework/util/GameObjectPoolable.h"

#include "core/util/EngineTypes.h"
#include "core/util/Registration.h"
#include "framework/util/EngineHelper.h"
#include "framework/util/PoolingGameObjectPool.h"

namespace Framework::Pooling {

Engine::GameObject* GameObjectPoolable::Live() const {
    Engine::GameObject* object = target.Get();
    return EngineHelper::IsNull(object) ? nullptr : object;
}

void GameObjectPoolable::Delete(GameObjectPool* pool, int index) {
    // The object is destroyed before the erase, since erasing may end this very entry and its
    // target with it.
    EngineHelper::DestroySafely(target.Get());
    // An index outside the list, such as -1, removes nothing, but the object is destroyed all the
    // same.
    if (pool != nullptr && !pool->poolables.empty() && index >= 0 &&
        static_cast<std::size_t>(index) < pool->poolables.size())
        pool->poolables.erase(pool->poolables.begin() + index);
}

void GameObjectPoolable::Reflect(TypeBuilder<GameObjectPoolable>& t) {
    t.Name("Framework.Pooling", "GameObjectPoolable")
        .Field("name", &GameObjectPoolable::name)
        .Field("guid", &GameObjectPoolable::guid)
        .Field("target", &GameObjectPoolable::target);
}

}  // namespace Framework::Pooling
