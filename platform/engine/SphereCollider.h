#pragma once
// A sphere collider: its radius and centre in the object's local space (default 0.5 at the
// origin). Ray casts do not take part (see Physics).

#include <memory>

#include "platform/engine/Collider.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/internal/SceneVersions.h"

namespace Engine {

class SphereCollider final : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float value) {
        _radius = value;
        Internal::GeometryChanged();
    }
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& value) {
        _center = value;
        Internal::GeometryChanged();
    }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<SphereCollider>();
        CopyTo(*copy);
        copy->_radius = _radius;
        copy->_center = _center;
        return copy;
    }

private:
    float _radius = 0.5f;
    Vector3 _center;
};

}  // namespace Engine
