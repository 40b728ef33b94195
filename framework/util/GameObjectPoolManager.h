#pragma once
// Keyed object pools: one pool object per key ("<key>(Pool)", surviving scene changes)
// carrying a GameObjectPool component, filled by a creation function. Main thread only.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Framework {

class GameObjectPool;

class GameObjectPoolManager {
public:
    // Makes a new object for a pool.
    using CreateObjectImpl = std::function<Engine::GameObject*()>;

    // The pool of the active object named key + "(Pool)" (created when there is none); a
    // pool component is added and initialised with `objectCount` objects when the object
    // has none, while an existing one is used as it is. The pool is registered under the
    // key, replacing an earlier one.
    static GameObjectPool* Create(const std::string& key, CreateObjectImpl onObjectCreated, int objectCount);
    // The registered pool, or nullptr.
    static GameObjectPool* Get(const std::string& key);
    // Takes the object back into the first registered pool that has it in use.
    static void Dispose(Engine::GameObject* obj);
    // Every registered pool takes back all its objects.
    static void DisposeAll();

private:
    // Registration order; a replaced key keeps its place.
    static std::vector<std::pair<std::string, Engine::Handle<GameObjectPool>>>& allPools();
};

}  // namespace Framework
