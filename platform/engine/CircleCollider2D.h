#pragma once
// A 2D circle collider: its radius in the object's local units (default 0.5), around the
// collider's offset.

#include <memory>

#include "platform/engine/Collider2D.h"

namespace Engine {

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return _radius; }
    void SetRadius(float value) { _radius = value; }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<CircleCollider2D>();
        CopyTo(*copy);
        copy->_radius = _radius;
        return copy;
    }

private:
    float _radius = 0.5f;
};

}  // namespace Engine
