#include "platform/engine/GUILayout.h"

#include <algorithm>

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
    const ControlType target = type == ControlType::TextArea ? ControlType::TextField : type;
    const auto fits = [&](const Internal::GuiState::Action& action) {
        return action.target == target && (label == nullptr || action.text == *label);
    };
    const auto it = std::find_if(gui.actions.begin(), gui.actions.end(), fits);
    if (it == gui.actions.end()) return false;
    if (text != nullptr) *text = std::move(it->text);
    gui.actions.erase(it);
    return true;
}

// A control drawn in a style, sized by the options. Controls drawn without a style record
// none (the skin's default look).
Control Styled(const Internal::GuiState& gui, ControlType type, std::string text, const GUIStyle* style,
               GUILayoutOptions options) {
    Control control{type, std::move(text), false, 0, 0, gui.enabled};
    if (style != nullptr) {
        control.style = style->name;
        control.fontSize = style->fontSize;
        control.textColor = style->normal.textColor;
        control.background = style->normal.background.Get();
        control.width = style->fixedWidth;
        control.height = style->fixedHeight;
    }
    for (const GUILayoutOption& option : options) {
        switch (option.kind) {
            case GUILayoutOption::Kind::FixedWidth: control.width = option.value; break;
            case GUILayoutOption::Kind::FixedHeight: control.height = option.value; break;
            case GUILayoutOption::Kind::ExpandWidth: control.expandWidth = option.value != 0; break;
        }
    }
    return control;
}

}  // namespace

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

bool GUILayout::Button(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options) {
    Internal::GuiState& gui = DrawingGui();
    Control control = Styled(gui, ControlType::Button, content.text, &style, options);
    control.pressed = gui.enabled && TakeAction(gui, ControlType::Button, &content.text, nullptr);
    gui.drawing.push_back(std::move(control));
    return gui.drawing.back().pressed;
}

void GUILayout::Label(const std::string& text, const GUIStyle& style, GUILayoutOptions options) {
    Internal::GuiState& gui = DrawingGui();
    gui.drawing.push_back(Styled(gui, ControlType::Label, text, &style, options));
}

std::string GUILayout::TextArea(const std::string& text, GUILayoutOptions options) {
    Internal::GuiState& gui = DrawingGui();
    std::string result = text;
    TakeAction(gui, ControlType::TextArea, nullptr, &result);
    gui.drawing.push_back(Styled(gui, ControlType::TextArea, result, &gui.skin.textArea, options));
    return result;
}

std::string GUILayout::TextField(const std::string& text, GUILayoutOptions options) {
    Internal::GuiState& gui = DrawingGui();
    std::string result = text;
    TakeAction(gui, ControlType::TextField, nullptr, &result);
    gui.drawing.push_back(Styled(gui, ControlType::TextField, result, nullptr, options));
    return result;
}

void GUILayout::Label(const std::string& text, GUILayoutOptions options) {
    Internal::GuiState& gui = DrawingGui();
    gui.drawing.push_back(Styled(gui, ControlType::Label, text, nullptr, options));
}

void GUILayout::BeginHorizontal(GUILayoutOptions options) {
    Internal::GuiState& gui = DrawingGui();
    gui.drawing.push_back(Styled(gui, ControlType::BeginHorizontal, std::string(), nullptr, options));
}

void GUILayout::BeginHorizontal(const GUIStyle& style, GUILayoutOptions options) {
    Internal::GuiState& gui = DrawingGui();
    gui.drawing.push_back(Styled(gui, ControlType::BeginHorizontal, std::string(), &style, options));
}

void GUILayout::BeginVertical(const GUIStyle& style, GUILayoutOptions options) {
    Internal::GuiState& gui = DrawingGui();
    gui.drawing.push_back(Styled(gui, ControlType::BeginVertical, std::string(), &style, options));
}

Vector2 GUILayout::BeginScrollView(const Vector2& scrollPosition, const GUIStyle& horizontalScrollbar,
                                   const GUIStyle& verticalScrollbar, GUILayoutOptions options) {
    Internal::GuiState& gui = DrawingGui();
    (void)horizontalScrollbar;
    Control control = Styled(gui, ControlType::BeginScrollView, std::string(), nullptr, options);
    control.style = verticalScrollbar.name;
    control.scrollbarWidth = verticalScrollbar.fixedWidth;
    control.thumbWidth = gui.skin.verticalScrollbarThumb.fixedWidth;
    gui.drawing.push_back(std::move(control));
    return scrollPosition;
}

Rect GUILayout::Window(int id, const Rect& rect, const std::function<void(int)>& content, const std::string& title) {
    Internal::GuiState& gui = DrawingGui();
    Control control{ControlType::Window, title, false, rect.width, rect.height, gui.enabled};
    control.windowId = id;
    control.x = rect.x;
    control.y = rect.y;
    gui.drawing.push_back(std::move(control));
    if (content) content(id);
    DrawLayoutMark(ControlType::EndWindow);
    return rect;
}

bool GUILayout::enabled() { return Internal::Gui().enabled; }

void GUILayout::SetEnabled(bool value) { Internal::Gui().enabled = value; }

}  // namespace Engine
