#pragma once
// The base of the colliders that stand upright along their object's y axis (the capsule
// collider and the character controller): a radius, a height and a centre in the object's
// local space (default 0.5, 2 and the origin).

#include "platform/engine/Collider.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/internal/SceneVersions.h"

namespace Engine {

class UprightCollider : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float value) {
        _radius = value;
        Internal::GeometryChanged();
    }
    float height() const { return _height; }
    void SetHeight(float value) {
        _height = value;
        Internal::GeometryChanged();
    }
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& value) {
        _center = value;
        Internal::GeometryChanged();
    }

protected:
    UprightCollider() = default;
    void CopyTo(UprightCollider& other) const {
        Collider::CopyTo(other);
        other._radius = _radius;
        other._height = _height;
        other._center = _center;
    }

private:
    float _radius = 0.5f;
    float _height = 2;
    Vector3 _center;
};

}  // namespace Engine
