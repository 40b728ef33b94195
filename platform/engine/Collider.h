#pragma once
// The base of the 3D colliders: an enabled switch and a trigger flag. Ray casts and
// contacts are not simulated here; the colliders carry what the UI reads and writes.

#include "platform/engine/Component.h"

namespace Engine {

class Collider : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value) { _enabled = value; }
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool value) { _isTrigger = value; }

protected:
    Collider() = default;
    void CopyTo(Collider& other) const {
        other._enabled = _enabled;
        other._isTrigger = _isTrigger;
    }

private:
    bool _enabled = true;
    bool _isTrigger = false;
};

}  // namespace Engine
