#pragma once
// Tweens of a transform's placement: moves, scaling, rotation, punches and shakes. Each one is
// on the timeline like any tween (Tweens.h), has the transform as its target (so
// Tweens::Pause, Play, Complete and Kill of the transform reach it), reads its start on its
// first update, and changes nothing once the transform's object has been destroyed.

#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Tweener.h"

namespace Tween {

class TransformTweens {
public:
    // The local position to `to`.
    static TweenerPtr LocalMove(Engine::Transform& transform, const Engine::Vector3& to, float duration);
    // The world position to `to` (not snapped to whole units).
    static TweenerPtr Move(Engine::Transform& transform, const Engine::Vector3& to, float duration);
    // The local scale to `to`.
    static TweenerPtr Scale(Engine::Transform& transform, const Engine::Vector3& to, float duration);
    // The local rotation to the Euler angles `to` (degrees) in the given mode.
    static TweenerPtr LocalRotate(Engine::Transform& transform, const Engine::Vector3& to, float duration,
                                  RotateMode mode = RotateMode::ShortestWay);
    // A punch of the local position or scale (see Punch.h), ending where it started.
    static TweenerPtr PunchPosition(Engine::Transform& transform, const Engine::Vector3& punch, float duration,
                                    int vibrato = 10, float elasticity = 1);
    static TweenerPtr PunchScale(Engine::Transform& transform, const Engine::Vector3& punch, float duration,
                                 int vibrato = 10, float elasticity = 1);
    // A shake of the local position (see Shake.h), ending where it started.
    static TweenerPtr ShakePosition(Engine::Transform& transform, float duration, const Engine::Vector3& strength,
                                    int vibrato = 10, float randomness = 90, bool shakeZ = false,
                                    bool fadeOut = true);

    // A shake of the local rotation, as Euler angles in degrees (see Shake.h; every axis,
    // z by up to strength.z either way), ending on the rotation it started from.
    static TweenerPtr ShakeRotation(Engine::Transform& transform, float duration, const Engine::Vector3& strength,
                                    int vibrato = 10, float randomness = 90, bool fadeOut = true);

private:
    // Targets the tween at the transform and puts it on the timeline.
    static TweenerPtr Started(TweenerPtr tween, Engine::Transform& transform);
};

}  // namespace Tween
