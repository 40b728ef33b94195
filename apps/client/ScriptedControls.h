#pragma once
// The scripted player at the controls of cellblock-client: each frame, the scripted input of
// the local slot in the frame the runner presents goes onto the virtual-input registry's stick
// and look axes and its fire button, as the on-screen pads would set them; the level's input
// sampling (LocalInput) reads them. The map's bot navigation mesh guides the script. While
// the tutorial overlay shows a step that watches buttons, the player holds the first of them,
// as a new player follows the step's text.

#include <string>

#include "game/flow/input/VirtualAxis.h"
#include "sim/scripted/ScriptedHumans.h"

namespace ClientApp {

class ScriptedControls {
public:
    // Over the navigation mesh of the simulation's map (none: the script stands still).
    ScriptedControls();
    ~ScriptedControls();
    ScriptedControls(const ScriptedControls&) = delete;
    ScriptedControls& operator=(const ScriptedControls&) = delete;

    void Feed();

private:
    // The button the shown tutorial step watches; "" for none.
    static std::string TutorialButton();

    Match::ScriptedHumans _humans;
    std::string _tutorialHeld;
    Game::VirtualAxis _horizontal{"Horizontal"};
    Game::VirtualAxis _vertical{"Vertical"};
    Game::VirtualAxis _look{"Mouse X"};
};

}  // namespace ClientApp
