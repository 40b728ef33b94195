/*
 * Looks up colliders on an object, up its chain of parents or down through its children. The
 * lookups on one object and on its children write into one static list per collider type and read
 * the result from there, while the parent search asks each object directly. A null object or
 * transform gives nullptr or an empty list.
 */
#include "framework/util/GetComponentHelper.h"

namespace Framework {

namespace {
template <class T>
std::vector<T*> MakeList() {
    // Room for one entry is reserved up front, which covers an object with a single collider.
    std::vector<T*> list;
    list.reserve(1);
    return list;
}

// Returns the first entry of the refilled list; the list still holds the rest until the next
// lookup of that type.
template <class T>
T* First(const Engine::GameObject* gameObject, std::vector<T*>& list) {
    // Cleared before the null test, so that a null object does not leave the colliders of an
    // earlier lookup behind.
    list.clear();
    if (gameObject == nullptr) return nullptr;
    gameObject->GetComponents<T>(list);
    return list.empty() ? nullptr : list.front();
}

template <class T>
T* FindInParents(const Engine::Transform* transform) {
    // The transform itself is tested before its parents, and the walk ends when parent() gives
    // nullptr.
    for (; transform != nullptr; transform = transform->parent())
        if (T* found = transform->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}
}  // namespace

std::vector<Engine::Collider*>& GetComponentHelper::Collider_list() {
    static std::vector<Engine::Collider*> list = MakeList<Engine::Collider>();
    return list;
}

std::vector<Engine::BoxCollider*>& GetComponentHelper::BoxCollider_list() {
    static std::vector<Engine::BoxCollider*> list = MakeList<Engine::BoxCollider>();
    return list;
}

Engine::Collider* GetComponentHelper::GetComponent_Collider(const Engine::GameObject* gameObject) {
    return First(gameObject, Collider_list());
}

Engine::Collider* GetComponentHelper::GetComponent_Collider(const Engine::Transform* transform) {
    // A null transform is passed on as a null object, which First answers with nullptr.
    return GetComponent_Collider(transform != nullptr ? transform->gameObject() : nullptr);
}

Engine::BoxCollider* GetComponentHelper::GetComponent_BoxCollider(const Engine::GameObject* gameObject) {
    return First(gameObject, BoxCollider_list());
}

Engine::BoxCollider* GetComponentHelper::GetComponent_BoxCollider(const Engine::Transform* transform) {
    return GetComponent_BoxCollider(transform != nullptr ? transform->gameObject() : nullptr);
}

Engine::Collider* GetComponentHelper::FindInParents_Collider(const Engine::Transform* transform) {
    return FindInParents<Engine::Collider>(transform);
}

Engine::BoxCollider* GetComponentHelper::FindInParents_BoxCollider(const Engine::Transform* transform) {
    return FindInParents<Engine::BoxCollider>(transform);
}

std::vector<Engine::BoxCollider*>& GetComponentHelper::GetComponentsInChildren_BoxCollider(
    const Engine::GameObject* gameObject) {
    // This is the same list that GetComponent_BoxCollider fills, so a call to either one replaces
    // the result of the other.
    std::vector<Engine::BoxCollider*>& list = BoxCollider_list();
    list.clear();
    if (gameObject != nullptr) gameObject->GetComponentsInChildren<Engine::BoxCollider>(false, list);
    return list;
}

}  // namespace Framework
