#pragma once
// A two-bar health (or shield) bar: the local player's bars of the in-match panel and the
// floating bar over the other actors. SetText moves the bar's target and writes the value
// (unless the bar shows a nickname); the main bar takes the value at once only when asked.
// Main thread only.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game {

class Lifebar final : public Engine::Behaviour {
public:
    Engine::Handle<Engine::UI::Image> barImage;
    Engine::Handle<Engine::UI::Image> secondBarImage;
    Engine::Handle<Engine::UI::Text> text;
    bool useNickname = false;
    float timeBeforeChangeSecondBar = 0.2f;
    bool changeColor = false;
    Engine::Color goodColor{0, 1, 0, 1};
    Engine::Color badColor = Engine::Color::red();
    float changeColorThreshold = 0.2f;
    // The fill the main bar heads for (0 to 1), and the time left before the second bar moves.
    float currentValue = 0;
    float currentTimer = 0;

    // The value out of max: the label scrambles to the whole value over 0.3 s (not while it
    // shows a nickname), the target fill becomes value / max, and with `instant` the main
    // bar takes it at once; with changeColor the bar turns badColor below the threshold.
    void SetText(float value, float max, bool instant);
};

}  // namespace Game
