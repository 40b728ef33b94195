#include "framework/util/PoolingGameObjectPool.h"

namespace Framework::Pooling {

bool GameObjectPool::Contains(const Engine::GameObject* object) const {
    if (object == nullptr) return false;
    for (const GameObjectPoolable& entry : poolables)
        if (entry.target.Get() == object) return true;
    return false;
}

}  // namespace Framework::Pooling
