#include "game/flow/hud/Lifebar.h"

#include <cmath>
#include <string>

#include "platform/tween/Tweens.h"

namespace Game {

void Lifebar::SetText(float value, float max, bool instant) {
    Engine::UI::Text* label = text.Get();
    if (label != nullptr && label->enabled() && !useNickname) {
        Tween::Tweens::Kill(label);
        Engine::Handle<Engine::UI::Text> held(label);
        Tween::Tweens::ScrambleNumerals(std::to_string(static_cast<long long>(std::lround(value))), 0.3f,
                                        [held](const std::string& shown) {
                                            if (Engine::UI::Text* t = held.Get()) t->SetText(shown);
                                        })
            ->SetTarget(label);
    }
    currentTimer = timeBeforeChangeSecondBar;
    currentValue = value / max;
    Engine::UI::Image* bar = barImage.Get();
    if (bar == nullptr) return;
    if (instant) bar->SetFillAmount(currentValue);
    if (changeColor) bar->SetColor(currentValue < changeColorThreshold ? badColor : goodColor);
}

}  // namespace Game
