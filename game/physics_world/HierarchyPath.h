#pragma once
// References kept across a copy of an object tree: a component's field naming an object or a
// component of its own tree is stored, when the component is copied, as the path of child
// indices from the component's object down to it (and, for a component, its rank among the
// components of its kind there), and followed again in the copy.

#include <optional>
#include <type_traits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Game::PhysicsWorld {

class HierarchyPath {
public:
    HierarchyPath() = default;
    // The path from root down to object; none when object is absent or outside root's tree.
    static HierarchyPath Of(const Engine::GameObject* root, const Engine::GameObject* object) {
        HierarchyPath path;
        if (root == nullptr || object == nullptr) return path;
        std::vector<int> reversed;
        for (const Engine::Transform* t = object->transform(); t != nullptr; t = t->parent()) {
            if (t == root->transform()) {
                path._steps.emplace(reversed.rbegin(), reversed.rend());
                return path;
            }
            reversed.push_back(t->GetSiblingIndex());
        }
        return path;
    }
    // For a component, also which of the object's components of that kind it is (an object
    // may hold two colliders).
    template <class T>
    static HierarchyPath Of(const Engine::GameObject* root, const Engine::Handle<T>& target) {
        const T* found = target.Get();
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            return Of(root, found);
        } else {
            HierarchyPath path = Of(root, found != nullptr ? found->gameObject() : nullptr);
            if (found != nullptr)
                for (const Engine::Component* c : found->gameObject()->GetComponents()) {
                    if (c == found) break;
                    if (dynamic_cast<const T*>(c) != nullptr) ++path._component;
                }
            return path;
        }
    }

    // The object at the path below root; null for no path or one that leads nowhere.
    Engine::GameObject* Follow(const Engine::GameObject* root) const {
        if (!_steps || root == nullptr) return nullptr;
        const Engine::Transform* t = root->transform();
        for (int index : *_steps) {
            if (index < 0 || index >= t->childCount()) return nullptr;
            t = t->GetChild(index);
        }
        return t->gameObject();
    }
    // The first T of that object, as a handle (none when missing).
    template <class T>
    Engine::Handle<T> FollowTo(const Engine::GameObject* root) const {
        Engine::GameObject* object = Follow(root);
        if (object == nullptr) return {};
        int index = 0;
        for (Engine::Component* c : object->GetComponents())
            if (auto* found = dynamic_cast<T*>(c); found != nullptr && index++ == _component) return Engine::Handle<T>(found);
        return {};
    }
    bool empty() const { return !_steps; }

private:
    std::optional<std::vector<int>> _steps;
    int _component = 0;
};

}  // namespace Game::PhysicsWorld
