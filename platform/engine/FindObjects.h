#pragma once
// Every component of a type in the loaded scenes, as FindObjectOfType (Runtime.h) finds the
// first one: alive, no destroy scheduled, its object active in the hierarchy; in creation
// order. With `includeInactive`, components of inactive objects too (never those of a
// template). Main thread only.

#include <vector>

#include "platform/engine/Runtime.h"

namespace Engine {

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (Component* c : Runtime::Components()) {
        if (c == nullptr || c->IsDestroyScheduled() || c->gameObject()->isTemplate()) continue;
        if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
        if (auto* t = ComponentCast<T>(c)) found.push_back(t);
    }
    return found;
}

// FindObjectOfType, with includeInactive also on objects that are not active in the
// hierarchy (never on a template).
template <class T>
T* FindObjectOfType(bool includeInactive) {
    if (!includeInactive) return FindObjectOfType<T>();
    return Runtime::FirstOfType<T>(
        [](const Component* c) { return c != nullptr && !c->IsDestroyScheduled() && !c->gameObject()->isTemplate(); });
}

}  // namespace Engine
