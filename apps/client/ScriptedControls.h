#pragma once
// The scripted player at the controls of cellblock-client: each frame, the scripted input of
// the local slot in the frame the runner presents is played with the fingers on the in-match
// display's pads and buttons (ScriptedFingers): the movement on the movement stick, the turn
// and the fire on the look control; the pads and buttons feed the virtual-input registry that
// the level's input sampling (LocalInput) reads. The map's bot navigation mesh guides the
// script. While the tutorial overlay shows a step that watches buttons, the player holds the
// first of them, and while it shows a step that watches the look control's axes, the player
// looks with it, as a new player follows the step's text.

#include <string>

#include "apps/client/ScriptedFingers.h"
#include "sim/scripted/ScriptedHumans.h"

namespace ClientApp {

class ScriptedControls {
public:
    // Over the navigation mesh of the simulation's map (none: the script stands still).
    ScriptedControls();

    void Feed();

private:
    Match::ScriptedHumans _humans;
    ScriptedFingers _fingers;
};

}  // namespace ClientApp
