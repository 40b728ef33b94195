#pragma once
// The heal and the shield buttons of the in-match panel: the number of packs owned and the
// gauge of the pack in use, which fills along a smooth step over the pack's time and then
// hides. Main thread only.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game {

class AmelioratorButton final : public Engine::Behaviour {
public:
    Engine::Handle<Engine::UI::Text> numberText;
    // Not used: the button's picture is its own image.
    Engine::Handle<Engine::Texture2D> iconSprite;
    Engine::Handle<Engine::UI::Image> gaugeAction;
    Engine::RoutineHandle _currentHealRoutine;

    // The packs owned, as a plain integer.
    void SetNumberText(int n);
    // Shows the gauge and fills it over the seconds; a second call while one runs starts
    // another without stopping the first.
    void ShowActionDuration(float seconds);
    // Only while the gauge shows: stops its routine and hides it.
    void HideHealDuration();

private:
    Engine::Routine Gauge(float seconds);
};

}  // namespace Game
