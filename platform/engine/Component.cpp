/*
 * Answers for a component through its scene object, with a fallback for each call while it is
 * attached to none.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"

namespace Engine {

Transform* Component::transform() const { return _gameObject != nullptr ? _gameObject->transform() : nullptr; }

const std::string& Component::name() const {
    // Static, because the name is returned by reference and must outlive the call.
    static const std::string none;
    return _gameObject != nullptr ? _gameObject->name() : none;
}

void Component::SetName(std::string name) {
    if (_gameObject != nullptr) _gameObject->SetName(std::move(name));
}

bool Component::IsDestroyScheduled() const {
    return Object::IsDestroyScheduled() || (_gameObject != nullptr && _gameObject->IsDestroyScheduled());
}

}  // namespace Engine
