/*
 * Supplies sizes, styles, textures and layout helpers for immediate-mode debug windows. The styles
 * and the scroll bar backups sit in one function-local static, built on first access from the
 * current skin and screen. The ratio helpers and the font size read the screen on each call,
 * whereas the shared styles keep their size until OnScreenSizeChanged rewrites it. The two scroll
 * view calls hand the saved widths to each other through that same static.
 */
#include "framework/diagnostics/debug/kit/DebugUI.h"

#include <vector>

#include "platform/engine/AssetObject.h"
#include "platform/engine/GUILayout.h"
#include "platform/engine/GUISkin.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Screen.h"

namespace Framework::DebugHelpers {

namespace {

constexpr const char* kMiniButtonStyle = "minibutton";
constexpr int kMiniFontSizeDrop = 5;
constexpr float kScrollbarWidthRatio = 0.08f;

float ScreenWidth() { return static_cast<float>(Engine::Screen::width()); }
float ScreenHeight() { return static_cast<float>(Engine::Screen::height()); }

// Takes the style by value, so the skin's own style keeps its font size and only the returned copy
// changes.
Engine::GUIStyle Scaled(Engine::GUIStyle style, int drop = 0) {
    style.fontSize = DebugUI::GetDefaultScaledFontSize() - drop;
    return style;
}

// Made on the first use of the kit, in this order.
struct Shared {
    // There is one slot for each width, so a nested begin would save the already widened values
    // and the skin would stay wide after both ends.
    float fixedWithBak = 0;
    float fixedWithThumbBak = 0;
    // These initializers run while the static in State() is still being built, so the functions
    // they call must not use State() themselves; re-entering it would be undefined behaviour.
    Engine::GUIStyle defaultScaledLabelStyle = DebugUI::GetDefaultScaledLabelStyle();
    Engine::GUIStyle defaultScaledButtonStyle = DebugUI::GetDefaultScaledButtonStyle();
    Engine::GUIStyle miniScaledButtonStyle = DebugUI::GetMiniScaledButtonStyle();
    Engine::GUIStyle defaultScaledTextStyle = DebugUI::GetDefaultScaledTextStyle();
    Engine::Handle<Engine::Texture2D> whiteTexture{DebugUI::CreateColorTexture(Engine::Color::white())};
    Engine::Handle<Engine::Texture2D> whiteBg;
};

Shared& State() {
    static Shared shared;
    return shared;
}

}  // namespace

std::array<Engine::GUILayoutOption, 2> DebugUI::GetScreenLayoutRatio(float ratioX, float ratioY) {
    return {Engine::GUILayout::Width(ScreenWidth() * ratioX), Engine::GUILayout::Height(ScreenHeight() * ratioY)};
}

std::array<Engine::GUILayoutOption, 1> DebugUI::GetScreenLayoutRatioX(float ratioX) {
    return {Engine::GUILayout::Width(ScreenWidth() * ratioX)};
}

std::array<Engine::GUILayoutOption, 1> DebugUI::GetScreenLayoutRatioY(float ratioY) {
    return {Engine::GUILayout::Height(ScreenHeight() * ratioY)};
}

Engine::Vector2 DebugUI::BeginScaledScrollView(const Engine::Vector2& scroll) {
    Shared& shared = State();
    Engine::GUISkin& skin = Engine::GUI::skin();
    shared.fixedWithBak = skin.verticalScrollbar.fixedWidth;
    shared.fixedWithThumbBak = skin.verticalScrollbarThumb.fixedWidth;
    const float wide = kScrollbarWidthRatio * ScreenWidth();
    // Both widths are set in the skin itself before the view begins, because only the bar style is
    // passed on, not the thumb. A screen 1000 pixels wide gives 80 for each.
    skin.verticalScrollbar.fixedWidth = wide;
    skin.verticalScrollbarThumb.fixedWidth = wide;
    return Engine::GUILayout::BeginScrollView(scroll, skin.horizontalScrollbar, skin.verticalScrollbar);
}

void DebugUI::EndScaledScrollView() {
    Engine::GUILayout::EndScrollView();
    const Shared& shared = State();
    Engine::GUISkin& skin = Engine::GUI::skin();
    skin.verticalScrollbar.fixedWidth = shared.fixedWithBak;
    skin.verticalScrollbarThumb.fixedWidth = shared.fixedWithThumbBak;
}

std::int32_t DebugUI::GetDefaultScaledFontSize() {
    const float width = ScreenWidth();
    const float height = ScreenHeight();
    float size = 0;
    if (height >= width) {
        // A portrait height of 1920 gives t = 640 / 1680, about 0.38, and a size of 27.1, cut to
        // 27. Below 1280 t turns negative and the size drops under 18: a height of 800 gives 11.
        const float t = (height - 1280.0f) / 1680.0f;
        size = 18.0f + (42.0f - 18.0f) * t;
    } else {
        // A landscape height of 1080 gives t = 680 / 700, about 0.97, and a size of 31.5, cut to
        // 31.
        const float t = (height - 400.0f) / 700.0f;
        size = 13.0f + (32.0f - 13.0f) * t;
    }
    return static_cast<std::int32_t>(size);
}

Engine::GUIStyle DebugUI::GetDefaultScaledLabelStyle() { return Scaled(Engine::GUI::skin().label); }
Engine::GUIStyle DebugUI::GetDefaultScaledButtonStyle() { return Scaled(Engine::GUI::skin().button); }
Engine::GUIStyle DebugUI::GetDefaultScaledTextStyle() { return Scaled(Engine::GUI::skin().textArea); }
Engine::GUIStyle DebugUI::GetMiniScaledButtonStyle() {
    return Scaled(Engine::GUI::skin().GetStyle(kMiniButtonStyle), kMiniFontSizeDrop);
}

Engine::Texture2D* DebugUI::CreateColorTexture(const Engine::Color& color) { return MakeTex(1, 1, color); }

Engine::Texture2D* DebugUI::MakeTex(int width, int height, const Engine::Color& col) {
    auto* texture = Engine::AssetObject::Create<Engine::Texture2D>(width, height);
    // Both factors are widened before the multiplication so that the product is not computed in
    // int. Neither may be negative, as the cast would turn it into a huge count.
    const std::vector<Engine::Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                              Engine::Color32(col));
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

Engine::Texture2D* DebugUI::GetWhiteTexture() {
    Shared& shared = State();
    // Whenever the handle yields null, as it does before the first call, a new texture is made and
    // the handle replaced.
    if (Engine::Texture2D* made = shared.whiteBg.Get()) return made;
    Engine::Color white = Engine::Color::white();
    white.a = 0.1f;
    Engine::Texture2D* texture = CreateColorTexture(white);
    shared.whiteBg = Engine::Handle<Engine::Texture2D>(texture);
    return texture;
}

// Edits the styles in place, so references already handed out by the accessors stay valid and see
// the new size.
void DebugUI::OnScreenSizeChanged() {
    Shared& shared = State();
    const std::int32_t size = GetDefaultScaledFontSize();
    shared.defaultScaledLabelStyle.fontSize = size;
    shared.defaultScaledButtonStyle.fontSize = size;
    shared.defaultScaledTextStyle.fontSize = size;
    shared.miniScaledButtonStyle.fontSize = size - kMiniFontSizeDrop;
}

void DebugUI::HorizontalButtonLayout(std::span<const DebugUIButtonInfo> buttonInfoArray, float heightRatio) {
    Engine::GUILayout::BeginHorizontal();
    // Four buttons get a quarter of the screen width each. An empty span makes this infinite, but
    // the loop that would use it then does not run.
    const float widthRatio = 1.0f / static_cast<float>(buttonInfoArray.size());
    for (const DebugUIButtonInfo& info : buttonInfoArray) {
        const auto options = GetScreenLayoutRatio(widthRatio, heightRatio);
        // The button call stands first in the condition, so a button without a callback is still
        // drawn.
        if (Engine::GUILayout::Button(info.content, defaultScaledButtonStyle(), options) && info.callback)
            info.callback();
    }
    Engine::GUILayout::EndHorizontal();
}

Engine::GUIStyle& DebugUI::defaultScaledLabelStyle() { return State().defaultScaledLabelStyle; }
Engine::GUIStyle& DebugUI::defaultScaledButtonStyle() { return State().defaultScaledButtonStyle; }
Engine::GUIStyle& DebugUI::miniScaledButtonStyle() { return State().miniScaledButtonStyle; }
Engine::GUIStyle& DebugUI::defaultScaledTextStyle() { return State().defaultScaledTextStyle; }
Engine::Texture2D* DebugUI::whiteTexture() { return State().whiteTexture.Get(); }
float DebugUI::fixedWithBak() { return State().fixedWithBak; }
float DebugUI::fixedWithThumbBak() { return State().fixedWithThumbBak; }

}  // namespace Framework::DebugHelpers
