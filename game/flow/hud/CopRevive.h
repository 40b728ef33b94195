#pragma once
// The revive-as-cop panel: opened when a human inmate is out while the match can still take
// him back as a cop. It shows his rank among the inmates and counts whole seconds down on
// the frame's time; when the count runs out the display switches to the cop's, unless he
// quits first, which ends his game as DIED. The simulation itself revives him; the panel only
// changes the display and the game state.
//
// The countdown runs while the panel's object is active and its fade group interactable:
// opening makes the group interactable, reviving and quitting make it not. Main thread only.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/FadeGroup.h"
#include "platform/engine/ui/Text.h"

namespace Game {

class CopRevive final : public Engine::Behaviour {
public:
    static constexpr const char* ReviveBanner = "Stop prisonners from escaping!";
    static constexpr float ReviveBannerSeconds = 5;

    Engine::Handle<Engine::UI::Text> rankNumber;
    // Shows the whole seconds left; the Animation on its object plays at each second.
    Engine::Handle<Engine::UI::Text> timer;
    float timeBeforeQuit = 0;
    float currentCooldown = 0;
    // The panel's own fade group, taken when the panel opens.
    Engine::Handle<Engine::UI::FadeGroup> canvasGroup;

    // Fades the panel in over the timers' fadeInTime, shows the rank and total of the match
    // record and starts the countdown at floor(timeBeforeQuit + 1).
    void OpenPanelRevive();
    // The countdown's end: stops it, fades out over fadeOutTime, keeps the game in GAMEPLAY,
    // and after the safe switch time shows the cop display and its banner and hides the panel.
    void ReviveAsCop();
    // The quit button: stops the countdown, ends the game as DIED, hides the panel at once.
    void SetGameOver();

protected:
    void Update() override;

private:
    // Tweens the fade group's alpha to `to` over the seconds, stopping its earlier tween.
    void FadeTo(float to, float seconds);
};

}  // namespace Game
