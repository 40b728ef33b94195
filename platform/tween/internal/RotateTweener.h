#pragma once
// A tween of the local rotation of a scene object's transform to end Euler angles in one of
// the rotation modes (RotateMode.h). The start rotation is read on the first update (or on
// Complete before any); once the object is destroyed the tween changes nothing.

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Tweener.h"

namespace Tween {

class RotateTweener final : public Tweener {
public:
    RotateTweener(Engine::Transform& transform, const Engine::Vector3& endAngles, float duration, RotateMode mode)
        : Tweener(0, duration, false), _object(transform.gameObject()), _end(endAngles), _mode(mode) {}

protected:
    void Apply(float progress) override;

private:
    Engine::Handle<Engine::GameObject> _object;
    Engine::Vector3 _end;
    RotateMode _mode;
    Engine::Quaternion _startRotation;
    // The start angles, and how far each moves (the Euler modes).
    Engine::Vector3 _startAngles;
    Engine::Vector3 _turn;
    bool _started = false;
};

}  // namespace Tween
