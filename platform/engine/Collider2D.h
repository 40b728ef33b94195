#pragma once
// The base of the 2D colliders: an enabled switch, a trigger flag and an offset in the
// object's local x-y plane. The 2D world here has no solver: queries (Physics2D) read the
// colliders, and contacts reach the object's behaviours only when they are reported.

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

namespace Engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value) { _enabled = value; }
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool value) { _isTrigger = value; }
    const Vector2& offset() const { return _offset; }
    void SetOffset(const Vector2& value) { _offset = value; }
    // The rigid body of the collider's object, or nullptr.
    Rigidbody2D* attachedRigidbody() const;

protected:
    Collider2D() = default;
    void CopyTo(Collider2D& other) const {
        other._enabled = _enabled;
        other._isTrigger = _isTrigger;
        other._offset = _offset;
    }

private:
    bool _enabled = true;
    bool _isTrigger = false;
    Vector2 _offset;
};

}  // namespace Engine
