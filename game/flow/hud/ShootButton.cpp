/*
 * Shows a reload as a lock plus a tweened fill, hidden again by cancelling or ending it. The tween
 * pointer tells CancelReload whether a reload is running.
 */
#include "game/flow/hud/ShootButton.h"

#include "game/flow/hud/ImageFillTween.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace Game {

void ShootButton::Update() {
    if (_started) return;
    // Once, when it starts: nothing of a reload shows.
    _started = true;
    Hide();
    if (Engine::UI::Image* fill = fillReload.Get()) fill->SetFillAmount(0);
}

void ShootButton::Hide() {
    if (Engine::GameObject* lock = lockImage.Get()) lock->SetActive(false);
    if (Engine::UI::Image* fill = fillReload.Get()) fill->gameObject()->SetActive(false);
}

void ShootButton::LaunchReload(float seconds) {
    // Counts as started, or the first Update would hide a reload launched before it.
    _started = true;
    if (Engine::GameObject* lock = lockImage.Get()) lock->SetActive(true);
    Engine::UI::Image* fill = fillReload.Get();
    if (fill == nullptr) return;
    fill->gameObject()->SetActive(true);
    fill->SetFillAmount(0);
    // Two live tweens would both write the same fill.
    if (reloadTween != nullptr) reloadTween->Kill();
    reloadTween = TweenImageFill(*fill, 1.0f, seconds);
}

void ShootButton::CancelReload() {
    const Engine::UI::Image* fill = fillReload.Get();
    if (reloadTween == nullptr || fill == nullptr || !fill->gameObject()->activeSelf()) return;
    reloadTween->Kill();
    reloadTween = nullptr;
    Hide();
}

// Unlike CancelReload, this hides the display unconditionally, so it also works when no tween was
// made.
void ShootButton::EndReload() {
    Hide();
    if (reloadTween != nullptr) reloadTween->Kill();
    reloadTween = nullptr;
}

}  // namespace Game
