#pragma once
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

}  // namespace Game::PhysicsWorld
