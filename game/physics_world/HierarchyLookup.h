#pragma once
// Component look-ups in a hierarchy.
//
// The first component of an interface kind on an object or below it (the object's own first,
// then its children depth first, inactive ones included).

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Game::PhysicsWorld {

template <class T>
T* FirstInHierarchy(const Engine::GameObject* object) {
    for (Engine::Component* c : object->GetComponents())
        if (auto* found = dynamic_cast<T*>(c)) return found;
    const Engine::Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (T* found = FirstInHierarchy<T>(t->GetChild(i)->gameObject())) return found;
    return nullptr;
}

// The first component of that kind on the object or its nearest ancestor holding one.
template <class T>
T* FirstInParents(const Engine::GameObject* object) {
    for (const Engine::Transform* t = object->transform(); t != nullptr; t = t->parent())
        if (T* found = t->gameObject()->template GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace Game::PhysicsWorld
