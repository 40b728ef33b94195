/*
 * Finds or builds the pool that belongs to a key and keeps a registry of them. Create looks for
 * the pool object in the scene first and then records its component; Get and the Dispose calls
 * work from the registry alone. The registry holds handles, so a pool destroyed elsewhere shows up
 * as nullptr and is skipped when objects are taken back.
 */
#include "framework/util/GameObjectPoolManager.h"

#include <algorithm>

#include "framework/script/ScriptUtils.h"
#include "framework/util/GameObjectPool.h"

namespace Framework {

using Engine::GameObject;
using Engine::Handle;

// The list lives inside the function, so it is built at first use, whatever the order in which
// other statics start.
std::vector<std::pair<std::string, Handle<GameObjectPool>>>& GameObjectPoolManager::allPools() {
    static std::vector<std::pair<std::string, Handle<GameObjectPool>>> pools;
    return pools;
}

GameObjectPool* GameObjectPoolManager::Create(const std::string& key, CreateObjectImpl onObjectCreated,
                                              int objectCount) {
    const std::string objectName = key + "(Pool)";
    GameObject* poolObject = GameObject::Find(objectName);
    if (poolObject == nullptr) {
        poolObject = GameObject::Create(objectName);
        Engine::Object::DontDestroyOnLoad(poolObject);
    }
    GameObjectPool* pool = poolObject->GetComponent<GameObjectPool>();
    // An existing component keeps its own creation function and objects; onObjectCreated and
    // objectCount are then unused. Create("Coin", f, 5) called twice makes 5 objects, not 10,
    // while "Coin(Pool)" lives.
    if (pool == nullptr) {
        pool = QuorScript::ScriptUtils::GetOrAddComponent<GameObjectPool>(poolObject);
        pool->Init(key, std::move(onObjectCreated), objectCount);
    }
    auto& pools = allPools();
    const auto it = std::find_if(pools.begin(), pools.end(), [&](const auto& entry) { return entry.first == key; });
    if (it != pools.end())
        it->second = Engine::MakeHandle(pool);
    else
        pools.emplace_back(key, Engine::MakeHandle(pool));
    return pool;
}

GameObjectPool* GameObjectPoolManager::Get(const std::string& key) {
    for (const auto& [poolKey, pool] : allPools())
        if (poolKey == key) return pool.Get();
    return nullptr;
}

// An object that no registered pool has in use is left as it is.
void GameObjectPoolManager::Dispose(GameObject* obj) {
    for (const auto& entry : allPools()) {
        GameObjectPool* pool = entry.second.Get();
        if (pool != nullptr && pool->IsUsed(obj)) {
            pool->Dispose(obj);
            return;
        }
    }
}

void GameObjectPoolManager::DisposeAll() {
    for (const auto& entry : allPools())
        if (GameObjectPool* pool = entry.second.Get()) pool->DisposeAll();
}

}  // namespace Framework
