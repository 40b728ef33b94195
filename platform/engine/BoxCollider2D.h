#pragma once
// A 2D box collider: its size in the object's local x-y plane (default 1, 1), around the
// collider's offset.

#include <memory>

#include "platform/engine/Collider2D.h"

namespace Engine {

class BoxCollider2D final : public Collider2D {
public:
    const Vector2& size() const { return _size; }
    void SetSize(const Vector2& value) { _size = value; }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<BoxCollider2D>();
        CopyTo(*copy);
        copy->_size = _size;
        return copy;
    }

private:
    Vector2 _size = Vector2::one();
};

}  // namespace Engine
