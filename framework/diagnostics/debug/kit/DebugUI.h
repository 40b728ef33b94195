#pragma once
// What the immediate-mode debug windows share: sizes as fractions of the current screen
// (computed again in every GUI pass), text styles whose font size follows the screen height,
// a scroll view with wide bars for touch screens, one-colour textures and a row of equal
// buttons.
//
// The four shared styles and the white texture are made on the first use, from the skin of
// that moment; their font sizes change only through OnScreenSizeChanged, which keeps their
// colours. A window that changes a shared style's text colour for one control sets it back
// right after that control.
//
//   const auto row = DebugUI::GetScreenLayoutRatio(1.0f, 0.07f);
//   if (Engine::GUILayout::Button("Reload", DebugUI::defaultScaledButtonStyle(), row)) Reload();
//
// Main thread only, inside GUI passes for the drawing calls.

#include <array>
#include <cstdint>
#include <span>

#include "framework/diagnostics/debug/kit/DebugUIButtonInfo.h"
#include "platform/engine/Color.h"
#include "platform/engine/GUILayoutOption.h"
#include "platform/engine/GUIStyle.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Vector2.h"

namespace Framework::DebugHelpers {

class DebugUI {
public:
    DebugUI() = delete;

    // Fixed width W × ratioX, then fixed height H × ratioY (W, H: the screen in pixels).
    static std::array<Engine::GUILayoutOption, 2> GetScreenLayoutRatio(float ratioX, float ratioY);
    static std::array<Engine::GUILayoutOption, 1> GetScreenLayoutRatioX(float ratioX);
    static std::array<Engine::GUILayoutOption, 1> GetScreenLayoutRatioY(float ratioY);

    // A scroll view whose vertical bar and thumb are 0.08 × W wide until EndScaledScrollView
    // puts the skin's widths back; answers the new position. Pairs do not nest.
    static Engine::Vector2 BeginScaledScrollView(const Engine::Vector2& scroll);
    static void EndScaledScrollView();

    // 18 to 42 over portrait heights 1280 to 2960 (a square screen counts as portrait), 13 to
    // 32 over landscape heights 400 to 1100; not clamped, truncated toward zero.
    static std::int32_t GetDefaultScaledFontSize();
    // New copies of the skin's label, button and text-area styles at that size, and of its
    // "minibutton" style at that size minus 5.
    static Engine::GUIStyle GetDefaultScaledLabelStyle();
    static Engine::GUIStyle GetDefaultScaledButtonStyle();
    static Engine::GUIStyle GetDefaultScaledTextStyle();
    static Engine::GUIStyle GetMiniScaledButtonStyle();

    // New textures: 1 × 1 of the colour; width × height all of the colour.
    static Engine::Texture2D* CreateColorTexture(const Engine::Color& color);
    static Engine::Texture2D* MakeTex(int width, int height, const Engine::Color& col);
    // The shared translucent white (alpha 0.1), made on the first call.
    static Engine::Texture2D* GetWhiteTexture();

    // The shared styles take the current screen's font size (the mini style 5 less).
    static void OnScreenSizeChanged();

    // One row of equal-width buttons, each H × heightRatio high in the shared button style;
    // a pressed one's callback runs at once (unguarded), the rest are still drawn.
    static void HorizontalButtonLayout(std::span<const DebugUIButtonInfo> buttonInfoArray, float heightRatio);

    // The shared state.
    static Engine::GUIStyle& defaultScaledLabelStyle();
    static Engine::GUIStyle& defaultScaledButtonStyle();
    static Engine::GUIStyle& miniScaledButtonStyle();
    static Engine::GUIStyle& defaultScaledTextStyle();
    static Engine::Texture2D* whiteTexture();
    static float fixedWithBak();
    static float fixedWithThumbBak();
};

}  // namespace Framework::DebugHelpers
