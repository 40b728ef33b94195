#pragma once
// A 3D rigid body. Trigger contacts (see PhysicsStep) are only reported for pairs where at
// least one collider belongs to a rigid body (the collider's object or its nearest ancestor
// that has one), and only while one of those bodies is awake: a pair whose bodies all sleep
// keeps what it was. A sleeping body wakes when WakeUp is called or when its object has been
// moved or turned since it was put to sleep (checked on each fixed step).
// A kinematic body is moved only by the program: joints leave it where it is.

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace Engine {

namespace Internal {
class PhysicsStep;
}

class Rigidbody final : public Component {
public:
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool value) { _isKinematic = value; }

    void Sleep();
    void WakeUp() { _sleeping = false; }
    bool IsSleeping() const { return _sleeping; }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<Rigidbody>();
        copy->_isKinematic = _isKinematic;
        return copy;
    }

private:
    friend class Internal::PhysicsStep;
    // Wakes the body when its object is no longer where it was put to sleep.
    void WakeIfMoved();

    bool _isKinematic = false;
    bool _sleeping = false;
    Vector3 _sleepPosition;
    Quaternion _sleepRotation;
};

}  // namespace Engine
