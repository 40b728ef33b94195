#include "platform/engine/GUILayout.h"

#include <algorithm>
#include <utility>

#include "platform/base/Exception.h"
#include "platform/engine/internal/GuiState.h"

namespace Engine {

namespace {

using Control = ScriptedGUI::Control;
using ControlType = ScriptedGUI::ControlType;

Internal::GuiState& DrawingGui() {
    Internal::GuiState& gui = Internal::Gui();
    if (!gui.inPass) throw Base::InvalidOperationException("GUI controls can only be drawn inside OnGUI");
    return gui;
}

// Takes the first waiting action that fits the control (its text into `text`); false when
// none does.
bool TakeAction(Internal::GuiState& gui, ControlType type, const std::string* label, std::string* text) {
    const auto fits = [&](const Internal::GuiState::Action& action) {
        return action.target == type && (label == nullptr || action.text == *label);
    };
    const auto it = std::find_if(gui.actions.begin(), gui.actions.end(), fits);
    if (it == gui.actions.end()) return false;
    if (text != nullptr) *text = std::move(it->text);
    gui.actions.erase(it);
    return true;
}

// The width and height the options ask for (0 for none).
std::pair<float, float> SizeOf(std::span<const GUILayoutOption> options) {
    std::pair<float, float> size{0, 0};
    for (const GUILayoutOption& option : options)
        (option.kind == GUILayoutOption::Kind::FixedWidth ? size.first : size.second) = option.value;
    return size;
}

}  // namespace

std::string GUILayout::TextField(const std::string& text, std::span<const GUILayoutOption> options) {
    std::string result = TextField(text);
    const auto [width, height] = SizeOf(options);
    Internal::Gui().drawing.back().width = width;
    Internal::Gui().drawing.back().height = height;
    return result;
}

bool GUILayout::Button(const std::string& text, const GUIStyle& style, std::span<const GUILayoutOption> options) {
    (void)style;
    const auto [width, height] = SizeOf(options);
    return Button(text, width, height);
}

void GUILayout::Label(const std::string& text, std::span<const GUILayoutOption> options) {
    const auto [width, height] = SizeOf(options);
    Label(text, width, height);
}

void GUILayout::BeginHorizontal(std::span<const GUILayoutOption> options) {
    BeginHorizontal();
    const auto [width, height] = SizeOf(options);
    Internal::Gui().drawing.back().width = width;
    Internal::Gui().drawing.back().height = height;
}

std::string GUILayout::TextField(const std::string& text) {
    Internal::GuiState& gui = DrawingGui();
    std::string result = text;
    TakeAction(gui, ControlType::TextField, nullptr, &result);
    gui.drawing.push_back(Control{ControlType::TextField, result, false, 0, 0, gui.enabled});
    return result;
}

bool GUILayout::Button(const std::string& text) { return Button(text, 0, 0); }

bool GUILayout::Button(const std::string& text, float width, float height) {
    Internal::GuiState& gui = DrawingGui();
    const bool pressed = gui.enabled && TakeAction(gui, ControlType::Button, &text, nullptr);
    gui.drawing.push_back(Control{ControlType::Button, text, pressed, width, height, gui.enabled});
    return pressed;
}

void GUILayout::Label(const std::string& text) { Label(text, 0, 0); }

void GUILayout::Label(const std::string& text, float width, float height) {
    Internal::GuiState& gui = DrawingGui();
    gui.drawing.push_back(Control{ControlType::Label, text, false, width, height, gui.enabled});
}

namespace {

void DrawLayoutMark(ControlType type) {
    Internal::GuiState& gui = DrawingGui();
    gui.drawing.push_back(Control{type, std::string(), false, 0, 0, gui.enabled});
}

}  // namespace

void GUILayout::BeginHorizontal() { DrawLayoutMark(ControlType::BeginHorizontal); }
void GUILayout::EndHorizontal() { DrawLayoutMark(ControlType::EndHorizontal); }
void GUILayout::BeginVertical() { DrawLayoutMark(ControlType::BeginVertical); }
void GUILayout::EndVertical() { DrawLayoutMark(ControlType::EndVertical); }
void GUILayout::FlexibleSpace() { DrawLayoutMark(ControlType::FlexibleSpace); }

Vector2 GUILayout::BeginScrollView(const Vector2& scrollPosition) {
    DrawLayoutMark(ControlType::BeginScrollView);
    return scrollPosition;
}

void GUILayout::EndScrollView() { DrawLayoutMark(ControlType::EndScrollView); }

bool GUILayout::enabled() { return Internal::Gui().enabled; }

void GUILayout::SetEnabled(bool value) { Internal::Gui().enabled = value; }

}  // namespace Engine
