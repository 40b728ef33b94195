#pragma once
// The debug windows' shared kit for the immediate-mode GUI: sizes given as fractions of the
// screen and the button style whose font size follows the screen height. Sizes are computed
// again on every call, so windows follow screen-size changes at once. Main thread only.
//
//   if (GUILayout::Button("REFRESH", DebugUI::defaultScaledButtonStyle(), DebugUI::GetScreenLayoutRatio(0.3f, 0.07f)))

#include <array>

#include "platform/engine/GUILayoutOption.h"
#include "platform/engine/GUIStyle.h"

namespace Framework::DebugHelpers {

class DebugUI {
public:
    // Two options, in this order: a fixed width of screen width × ratioX and a fixed height of
    // screen height × ratioY.
    static std::array<Engine::GUILayoutOption, 2> GetScreenLayoutRatio(float ratioX, float ratioY);
    // One option: a fixed height of screen height × ratioY.
    static std::array<Engine::GUILayoutOption, 1> GetScreenLayoutRatioY(float ratioY);

    // The font size for the current screen: portrait (height ≥ width) from 18 at 1280 pixels
    // high to 42 at 2960, landscape from 13 at 400 to 32 at 1100, not clamped, truncated.
    static int GetDefaultScaledFontSize();
    // The skin's button style with the scaled font size, made on first use and shared by every
    // debug window.
    static Engine::GUIStyle& defaultScaledButtonStyle();
};

}  // namespace Framework::DebugHelpers
