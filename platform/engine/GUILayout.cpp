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
    const auto fits = [&](const Internal::GuiState::Action& action) {
        return action.target == type && (label == nullptr || action.text == *label);
    };
    const auto it = std::find_if(gui.actions.begin(), gui.actions.end(), fits);
    if (it == gui.actions.end()) return false;
    if (text != nullptr) *text = std::move(it->text);
    gui.actions.erase(it);
    return true;
}

}  // namespace

std::string GUILayout::TextField(const std::string& text) {
    Internal::GuiState& gui = DrawingGui();
    std::string result = text;
    TakeAction(gui, ControlType::TextField, nullptr, &result);
    gui.drawing.push_back(Control{ControlType::TextField, result, false});
    return result;
}

bool GUILayout::Button(const std::string& text) {
    Internal::GuiState& gui = DrawingGui();
    const bool pressed = TakeAction(gui, ControlType::Button, &text, nullptr);
    gui.drawing.push_back(Control{ControlType::Button, text, pressed});
    return pressed;
}

void GUILayout::Label(const std::string& text) { DrawingGui().drawing.push_back(Control{ControlType::Label, text, false}); }

}  // namespace Engine
