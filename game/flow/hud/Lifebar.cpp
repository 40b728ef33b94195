/*
 * Keeps a target fill that SetText sets and Update animates towards. The main bar eases to
 * currentValue, while the second bar waits for currentTimer and then shrinks at a constant rate.
 * Label and armour changes run as tweens that hold their widgets by handle, so they stop having an
 * effect once the widget is gone.
 */
#include "game/flow/hud/Lifebar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Game {

void Lifebar::SetText(float value, float max, bool instant) {
    Engine::UI::Text* label = text.Get();
    if (label != nullptr && label->enabled() && !useNickname) {
        // Ends the scramble of an earlier value, which would otherwise keep writing to the same
        // label.
        Tween::Tweens::Kill(label);
        Engine::Handle<Engine::UI::Text> held(label);
        Tween::Tweens::ScrambleNumerals(std::to_string(static_cast<long long>(std::lround(value))), 0.3f,
                                        [held](const std::string& shown) {
                                            if (Engine::UI::Text* t = held.Get()) t->SetText(shown);
                                        })
            ->SetTarget(label);
    }
    // Each call restarts the delay, so a run of quick hits holds the second bar until the hits
    // pause.
    currentTimer = timeBeforeChangeSecondBar;
    // A bar out of nothing shows empty rather than a fill of infinity or NaN.
    const float share = value / max;
    currentValue = std::isfinite(share) ? share : 0;
    Engine::UI::Image* bar = barImage.Get();
    if (bar == nullptr) return;
    if (instant) bar->SetFillAmount(currentValue);
    // The colour follows the target, not the fill on screen: 15 of 100 gives 0.15, below the
    // default 0.2, and turns the bar badColor at once.
    if (changeColor) bar->SetColor(currentValue < changeColorThreshold ? badColor : goodColor);
}

void Lifebar::SetNickname(const std::string& nickname) {
    // Set even without a label; SetText checks it before it touches the text.
    useNickname = true;
    if (Engine::UI::Text* label = text.Get()) {
        // A number still scrambling in would write over the nickname.
        Tween::Tweens::Kill(label);
        label->SetText(nickname);
    }
}

void Lifebar::ShowNickname() {
    if (Engine::UI::Text* label = text.Get()) label->gameObject()->SetActive(true);
    if (Engine::UI::Image* bar = barImage.Get()) bar->gameObject()->SetActive(false);
}

void Lifebar::ShowArmorIcon() {
    if (Engine::UI::Image* icon = armor.Get()) icon->gameObject()->SetActive(true);
}

void Lifebar::HideArmorIcon() {
    Engine::UI::Image* icon = armor.Get();
    // An inactive bar leaves the icon as it is, with no tween started.
    if (icon == nullptr || !gameObject()->activeInHierarchy()) return;
    Engine::Handle<Engine::UI::Image> held(icon);
    Tween::Tweens::To([held] { return held.Get() != nullptr ? held.Get()->color().a : 0.0f; },
                      [held](const float& alpha) {
                          if (Engine::UI::Image* i = held.Get()) {
                              Engine::Color c = i->color();
                              c.a = alpha;
                              i->SetColor(c);
                          }
                      },
                      0.0f, 0.3f)
        ->SetTarget(icon);
    Tween::TransformTweens::Scale(*icon->gameObject()->transform(),
                                  {maxScaleArmorHide, maxScaleArmorHide, maxScaleArmorHide}, 0.3f);
}

void Lifebar::Update() {
    // Done on the first Update rather than at creation, so useSecondBar can still be set in
    // between.
    if (!_started) {
        _started = true;
        if (Engine::UI::Image* second = secondBarImage.Get()) second->gameObject()->SetActive(useSecondBar);
    }
    const float dt = Engine::Time::deltaTime();
    if (Engine::UI::Image* bar = barImage.Get()) {
        // The step is capped at 1 so a long frame cannot overshoot the target. With a rate of 20,
        // a frame of 0.016 s covers 0.32 of the gap and one of 0.05 s or more covers all of it.
        const float t = std::min(dt * valueLerp, 1.0f);
        bar->SetFillAmount(bar->fillAmount() + (currentValue - bar->fillAmount()) * t);
    }
    Engine::UI::Image* second = secondBarImage.Get();
    if (second == nullptr) return;
    // After the delay, a loss of 0.25 at the default 0.5 per second takes half a second to drain.
    if (currentValue < second->fillAmount()) {
        if (currentTimer >= 0)
            currentTimer -= dt;
        else
            second->SetFillAmount(second->fillAmount() - dt * speedSecondBarFill);
    } else {
        // Also corrects the last shrinking step, which can end slightly below the target.
        second->SetFillAmount(currentValue);
    }
}

}  // namespace Game
