#include "framework/diagnostics/debug/kit/DebugUI.h"

#include "platform/engine/GUILayout.h"
#include "platform/engine/Screen.h"

namespace Framework::DebugHelpers {

std::array<Engine::GUILayoutOption, 2> DebugUI::GetScreenLayoutRatio(float ratioX, float ratioY) {
    return {Engine::GUILayout::Width(static_cast<float>(Engine::Screen::width()) * ratioX),
            Engine::GUILayout::Height(static_cast<float>(Engine::Screen::height()) * ratioY)};
}

std::array<Engine::GUILayoutOption, 1> DebugUI::GetScreenLayoutRatioY(float ratioY) {
    return {Engine::GUILayout::Height(static_cast<float>(Engine::Screen::height()) * ratioY)};
}

int DebugUI::GetDefaultScaledFontSize() {
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    if (height >= width) return static_cast<int>(18.0f + (42.0f - 18.0f) * ((height - 1280.0f) / 1680.0f));
    return static_cast<int>(13.0f + (32.0f - 13.0f) * ((height - 400.0f) / 700.0f));
}

Engine::GUIStyle& DebugUI::defaultScaledButtonStyle() {
    static Engine::GUIStyle style{"button", GetDefaultScaledFontSize()};
    return style;
}

}  // namespace Framework::DebugHelpers
