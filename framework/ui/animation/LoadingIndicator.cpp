/*
 * Holds one looping rotation tween that StartRotate builds or resumes, StopRotate pauses and
 * OnDestroy kills, so repeated starts do not stack several turns on the object.
 */
#include "framework/ui/animation/LoadingIndicator.h"

#include "core/util/Registration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Framework::UI {

void LoadingIndicator::StartRotate() {
    // A held pointer is not proof of a live tween: a killed sequence is still held but no longer
    // active, so it falls through and is replaced.
    if (_rotatingSequence && _rotatingSequence->IsActive()) {
        _rotatingSequence->Play();
        return;
    }
    _rotatingSequence = Tween::Tweens::MakeSequence();
    Tween::TweenerPtr turn =
        Tween::TransformTweens::LocalRotate(*transform(), {0, 0, -180}, 2.0f, Tween::RotateMode::ShortestWay);
    // From an unrotated start, 180 degrees in 2 seconds is a steady 90 degrees per second; an
    // eased turn would pulse at each loop.
    turn->SetEase(Tween::Ease::Linear);
    _rotatingSequence->Append(turn);
    _rotatingSequence->SetTarget(gameObject());
    _rotatingSequence->SetLoops(Tween::Tweener::EndlessLoops);
}

void LoadingIndicator::StopRotate() {
    if (_rotatingSequence) _rotatingSequence->Pause();
}

void LoadingIndicator::OnDestroy() {
    if (_rotatingSequence) _rotatingSequence->Kill();
    _rotatingSequence.reset();
}

void LoadingIndicator::Reflect(TypeBuilder<LoadingIndicator>& t) {
    t.Name("Framework.UI", "LoadingIndicator")
        .Method("StartRotate", &LoadingIndicator::StartRotate)
        .Method("StopRotate", &LoadingIndicator::StopRotate);
}

}  // namespace Framework::UI
