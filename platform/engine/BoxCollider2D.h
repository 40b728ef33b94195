#pragma once
// A 2D box collider: its size and offset in the object's local x-y plane (default size 1, 1).

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

namespace Engine {

class BoxCollider2D final : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value) { _enabled = value; }
    const Vector2& size() const { return _size; }
    void SetSize(const Vector2& value) { _size = value; }
    const Vector2& offset() const { return _offset; }
    void SetOffset(const Vector2& value) { _offset = value; }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<BoxCollider2D>();
        copy->_enabled = _enabled;
        copy->_size = _size;
        copy->_offset = _offset;
        return copy;
    }

private:
    bool _enabled = true;
    Vector2 _size = Vector2::one();
    Vector2 _offset;
};

}  // namespace Engine
