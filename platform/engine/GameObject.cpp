#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/base/Exception.h"
#include "platform/engine/Runtime.h"

namespace Engine {

GameObject* GameObject::Create(std::string name) { return Runtime::CreateGameObject(std::move(name)); }

bool GameObject::IsDestroyScheduled() const {
    return Object::IsDestroyScheduled() || (_parent != nullptr && _parent->IsDestroyScheduled());
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (value == _activeSelf) return;
    Runtime::ChangeRunning(this, [&] { _activeSelf = value; });
}

bool GameObject::IsAncestorOrSelf(const GameObject* other) const {
    for (const GameObject* o = other; o != nullptr; o = o->_parent)
        if (o == this) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent) return;
    if (parent != nullptr && IsAncestorOrSelf(parent))
        throw Base::ArgumentException("An object cannot be made a child of itself or of its own children.", "parent");
    Runtime::ChangeRunning(this, [&] {
        if (_parent != nullptr) std::erase(_parent->_children, this);
        _parent = parent;
        if (_parent != nullptr) _parent->_children.push_back(this);
    });
}

GameObject* GameObject::GetChild(int index) const {
    return index >= 0 && index < childCount() ? _children[static_cast<std::size_t>(index)] : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) { Runtime::AttachComponent(this, std::move(component)); }

}  // namespace Engine
