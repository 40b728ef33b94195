/*
 * Keeps the tree of scene objects and the states that follow from it. Whether an object is active,
 * in a template or being destroyed depends on its ancestors, so the answer is stored on each
 * object and recomputed downwards when a flag or parent changes; a change that skips
 * RefreshHierarchyState leaves old answers in the subtree. Creating objects, attaching components
 * and changing what runs go through Runtime, while searches and messages read the stored states.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/base/Demangle.h"
#include "platform/base/Exception.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/internal/SceneChanges.h"
#include "platform/engine/internal/SceneVersions.h"

namespace Engine {

GameObject* GameObject::Create(std::string name) { return Runtime::CreateGameObject(std::move(name)); }

GameObject* GameObject::CreateTemplate(std::string name) {
    GameObject* gameObject = Runtime::CreateGameObject(std::move(name));
    // The object was made as an active one; the flag takes effect only once the refresh has
    // recomputed its stored states.
    gameObject->_template = true;
    gameObject->RefreshHierarchyState();
    return gameObject;
}

GameObject* GameObject::CreatePrimitive(PrimitiveType type) {
    const bool quad = type == PrimitiveType::Quad;
    GameObject* shape = Create(quad ? "Quad" : "Cube");
    auto* material = AssetObject::Create<Material>(nullptr);
    material->SetName("Default-Material");
    auto* renderer = shape->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material);
    auto* collider = shape->AddComponent<BoxCollider>();
    if (quad) {
        renderer->SetLocalBounds({Vector3::zero(), {1, 1, 0}});
        collider->SetSize({1, 1, 0});
    }
    return shape;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const bool fromRoot = nameOrPath.starts_with('/');
    if (fromRoot) nameOrPath.remove_prefix(1);
    std::vector<std::string_view> names;
    // "/A/B" has lost its leading slash by now and gives the names A and B. For the last name
    // slash is npos, and substr cuts the huge count that results to the rest of the text.
    for (std::size_t start = 0;;) {
        const std::size_t slash = nameOrPath.find('/', start);
        names.push_back(nameOrPath.substr(start, slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    for (GameObject* candidate : Runtime::GameObjects()) {
        if (candidate->name() != names.back() || !candidate->activeInHierarchy()) continue;
        const GameObject* o = candidate;
        bool matches = true;
        // Climbs the parents while the names are compared from last to first. For "/A/B" a
        // candidate B passes when its parent is A; o then stands on A, which must have no parent
        // because of the leading slash.
        for (std::size_t i = names.size() - 1; i > 0 && matches; --i) {
            o = o->parent();
            matches = o != nullptr && o->name() == names[i - 1];
        }
        if (matches && (!fromRoot || o->parent() == nullptr)) return candidate;
    }
    return nullptr;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw Base::ArgumentOutOfRangeException("layer", "A layer is a number from 0 to 31.");
    _layer = layer;
}

void GameObject::RefreshHierarchyState() {
    // The object's own template flag counts only while it is a root; below a parent, the parent's
    // state replaces it.
    _inTemplate = _parent != nullptr ? _parent->_inTemplate : _template;
    _activeInHierarchy = _activeSelf && !_inTemplate && (_parent == nullptr || _parent->_activeInHierarchy);
    _destroyInHierarchy = Object::IsDestroyScheduled() || (_parent != nullptr && _parent->_destroyInHierarchy);
    // Children come last because they read the values just set here.
    for (GameObject* child : _children) child->RefreshHierarchyState();
}

void GameObject::SetActive(bool value) {
    if (value == _activeSelf) return;
    Runtime::ChangeRunning(this, [&] {
        _activeSelf = value;
        RefreshHierarchyState();
        Internal::ActivityChanged();
    });
}

bool GameObject::IsAncestorOrSelf(const GameObject* other) const {
    // Climbing from other costs its depth in the tree, not the size of the subtree below this
    // object.
    for (const GameObject* o = other; o != nullptr; o = o->_parent)
        if (o == this) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent) return;
    // Only an object with children can have the new parent below it.
    if (parent == this || (parent != nullptr && !_children.empty() && IsAncestorOrSelf(parent)))
        throw Base::ArgumentException("An object cannot be made a child of itself or of its own children.", "parent");
    // An object that becomes a root stays in the scene of its former root.
    if (parent == nullptr) {
        // The scene is read on roots, so the value stored here may be out of date while the object
        // has a parent. It has to be fetched before the link to that parent is cut below.
        const GameObject* root = this;
        while (root->_parent != nullptr) root = root->_parent;
        _scene = root->_scene;
    }
    Runtime::ChangeRunning(this, [&] {
        if (_parent != nullptr) std::erase(_parent->_children, this);
        _parent = parent;
        if (_parent != nullptr) _parent->_children.push_back(this);
        RefreshHierarchyState();
    });
    _transform.ForgetWorld();  // its world values came through the old parent
    Internal::HierarchyChanged(Id());
}

GameObject* GameObject::GetChild(int index) const {
    // The range is checked before the cast, which would turn -1 into a huge index.
    return index >= 0 && index < childCount() ? _children[static_cast<std::size_t>(index)] : nullptr;
}

Component* GameObject::AddComponent(const std::type_info& type) {
    std::unique_ptr<Component> owned = ComponentTypes::Make(type);
    if (owned == nullptr)
        throw Base::ArgumentException(Base::Demangle(type.name()) + " is not a registered component class.", "type");
    Component* component = owned.get();
    Attach(std::move(owned));
    return component;
}

void GameObject::Attach(std::unique_ptr<Component> component) { Runtime::AttachComponent(this, std::move(component)); }

}  // namespace Engine

namespace Engine {

void GameObject::BroadcastMessage(std::string_view message, SendMessageOptions options) {
    // The ancestors are checked once here, so SendDown needs only each object's own flag on the
    // way down.
    const bool answered = activeInHierarchy() && SendDown(message);
    if (!answered && options == SendMessageOptions::RequireReceiver)
        Debug::LogError("BroadcastMessage " + std::string(message) + " has no receiver!", this);
}

bool GameObject::SendDown(std::string_view message) {
    if (!activeSelf()) return false;
    bool answered = false;
    // By index: a receiver may add components or children.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        // The pointer is copied out first, since a receiver that adds a component may move the
        // list's storage. The size is read anew each round, so added components are reached too.
        Component* component = _components[i];
        if (!component->IsDestroyScheduled() && component->ReceiveMessage(message)) answered = true;
    }
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (_children[i]->SendDown(message)) answered = true;
    return answered;
}

}  // namespace Engine
