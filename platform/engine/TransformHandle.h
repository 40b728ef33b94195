#pragma once
// A transform held across frames: a handle of its scene object, so that it reads nullptr once
// the object is gone (a transform is part of its object and has no handle of its own).

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Engine {

class TransformHandle {
public:
    TransformHandle() = default;
    TransformHandle(std::nullptr_t) {}
    explicit TransformHandle(const Transform* transform)
        : _object(transform != nullptr ? transform->gameObject() : nullptr) {}

    // The transform, or nullptr once its object is gone (or for none).
    Transform* Get() const {
        GameObject* object = _object.Get();
        return object != nullptr ? object->transform() : nullptr;
    }
    bool IsAlive() const { return _object.IsAlive(); }
    bool IsNone() const { return _object.IsNone(); }

private:
    Handle<GameObject> _object;
};

}  // namespace Engine
