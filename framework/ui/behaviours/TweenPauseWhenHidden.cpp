/*
 * Ties the running of tweens to the component's enabled state by passing each change on to
 * TweenHelper. The element is asked for anew at every change, and nothing is remembered between a
 * pause and the next resume.
 */
#include "framework/ui/behaviours/TweenPauseWhenHidden.h"

#include "core/util/Registration.h"
#include "framework/ui/behaviours/TweenHelper.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Framework::UI {

void TweenPauseWhenHidden::OnEnable() {
    if (auto element = Element()) TweenHelper::ResumeTweens(element.get());
}

void TweenPauseWhenHidden::OnDisable() {
    if (auto element = Element()) TweenHelper::PauseTweens(element.get());
}

void TweenPauseWhenHidden::Reflect(TypeBuilder<TweenPauseWhenHidden>& t) {
    Describe(t, "Behaviors", "TweenPauseWhenHidden");
}

void TweenPauseWhenHiddenRecursive::OnEnable() {
    // The tree is read again here, so a child added since the pause is included, and a tween
    // paused by other code starts too.
    if (auto element = Element()) TweenHelper::ResumeTweensRecursive(element.get());
}

void TweenPauseWhenHiddenRecursive::OnDisable() {
    if (auto element = Element()) TweenHelper::PauseTweensRecursive(element.get());
}

void TweenPauseWhenHiddenRecursive::Reflect(TypeBuilder<TweenPauseWhenHiddenRecursive>& t) {
    Describe(t, "Behaviors", "TweenPauseWhenHiddenRecursive");
}

}  // namespace Framework::UI

CELLBLOCK_INSTANTIATE_TYPE(::Framework::UI::TweenPauseWhenHidden)
CELLBLOCK_INSTANTIATE_TYPE(::Framework::UI::TweenPauseWhenHiddenRecursive)
