#pragma once
// Takes the in-match display's on-screen pads out of play for a test that sets the registry's
// axes and buttons itself: each pad is switched off (which lets its axes go), so that showing
// or hiding its object leaves the registry alone, and the look pad no longer releases the
// "Fire" it holds while touched.

#include "game/flow/hud/GameplayUI.h"
#include "game/flow/hud/PadLayout.h"
#include "game/flow/input/VirtualTouchPad.h"

namespace HUDTests {

inline void SwitchPadsOff(const Game::GameplayUI& panel) {
    for (Game::VirtualTouchPad* pad :
         {Game::PadLayout::MoveStick(panel), Game::PadLayout::LookPad(panel), Game::PadLayout::LookArea(panel)})
        if (pad != nullptr) pad->SetEnabled(false);
}

}  // namespace HUDTests
