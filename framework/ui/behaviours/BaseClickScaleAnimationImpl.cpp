/*
 * Turns the settings and an element's mirroring into scale tweens for a sequence that the caller
 * provides. Each operation first looks the scene object up through its handle, then takes the axis
 * signs from the element and the sizes and durations from the inherited settings, which must
 * therefore be set beforehand. Playing the sequence is left to the caller.
 */
#include "framework/ui/behaviours/BaseClickScaleAnimationImpl.h"

#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/widgets/Widget.h"

namespace Framework::UI {

namespace {

// (sx, sy, 1): the element's mirroring.
Engine::Vector3 Signs(const QuorWin::QRWElement& element) {
    // Takes the sign of the element's scale and never its size: XScale -0.8 and YScale 0 give (-1,
    // 1, 1).
    return {element.XScale < 0 ? -1.0f : 1.0f, element.YScale < 0 ? -1.0f : 1.0f, 1.0f};
}

// A tween of the scene object's local scale to `to`, targeted at its transform.
Tween::TweenerPtr ScaleTween(Engine::GameObject& sceneObject, Engine::Vector3 to, float duration) {
    Tween::TweenerPtr tween = Tween::TransformTweens::Scale(*sceneObject.transform(), to, duration);
    tween->SetEase(Tween::Ease::OutElastic);
    return tween;
}

}  // namespace

void BaseClickScaleAnimationImpl::Reset(Engine::GameObject* sceneObject) {
    // Assigning a fresh settings object through the base restores all six defaults, so nothing of
    // an earlier component survives when the builder is reused.
    static_cast<ClickScaleSettings&>(*this) = ClickScaleSettings{};
    _sceneObject = Engine::MakeHandle(sceneObject);
}

void BaseClickScaleAnimationImpl::InitFromBaseClickScaleAnimation(const BaseClickScaleAnimation& component) {
    static_cast<ClickScaleSettings&>(*this) = component;
}

void BaseClickScaleAnimationImpl::StartHoverAnimation(Tween::Sequence& animationSequence,
                                                      const QuorWin::QRWElement& originalElement) {
    Engine::GameObject* o = SceneObject();
    if (!o) return;
    // The factor multiplies z as well: with the default settings an element mirrored in x goes to
    // (-1.15, 1.15, 1.15).
    animationSequence.Insert(
        0, ScaleTween(*o, Signs(originalElement) * PressBeginScale * OriginalScale, ClickBeginAnimDuration));
}

void BaseClickScaleAnimationImpl::StartClickAnimation(Tween::Sequence& animationSequence,
                                                      const QuorWin::QRWElement& originalElement) {
    Engine::GameObject* o = SceneObject();
    if (!o || !o->GetComponent<Widgets::Widget>()) return;
    animationSequence.Insert(0, ScaleTween(*o, Signs(originalElement) * PressReleaseScale, 0));
}

void BaseClickScaleAnimationImpl::CancelClick(Tween::Sequence& animationSequence,
                                              const QuorWin::QRWElement& originalElement) {
    Engine::GameObject* o = SceneObject();
    if (!o) return;
    // Append places the tween after whatever the sequence already holds; in an empty sequence it
    // starts at once.
    animationSequence.Append(
        ScaleTween(*o, Signs(originalElement) * PressReleaseScale, ClickCancelAnimDuration));
}

}  // namespace Framework::UI
