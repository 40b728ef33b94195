#pragma once
// The heads-up display's objects, as the game's first scene holds them: the display's
// manager on "HUD" with its three roots (connection screen, in-match panel, game-over
// screen), the in-match panel's groups, texts, images, bars and panels (the revive-as-cop
// panel among them; the weapon slots, ammunition stocks and panel, magazine display, shoot
// button and the interactable objects' panel with its button template; the on-screen pads and
// the gesture recogniser they read, PadLayout.h), the pop-ups with their animators, the end-of-game screen under the
// game-over root (its groups, lines, league bar, buttons and unlock pop-up), and the
// full-screen fade. Colours, the health-border curve, the clip lengths and the end-of-game
// screen's start scale and pop-in and count-up lengths come from the style.
//
//   HUDManager* hud = HUDLayout::Build(HUDStyle::Instance());

#include "game/flow/hud/HUDStyle.h"

namespace Engine {
class GameObject;
}

namespace Game {

class HUDManager;

class HUDLayout {
public:
    // The pop-ups that the display's buttons open and close (children of the in-match root).
    static constexpr const char* PausePopUp = "PausePopUp";
    // The end-of-game screen's object (EOGScreen), a child of the game-over root.
    static constexpr const char* EndOfGameScreen = "EOGScreen";

    // Makes the objects and wires every reference; a null style gives the style's defaults.
    static HUDManager* Build(const HUDStyleValues* style);
};

}  // namespace Game
