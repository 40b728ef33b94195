/*
 * Shows the pack count and runs the gauge of a pack in use as a coroutine, which advances with the
 * frame time and hides the gauge at the end.
 */
#include "game/flow/hud/AmelioratorButton.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"

namespace Game {

void AmelioratorButton::SetNumberText(int n) {
    if (Engine::UI::Text* label = numberText.Get()) label->SetText(std::to_string(n));
}

void AmelioratorButton::ShowActionDuration(float seconds) {
    Engine::UI::Image* gauge = gaugeAction.Get();
    if (gauge == nullptr) return;
    gauge->gameObject()->SetActive(true);
    gauge->SetFillAmount(0);
    _currentHealRoutine = StartCoroutine(Gauge(seconds));
}

void AmelioratorButton::HideHealDuration() {
    Engine::UI::Image* gauge = gaugeAction.Get();
    // A gauge that ran to its end has hidden itself, so nothing is left to stop.
    if (gauge == nullptr || !gauge->gameObject()->activeSelf()) return;
    if (!_currentHealRoutine.IsNone()) StopCoroutine(_currentHealRoutine);
    gauge->gameObject()->SetActive(false);
}

Engine::Routine AmelioratorButton::Gauge(float seconds) {
    float t = 0;
    if (Engine::UI::Image* gauge = gaugeAction.Get()) gauge->SetFillAmount(0);
    // With zero or negative seconds the loop is skipped, which also avoids dividing by zero.
    while (t < seconds) {
        t += Engine::Time::deltaTime();
        // The handle is read again after each wait, since the image may be gone by then. A quarter
        // of the time fills about 0.16.
        if (Engine::UI::Image* gauge = gaugeAction.Get()) gauge->SetFillAmount(Engine::Mathf::SmoothStep(0, 1, t / seconds));
        co_await Engine::NextFrame{};
    }
    if (Engine::UI::Image* gauge = gaugeAction.Get()) gauge->gameObject()->SetActive(false);
    co_await Engine::NextFrame{};
}

}  // namespace Game
