/*
 * Turns an element into the set of objects a tween may be aimed at, then pauses or plays the
 * tweens found on them. The plain calls hand each of an element's objects to the tween library in
 * turn. The recursive calls work the other way round: they take the library's list of playing or
 * paused tweens and keep those whose target was gathered from the element tree.
 */
#include "framework/ui/behaviours/TweenHelper.h"

#include <algorithm>
#include <array>
#include <vector>

#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Framework::UI {

namespace {

// The element, its widget, its scene object and that object's transform (absent ones are
// nullptr, which names no tween).
std::array<const void*, 4> TweenTargets(const QuorWin::QRWElement& elt) {
    const Engine::GameObject* sceneObject = elt.SceneObject();
    return {&elt, elt.Widget(), sceneObject, sceneObject != nullptr ? sceneObject->transform() : nullptr};
}

// Absent objects are left out, for a null entry would match a tween that has no target and act on
// it along with the element.
void GatherTargets(const QuorWin::QRWElement& elt, std::vector<const void*>& targets) {
    for (const void* target : TweenTargets(elt))
        if (target != nullptr) targets.push_back(target);
    if (const auto* container = dynamic_cast<const QuorWin::QRWContainer*>(&elt))
        for (const auto& child : container->Children())
            if (child) GatherTargets(*child, targets);
}

void ActRecursive(const QuorWin::QRWElement* elt, bool pause) {
    if (elt == nullptr) return;
    // The tween list is fetched first, so the tree is not walked when there is nothing to act on.
    // Resuming considers only tweens that are paused at this moment.
    const std::vector<Tween::TweenerPtr> tweens = pause ? Tween::Tweens::PlayingTweens() : Tween::Tweens::PausedTweens();
    if (tweens.empty()) return;
    std::vector<const void*> targets;
    GatherTargets(*elt, targets);
    for (const Tween::TweenerPtr& tween : tweens) {
        if (std::find(targets.begin(), targets.end(), tween->Target()) == targets.end()) continue;
        if (pause)
            tween->Pause();
        else
            tween->Play();
    }
}

}  // namespace

void TweenHelper::PauseTweens(const QuorWin::QRWElement* elt) {
    if (elt == nullptr) return;
    for (const void* target : TweenTargets(*elt)) Tween::Tweens::Pause(target);
}

void TweenHelper::ResumeTweens(const QuorWin::QRWElement* elt) {
    if (elt == nullptr) return;
    for (const void* target : TweenTargets(*elt)) Tween::Tweens::Play(target);
}

void TweenHelper::PauseTweensRecursive(const QuorWin::QRWElement* elt) { ActRecursive(elt, true); }
void TweenHelper::ResumeTweensRecursive(const QuorWin::QRWElement* elt) { ActRecursive(elt, false); }

}  // namespace Framework::UI
