/*
 * Builds transform tweens from two parts: an accessor pair that reads and writes one placement
 * value, and a motion. Moves and scaling hand the pair to Tweens::To with an end value; punches
 * and shakes wrap it in an OffsetTweener with a path from progress to offset. Tweens constructed
 * directly here go through Started, which sets the target and adds them to the timeline, while
 * MoveTo only sets the target.
 */
#include "platform/tween/TransformTweens.h"

#include <memory>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Punch.h"
#include "platform/tween/Shake.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/internal/OffsetTweener.h"
#include "platform/tween/internal/RotateTweener.h"

namespace Tween {

namespace {

using Engine::Transform;
using Engine::Vector3;

Vector3 LocalPositionOf(const Transform& t) { return t.localPosition(); }
Vector3 LocalScaleOf(const Transform& t) { return t.localScale(); }

// A getter and a setter of one placement value of a transform, through its object's handle.
template <class Get, class Set>
std::pair<std::function<Vector3()>, std::function<void(const Vector3&)>> Access(Transform& transform, Get get, Set set) {
    // The handle is to the game object, and the transform is fetched from it on each call, so
    // neither lambda keeps a reference to `transform` that could outlive it. A destroyed object
    // reads as a zero vector.
    const Engine::Handle<Engine::GameObject> object(transform.gameObject());
    return {[object, get] {
                Engine::GameObject* o = object.Get();
                return o != nullptr ? get(*o->transform()) : Vector3{};
            },
            [object, set](const Vector3& value) {
                if (Engine::GameObject* o = object.Get()) set(*o->transform(), value);
            }};
}

auto LocalPosition(Transform& transform) {
    return Access(transform, LocalPositionOf, [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}
auto WorldPosition(Transform& transform) {
    return Access(transform, [](const Transform& t) { return t.position(); },
                  [](Transform& t, const Vector3& v) { t.SetPosition(v); });
}
auto LocalEulerAngles(Transform& transform) {
    return Access(transform, [](const Transform& t) { return t.localEulerAngles(); },
                  [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); });
}
auto LocalScale(Transform& transform) {
    return Access(transform, LocalScaleOf, [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

template <class Accessors>
TweenerPtr MoveTo(Transform& transform, Accessors accessors, const Vector3& to, float duration) {
    // No Tweens::Add follows here, unlike in Started: this tween comes from Tweens::To, not from a
    // constructor.
    TweenerPtr tween = Tweens::To(std::move(accessors.first), std::move(accessors.second), to, duration);
    tween->SetTarget(&transform);
    return tween;
}

template <class Accessors>
TweenerPtr Offset(Accessors accessors, OffsetTweener::Path path, float duration) {
    // The result has no target yet and has not been added to the timeline; callers pass it to
    // Started for both.
    return std::make_shared<OffsetTweener>(std::move(accessors.first), std::move(accessors.second), std::move(path),
                                           duration);
}

// Captures by value, as the path is called after this function has returned.
OffsetTweener::Path PunchPath(const Vector3& punch, int vibrato, float elasticity) {
    return [punch, vibrato, elasticity](float p) { return Punch::Offset(punch, vibrato, elasticity, p); };
}

}  // namespace

TweenerPtr TransformTweens::Started(TweenerPtr tween, Transform& transform) {
    // Set before Add, so the tween is never on the timeline without its target.
    tween->SetTarget(&transform);
    Tweens::Add(tween);
    return tween;
}

TweenerPtr TransformTweens::LocalMove(Transform& transform, const Vector3& to, float duration) {
    return MoveTo(transform, LocalPosition(transform), to, duration);
}

TweenerPtr TransformTweens::Move(Transform& transform, const Vector3& to, float duration) {
    return MoveTo(transform, WorldPosition(transform), to, duration);
}

TweenerPtr TransformTweens::Scale(Transform& transform, const Vector3& to, float duration) {
    return MoveTo(transform, LocalScale(transform), to, duration);
}

// The mode decides the way round: from 350 to 10 degrees, ShortestWay turns 20 forward and
// BeyondFullTurn 340 back.
TweenerPtr TransformTweens::LocalRotate(Transform& transform, const Vector3& to, float duration, RotateMode mode) {
    return Started(std::make_shared<RotateTweener>(transform, to, duration, mode), transform);
}

TweenerPtr TransformTweens::PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato,
                                          float elasticity) {
    // With the default vibrato of 10 the first forward peak comes at progress 0.025 and reaches
    // 0.975 of the punch: the wave is 1 there and the damping 1 - 0.025.
    return Started(Offset(LocalPosition(transform), PunchPath(punch, vibrato, elasticity), duration), transform);
}

TweenerPtr TransformTweens::PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato,
                                       float elasticity) {
    return Started(Offset(LocalScale(transform), PunchPath(punch, vibrato, elasticity), duration), transform);
}

TweenerPtr TransformTweens::ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato,
                                          float randomness, bool shakeZ, bool fadeOut) {
    // The points are drawn now, not at the first update, and the shared pointer lets copies of the
    // path use this one Shake.
    auto shake = std::make_shared<const Shake>(duration, strength, vibrato, randomness, shakeZ, fadeOut);
    return Started(Offset(
                       LocalPosition(transform), [shake](float p) { return shake->Offset(p); }, duration),
                   transform);
}

TweenerPtr TransformTweens::ShakeRotation(Transform& transform, float duration, const Vector3& strength, int vibrato,
                                          float randomness, bool fadeOut) {
    // shakeZ is fixed to true, so a z strength of 0 is the way to keep z still here.
    auto shake = std::make_shared<const Shake>(duration, strength, vibrato, randomness, true, fadeOut);
    return Started(Offset(
                       LocalEulerAngles(transform), [shake](float p) { return shake->Offset(p); }, duration),
                   transform);
}

}  // namespace Tween
