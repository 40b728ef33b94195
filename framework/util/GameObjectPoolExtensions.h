/*
 * Gives callers short forms of the clone pool operations, starting from an object, a component or
 * a wanted component type. Calls that start from a component are first turned into calls on its
 * object, and the typed forms run the plain Clone and then look up the component on the result. No
 * state is kept here: the id, the capacity and the clone itself pass straight through to or from
 * GameObjectClonePoolManager.
 */
#pragma once
// The clone pools' operations as called on objects and components; each forwards to
// GameObjectClonePoolManager (see there).

#include <string>

#include "framework/util/GameObjectClonePoolManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Framework {

// Holds static functions only, so no instance is needed.
class GameObjectPoolExtensions {
public:
    // The empty last argument stands where other overloads pass a customName.
    static Engine::GameObject* Clone(const Engine::GameObject* prefab, const std::string& id, int capacity) {
        return GameObjectClonePoolManager::Clone(prefab, id, capacity, "");
    }
    static Engine::GameObject* Clone(const Engine::Component* prefab, const std::string& id, int capacity) {
        // A null component becomes a null object, so GameObjectClonePoolManager decides what a
        // missing prefab means, and nothing is dereferenced here.
        return Clone(prefab != nullptr ? prefab->gameObject() : nullptr, id, capacity);
    }
    static Engine::GameObject* Clone(const Engine::GameObject* prefab, const std::string& id, Engine::Transform* parent,
                                     bool worldPositionStays, int capacity) {
        return GameObjectClonePoolManager::Clone(prefab, id, parent, worldPositionStays, capacity, "");
    }
    static Engine::GameObject* Clone(const Engine::Component* prefab, const std::string& id, Engine::Transform* parent,
                                     bool worldPositionStays, int capacity) {
        // Same null handling as the shorter component overload; the parent and worldPositionStays
        // are passed on unchanged.
        return Clone(prefab != nullptr ? prefab->gameObject() : nullptr, id, parent, worldPositionStays, capacity);
    }
    // Capacity 20.
    static Engine::GameObject* Clone(const Engine::GameObject* prefab, const std::string& id,
                                     const std::string& customName) {
        return GameObjectClonePoolManager::Clone(prefab, id, 20, customName);
    }
    static Engine::GameObject* Clone(const Engine::GameObject* prefab, const std::string& id, int capacity,
                                     const std::string& customName) {
        return GameObjectClonePoolManager::Clone(prefab, id, capacity, customName);
    }
    // The clone's component of type T.
    template <class T>
    static T* Clone(const Engine::GameObject* prefab, const std::string& id, int capacity) {
        // T cannot be deduced from these arguments, so the inner call picks the plain overload and
        // does not come back to this template.
        return ComponentOf<T>(Clone(prefab, id, capacity));
    }
    template <class T>
    static T* Clone(const Engine::Component* prefab, const std::string& id, int capacity) {
        return ComponentOf<T>(Clone(prefab, id, capacity));
    }
    template <class T>
    static T* Clone(const Engine::GameObject* prefab, const std::string& id, Engine::Transform* parent,
                    bool worldPositionStays, int capacity) {
        // The clone is made and placed even when it has no T; the caller then gets nullptr and no
        // pointer to the clone.
        return ComponentOf<T>(Clone(prefab, id, parent, worldPositionStays, capacity));
    }
    template <class T>
    static T* Clone(const Engine::Component* prefab, const std::string& id, Engine::Transform* parent,
                    bool worldPositionStays, int capacity) {
        return ComponentOf<T>(Clone(prefab, id, parent, worldPositionStays, capacity));
    }

    // Here the delay comes before the id, while GameObjectClonePoolManager takes the id first;
    // keep the swap when changing either signature.
    static void Recycle(Engine::GameObject* obj, float delay, const std::string& id, int capacity) {
        GameObjectClonePoolManager::Recycle(obj, id, delay, capacity);
    }
    // Recycles with a delay of 0.
    static void Recycle(Engine::GameObject* obj, const std::string& id, int capacity) {
        GameObjectClonePoolManager::Recycle(obj, id, 0, capacity);
    }
    static void FillPool(const Engine::GameObject* prefab, const std::string& id, int capacity) {
        GameObjectClonePoolManager::FillPool(prefab, id, capacity, "");
    }
    // Outside play mode every child is destroyed; in play mode every live child is recycled
    // into the pool.
    static void RecycleChildren(Engine::Transform* transform, const std::string& id, int capacity);

private:
    // The null test lets a failed Clone come out as nullptr in the typed forms too.
    template <class T>
    static T* ComponentOf(Engine::GameObject* clone) {
        return clone != nullptr ? clone->GetComponent<T>() : nullptr;
    }
};

}  // namespace Framework
