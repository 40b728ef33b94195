#pragma once
// A keyed pool (see GameObjectPoolManager): unused objects wait deactivated under the pool's
// own object; Get hands one out (activated, still under the pool object) and Dispose takes
// it back. Objects destroyed meanwhile are dropped when they come up.

#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "framework/util/GameObjectPoolManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Framework {

class GameObjectPool : public Engine::Component {
public:
    // Raised with the object handed out by Get / taken back by Dispose.
    HandlerList<Engine::GameObject*> onObjectSpawned;
    HandlerList<Engine::GameObject*> onObjectUnspawned;

    std::vector<Engine::Handle<Engine::GameObject>> unusedObjects;
    std::vector<Engine::Handle<Engine::GameObject>> usedObjects;

    const std::string& PoolKey() const { return poolKey; }
    const std::vector<Engine::Handle<Engine::GameObject>>& ObjectsInUse() const { return usedObjects; }

    // Keeps the key and the creation function, then makes `objectCount` objects.
    void Init(const std::string& key, GameObjectPoolManager::CreateObjectImpl onObjectCreated, int objectCount);
    // The creation function's object (a new empty object without one), put into the pool.
    // nullptr when the function makes none.
    Engine::GameObject* CreateNewObject();
    // Moves the object under the pool object (keeping its world placement), appends it to
    // the unused objects and deactivates it.
    void Put(Engine::GameObject* obj);
    // The first live unused object (a new one when none is left), now in use, activated and
    // passed to onObjectSpawned.
    Engine::GameObject* Get();
    // The first unused object (nullptr when it has been destroyed); an empty unused list is
    // an out-of-range error.
    Engine::GameObject* GetSample() const;
    bool IsUsed(const Engine::GameObject* obj) const;
    // Takes an object in use back: moved under the pool object (local placement kept) and
    // deactivated when alive, appended to the unused objects, and passed to
    // onObjectUnspawned. False when the object is not in use here.
    bool Dispose(Engine::GameObject* obj);
    // Dispose of every object in use, from the last to the first.
    void DisposeAll();

private:
    bool Dispose(std::size_t usedIndex);

    std::string poolKey;
    GameObjectPoolManager::CreateObjectImpl onObjectCreated;
};

}  // namespace Framework
