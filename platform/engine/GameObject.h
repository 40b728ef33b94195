#pragma once
// A scene object: a name, an active flag, components in the order they were added, and
// ordered children. Created with GameObject::Create and owned by the runtime.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"

namespace Engine {

class GameObject final : public Object {
public:
    // A new active root object.
    static GameObject* Create(std::string name = "New Game Object");

    const std::string& name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    bool IsDestroyScheduled() const override;

    bool activeSelf() const { return _activeSelf; }
    // Active itself and every parent active.
    bool activeInHierarchy() const;
    // Behaviours that stop running because of the change get OnDisable.
    void SetActive(bool value);

    bool survivesSceneChanges() const { return _survivesSceneChanges; }

    // Adds a component (constructed with the given arguments); a Behaviour's Awake runs at
    // once, inside this call.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        Attach(std::move(owned));
        return component;
    }

    // The first component of type T (in order of adding), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (Component* c : _components)
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (Component* c : _components)
            if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
        return found;
    }
    const std::vector<Component*>& GetComponents() const { return _components; }

    GameObject* parent() const { return _parent; }
    // Appends this object to the new parent's children (nullptr makes it a root). Making an
    // object its own ancestor is refused with an invalid-argument error.
    void SetParent(GameObject* parent);
    const std::vector<GameObject*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    // The child at the index, or nullptr when out of range.
    GameObject* GetChild(int index) const;

private:
    friend class Object;
    friend class Runtime;
    explicit GameObject(std::string name) : _name(std::move(name)) {}
    void Attach(std::unique_ptr<Component> component);
    bool IsAncestorOrSelf(const GameObject* other) const;

    std::string _name;
    bool _activeSelf = true;
    bool _survivesSceneChanges = false;
    GameObject* _parent = nullptr;
    std::vector<Component*> _components;
    std::vector<GameObject*> _children;
};

}  // namespace Engine
