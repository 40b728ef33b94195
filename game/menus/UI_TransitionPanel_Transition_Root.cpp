/*
 * Runs the transition window's two fades on "TransitionImage", reading each duration from the
 * timers asset when the fade starts. Activation starts the fade in. FadeOutTransition starts the
 * fade out and schedules HideTransition by name for the moment it ends, so the window stays shown
 * until that delayed call.
 */
#include "game/menus/UI_TransitionPanel_Transition_Root.h"

#include "framework/script/host/ScriptUtils.h"
#include "framework/ui/animation/UIAnimation.h"
#include "framework/ui/screens/UIManager.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/menus/internal/MenuScreens.h"

namespace Game {

namespace {

// Fetched again at each call, and throws when there is no asset, so a fade never starts with a
// made-up duration.
TimersDataAsset& TransitionTimers() {
    TimersDataAsset* timers = TimersDataAsset::Instance();
    if (!timers) throw Base::NullReferenceException("No timers asset for the transition");
    return *timers;
}

// The image's opacity to `to` over the duration, blinking on its way (the flash ease); no
// tween for an image without its scene object.
void FadeTransitionImage(MenuScreens::QRWElement* root, float to, float duration) {
    MenuScreens::QRWElement& image = MenuScreens::Child(root, "TransitionImage");
    if (Tween::TweenerPtr fade = Framework::UI::UIAnimation::TweenAlpha(&image, to, duration)) fade->SetEase(Tween::Ease::Flash);
}

}  // namespace

void UI_TransitionPanel_Transition_Root::OnActivated(QRWElement* root, QRWContainer*) {
    FadeTransitionImage(root, 1, TransitionTimers().fadeInTime);
}

void UI_TransitionPanel_Transition_Root::OnClick(QRWElement*, QRWContainer*) {}

void UI_TransitionPanel_Transition_Root::FadeOutTransition(QRWElement* root) {
    // Read once, so the tween and the delayed hide share one duration: with 0.5, both end 0.5 s
    // from now.
    const float fadeOut = TransitionTimers().fadeOutTime;
    FadeTransitionImage(root, 0, fadeOut);
    // Scheduled even when no tween could be made, so the window is still hidden.
    QuorScript::Host::ScriptUtils::CallDelayed(fadeOut, root->shared_from_this(), "HideTransition", {});
}

void UI_TransitionPanel_Transition_Root::HideTransition(QRWElement*) {
    Framework::UI::UIManager::Instance()->ShowScreen(MenuScreens::TransitionWindow, false);
}

void UI_TransitionPanel_Transition_Root::Reflect(Framework::TypeBuilder<UI_TransitionPanel_Transition_Root>& t) {
    t.Name("Game", "UI_TransitionPanel_Transition_Root")
        .StaticMethod("OnActivated", &OnActivated, {"root", "window"})
        .StaticMethod("OnClick", &OnClick, {"root", "window"})
        .StaticMethod("FadeOutTransition", &FadeOutTransition, {"root"})
        .StaticMethod("HideTransition", &HideTransition, {"root"});
}

}  // namespace Game
