#pragma once
// A scene object: a name, an active flag, a layer, a transform, components in the order
// they were added, and ordered children. Created with GameObject::Create (or as a copy of
// another with Object::Instantiate) and owned by the runtime.
//
// A template (GameObject::CreateTemplate, and everything below it) stands apart from the
// scenes, as an asset to make copies of: it is never active in the hierarchy, so its
// behaviours get no hooks (not even Awake; their copies get it) and searches do not find it.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/PrimitiveType.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

namespace Engine {

// Whether a message nobody answers is an error.
enum class SendMessageOptions { RequireReceiver = 0, DontRequireReceiver = 1 };

class GameObject final : public Object {
public:
    // A new active root object.
    static GameObject* Create(std::string name = "New Game Object");
    // A new template root (see above).
    static GameObject* CreateTemplate(std::string name);
    // A new active root object of that shape, named after it ("Cube", "Quad"): a mesh
    // renderer with a material of its own ("Default-Material", no shader) and a box collider
    // of size 1 (a quad: 1 × 1 and flat, facing -z).
    static GameObject* CreatePrimitive(PrimitiveType type);
    // The first scene object, in creation order, that is active in the hierarchy and has
    // this name; a name with "/" is a path whose last names must be the object's parents
    // (a leading "/" makes the first name a root). nullptr when there is none.
    static GameObject* Find(std::string_view nameOrPath);

    const std::string& name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    // Its own destroy or an ancestor's is scheduled. Kept current as destroys are scheduled
    // and parents change, so asking costs nothing.
    bool IsDestroyScheduled() const override { return _destroyInHierarchy; }

    bool activeSelf() const { return _activeSelf; }
    // Active itself and every parent active (and no template). Kept current as activity,
    // parents and copies change, so asking costs nothing.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Behaviours that stop running because of the change get OnDisable.
    void SetActive(bool value);

    bool survivesSceneChanges() const { return _survivesSceneChanges; }
    // The scene of the object's root; no scene for an object that survives scene changes, a
    // template, or one whose scene is no longer loaded.
    Scene scene() const;
    // Part of a template (the root of its hierarchy was made by CreateTemplate).
    bool isTemplate() const { return _inTemplate; }

    Transform* transform() { return &_transform; }
    const Transform* transform() const { return &_transform; }

    // The tag ("Untagged" unless set); copies keep it.
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    // 0 to 31; another layer is refused with an out-of-range error.
    int layer() const { return _layer; }
    void SetLayer(int layer);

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
    // Adds a component of a class registered with ComponentTypes (a Behaviour's Awake runs
    // at once, inside this call). A class that is not registered is an ArgumentException.
    Component* AddComponent(const std::type_info& type);

    // The first component of type T (in order of adding), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (Component* c : _components)
            if (auto* t = ComponentCast<T>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (Component* c : _components)
            if (auto* t = ComponentCast<T>(c)) found.push_back(t);
        return found;
    }
    const std::vector<Component*>& GetComponents() const { return _components; }
    // The same into a list the caller keeps (emptied first; its storage is reused).
    template <class T>
    void GetComponents(std::vector<T*>& found) const {
        found.clear();
        for (Component* c : _components)
            if (auto* t = ComponentCast<T>(c)) found.push_back(t);
    }

    // The components of type T on this object and below it, depth first (an object before
    // its children, children in order); objects that are not active in the hierarchy are
    // left out unless includeInactive.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(this, includeInactive, found);
        return found;
    }
    // The same into a list the caller keeps (emptied first; its storage is reused).
    template <class T>
    void GetComponentsInChildren(bool includeInactive, std::vector<T*>& found) const {
        found.clear();
        CollectInChildren<T>(this, includeInactive, found);
    }
    // The first of those (allocates nothing).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return FirstInChildren<T>(this, includeInactive);
    }

    // Sends the message to every component of this object and of the objects below it that
    // are active in the hierarchy, depth first (an object before its children), components in
    // order. With RequireReceiver, a message no component answered logs the error
    // "BroadcastMessage <message> has no receiver!".
    void BroadcastMessage(std::string_view message, SendMessageOptions options = SendMessageOptions::RequireReceiver);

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
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    explicit GameObject(std::string name) : _name(std::move(name)), _transform(this) {}
    template <class T>
    static void CollectInChildren(const GameObject* o, bool includeInactive, std::vector<T*>& found) {
        if (includeInactive || o->activeInHierarchy())
            for (Component* c : o->_components)
                if (auto* t = ComponentCast<T>(c)) found.push_back(t);
        for (const GameObject* child : o->_children) CollectInChildren<T>(child, includeInactive, found);
    }
    template <class T>
    static T* FirstInChildren(const GameObject* o, bool includeInactive) {
        if (includeInactive || o->activeInHierarchy())
            for (Component* c : o->_components)
                if (auto* t = ComponentCast<T>(c)) return t;
        for (const GameObject* child : o->_children)
            if (T* t = FirstInChildren<T>(child, includeInactive)) return t;
        return nullptr;
    }
    void Attach(std::unique_ptr<Component> component);
    // The components' answers below this object; true when any answered.
    bool SendDown(std::string_view message);
    bool IsAncestorOrSelf(const GameObject* other) const;
    // Brings the states that follow from the parents (in a template, active in the
    // hierarchy, destroy scheduled) up to date on this object and everything below it.
    void RefreshHierarchyState();

    std::string _name;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _survivesSceneChanges = false;
    bool _template = false;
    // Kept by RefreshHierarchyState after every change of _activeSelf, _parent, _template or
    // the object's own scheduled destroy.
    bool _activeInHierarchy = true;
    bool _inTemplate = false;
    bool _destroyInHierarchy = false;
    int _scene = 0;  // the handle of the scene it was made in (read on roots)
    int _layer = 0;
    GameObject* _parent = nullptr;
    std::vector<Component*> _components;
    std::vector<GameObject*> _children;
    Transform _transform;
};

}  // namespace Engine
