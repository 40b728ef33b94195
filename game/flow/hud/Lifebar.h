#pragma once
// A two-bar health (or shield) bar: the local player's bars of the in-match panel and the
// floating bar over the other actors. The main bar follows the target value within a few
// frames; the second bar behind it marks a recent loss for a moment, then shrinks to the
// value at its own rate (a rise moves it at once). The label shows the value, or a nickname
// once one is set; an armour icon can show and fade away. Main thread only.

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
    Engine::Handle<Engine::UI::Image> armor;
    bool useNickname = false;
    // Per second: how fast the main bar follows.
    float valueLerp = 20;
    // Fill per second at which the second bar catches up, after this delay.
    float speedSecondBarFill = 0.5f;
    float timeBeforeChangeSecondBar = 0.2f;
    bool useSecondBar = true;
    float speedArmorAnimHide = 0;
    // The scale the armour icon grows to as it fades out.
    float maxScaleArmorHide = 1.5f;
    bool changeColor = false;
    Engine::Color goodColor{0, 1, 0, 1};
    Engine::Color badColor{1, 0, 0, 1};
    float changeColorThreshold = 0.2f;
    // The fill the main bar heads for (0 to 1), and the time left before the second bar moves.
    float currentValue = 0;
    float currentTimer = 0;

    // The value out of max: the label scrambles to the whole value over 0.3 s (not while it
    // shows a nickname), the target fill becomes value / max (0 for a max of 0), and with
    // `instant` the main bar takes it at once; with changeColor the bar turns badColor below
    // the threshold.
    void SetText(float value, float max, bool instant);
    // From now on the label shows the nickname; value changes only move the bars.
    void SetNickname(const std::string& nickname);
    // The label's object shown and the bar's own object hidden.
    void ShowNickname();
    void ShowArmorIcon();
    // While the bar shows: the armour icon fades out as it grows, over 0.3 s (its object stays).
    void HideArmorIcon();

protected:
    void Update() override;

private:
    bool _started = false;
};

}  // namespace Game
