/*
 * Hands out engine objects and takes them back, so that they are reused instead of made anew. An
 * object's handle moves between two lists: Put appends it to the unused ones, Get moves it to the
 * used ones, and Dispose moves it back. Deactivating and activating go along with these moves, and
 * the two events are raised once the lists are up to date. Init must come first for a pool that
 * needs its own creation function.
 */
#include "framework/util/GameObjectPool.h"

#include <algorithm>

#include "framework/util/EngineHelper.h"
#include "platform/base/Exception.h"

namespace Framework {

using Engine::GameObject;
using Engine::Handle;

void GameObjectPool::Init(const std::string& key, GameObjectPoolManager::CreateObjectImpl onObjectCreatedFunction,
                          int objectCount) {
    poolKey = key;
    onObjectCreated = std::move(onObjectCreatedFunction);
    for (int i = 0; i < objectCount; ++i) CreateNewObject();
}

GameObject* GameObjectPool::CreateNewObject() {
    GameObject* obj = onObjectCreated ? onObjectCreated() : GameObject::Create();
    if (obj == nullptr) return nullptr;
    // The new object goes through Put, so it lands in the unused list like a returned one. Get
    // relies on this and has to take it out again.
    Put(obj);
    return obj;
}

void GameObjectPool::Put(GameObject* obj) {
    if (obj == nullptr) return;
    if (obj->parent() != gameObject()) obj->transform()->SetParent(transform(), true);
    unusedObjects.push_back(Engine::MakeHandle(obj));
    obj->SetActive(false);
}

GameObject* GameObjectPool::Get() {
    GameObject* obj = nullptr;
    // Handles of destroyed objects are dropped here one by one until a live object turns up or the
    // list is empty.
    while (obj == nullptr && !unusedObjects.empty()) {
        GameObject* front = unusedObjects.front().Get();
        unusedObjects.erase(unusedObjects.begin());
        if (!EngineHelper::IsNull(front)) obj = front;
    }
    if (obj == nullptr) {
        obj = CreateNewObject();
        if (obj == nullptr) return nullptr;
        // CreateNewObject has just listed the object as unused; left there, the next Get would
        // hand it out a second time.
        std::erase(unusedObjects, Engine::MakeHandle(obj));
    }
    usedObjects.push_back(Engine::MakeHandle(obj));
    obj->SetActive(true);
    onObjectSpawned.Raise(obj);
    return obj;
}

GameObject* GameObjectPool::GetSample() const {
    if (unusedObjects.empty()) throw Base::ArgumentOutOfRangeException("index");
    return unusedObjects.front().Get();
}

bool GameObjectPool::IsUsed(const GameObject* obj) const {
    return obj != nullptr &&
           std::find(usedObjects.begin(), usedObjects.end(), Engine::MakeHandle(obj)) != usedObjects.end();
}

bool GameObjectPool::Dispose(GameObject* obj) {
    if (obj == nullptr) return false;
    const auto it = std::find(usedObjects.begin(), usedObjects.end(), Engine::MakeHandle(obj));
    if (it == usedObjects.end()) return false;
    return Dispose(static_cast<std::size_t>(it - usedObjects.begin()));
}

bool GameObjectPool::Dispose(std::size_t usedIndex) {
    // The handle is copied because the erase below removes the element it comes from.
    const Handle<GameObject> handle = usedObjects[usedIndex];
    GameObject* obj = handle.Get();
    if (obj != nullptr) {
        if (obj->parent() != gameObject()) obj->transform()->SetParent(transform(), false);
        obj->SetActive(false);
    }
    // Keeps a handle from being listed twice, which would let two callers of Get share one object.
    if (std::find(unusedObjects.begin(), unusedObjects.end(), handle) == unusedObjects.end())
        unusedObjects.push_back(handle);
    usedObjects.erase(usedObjects.begin() + static_cast<std::ptrdiff_t>(usedIndex));
    onObjectUnspawned.Raise(obj);
    return true;
}

void GameObjectPool::DisposeAll() {
    // Counting down keeps the remaining indices valid as Dispose erases. The size is checked again
    // because an onObjectUnspawned handler may itself have shortened the list.
    for (std::size_t i = usedObjects.size(); i-- > 0;)
        if (i < usedObjects.size()) Dispose(i);
}

}  // namespace Framework
