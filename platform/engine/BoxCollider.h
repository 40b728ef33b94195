/*
 * Holds a box's size and centre, and reports a geometry change from both setters, even when the
 * value is the same.
 */
#pragma once
// A box collider: its size and centre in the object's local space (default size 1, 1, 1).

#include <memory>

#include "platform/engine/Collider.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/internal/SceneVersions.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    const Vector3& size() const { return _size; }
    void SetSize(const Vector3& value) {
        _size = value;
        Internal::GeometryChanged();
    }
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& value) {
        _center = value;
        Internal::GeometryChanged();
    }

    // CopyTo fills in the collider part and the box's own fields are written directly, without a
    // GeometryChanged call here. A new field needs its own line.
    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<BoxCollider>();
        CopyTo(*copy);
        copy->_size = _size;
        copy->_center = _center;
        return copy;
    }

private:
    Vector3 _size = Vector3::one();
    Vector3 _center;
};

}  // namespace Engine
