#pragma once
// The in-match panel's on-screen controls, as the game's first scene holds them:
//   - the movement stick under the move-stick group ("MoveStick"): a moving stick that feeds
//     "Horizontal" and "Vertical";
//   - the look pad (top-down presets): a moving stick on the right that feeds "Mouse X" and
//     "Mouse Y" and holds "Fire" while it is touched, so that aiming shoots;
//   - the look area (third-person presets): a swipe pad over the right half of the screen that
//     feeds "Mouse X" and "Mouse Y" and also follows the finger that presses the shoot button
//     (placed above the look pad), whose pointer events a UIEventCaster rebroadcasts (press to
//     shoot, drag to aim);
//   - the gesture recogniser the pads read, with the input component that runs it and the touch
//     hub each frame.
// Each pad's circle is PadCircleWidth wide (its radius the stick's full deflection) and the
// pad re-centres where the finger lands. The look area starts hidden: the camera rig's preset
// shows either the look pad or the look area (GameplayUI::SetControls), and the two feed the
// same registry axes, which only one pad may hold at a time.

#include "game/flow/hud/GameplayUI.h"

namespace Engine {
class GameObject;
}

namespace Game {

class VirtualTouchPad;

class PadLayout {
public:
    // The pads' circles: a power of two, so that a deflection of a pixel count is an exact
    // fraction of the radius.
    static constexpr float PadCircleWidth = 256;
    static constexpr float MoveDeadZoneWidth = 32;
    static constexpr const char* MoveStickName = "MoveStick";

    // Makes the gesture recogniser on `hud` and the pads in the panel's groups (which must
    // exist), and the rebroadcaster on the shoot button.
    static void Build(Engine::GameObject& hud, GameplayUI& panel);

    // The pads of a built panel; nullptr for one that is missing.
    static VirtualTouchPad* MoveStick(const GameplayUI& panel);
    static VirtualTouchPad* LookPad(const GameplayUI& panel);
    static VirtualTouchPad* LookArea(const GameplayUI& panel);
};

}  // namespace Game
