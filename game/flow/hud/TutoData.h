#pragma once
// One step of the tutorial overlay, as the overlay's scene sets it: its id (the key in the
// profile's validated list), whether it may show, how it completes (TUTO_TYPE), the
// highlight's extra size, the wait before it fades in, whether it blocks the touches around
// the highlight, its text, the calls raised after a completion by press, the skip's
// behaviour and extra ids, the highlighted element, the registry names watched and the
// button the step stands for.

#include <string>
#include <vector>

#include "platform/engine/EditorEvent.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/ui/Button.h"

namespace Game {

// BUTTON: the highlighted button is pressed; AXIS_MONITORING: a listed axis is not 0;
// INPUT_MONITORING: a listed button is held.
enum class TUTO_TYPE { BUTTON = 0, AXIS_MONITORING = 1, INPUT_MONITORING = 2 };

struct TutoData {
    std::string id;
    bool active = true;
    TUTO_TYPE tutoType = TUTO_TYPE::BUTTON;
    // A fraction of the target's size added to the highlight.
    float scaleMargin = 0;
    // Seconds before the step fades in and before its input is watched.
    float delay = 1;
    bool locking = true;
    std::string text;
    Engine::EditorEvent eventOnComplete;
    bool skippingTriggersPressingBehaviour = false;
    bool displayValidationAnimation = false;
    std::vector<std::string> additionalTutosToSkip;
    Engine::Handle<Engine::RectLayout> targetRect;
    std::vector<std::string> axisOrInputs;
    Engine::Handle<Engine::UI::Button> targetButton;
};

}  // namespace Game
