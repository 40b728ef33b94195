/*
 * Keeps the scripted actions and the records of GUI passes in one process-wide GuiState. Type and
 * Press append to the same queue, while BeginGuiPass and EndGuiPass bracket a pass and publish its
 * controls. The queries read the last published pass, so during a pass they still answer for the
 * one before.
 */
#include "platform/engine/ScriptedGUI.h"

#include "platform/engine/internal/GuiState.h"

namespace Engine {

namespace Internal {

GuiState& Gui() {
    static GuiState state;
    return state;
}

void BeginGuiPass() {
    GuiState& gui = Gui();
    gui.drawing.clear();
    gui.inPass = true;
    gui.enabled = true;
}

void EndGuiPass() {
    GuiState& gui = Gui();
    // The swap publishes the finished list without copying it; the clear then drops the older pass
    // that the swap left in drawing.
    gui.lastPass.swap(gui.drawing);
    gui.drawing.clear();
    gui.inPass = false;
    ++gui.passCount;
}

}  // namespace Internal

void ScriptedGUI::Type(std::string text) {
    Internal::Gui().actions.push_back({ControlType::TextField, std::move(text)});
}

void ScriptedGUI::Press(std::string label) {
    Internal::Gui().actions.push_back({ControlType::Button, std::move(label)});
}

std::size_t ScriptedGUI::PendingActions() { return Internal::Gui().actions.size(); }

// Refers to the live list, whose contents change at the next EndGuiPass or Reset; copy it to keep
// a pass.
const std::vector<ScriptedGUI::Control>& ScriptedGUI::LastPass() { return Internal::Gui().lastPass; }

std::vector<std::string> ScriptedGUI::Labels() {
    std::vector<std::string> labels;
    for (const Control& control : Internal::Gui().lastPass)
        if (control.type == ControlType::Label) labels.push_back(control.text);
    return labels;
}

std::vector<std::string> ScriptedGUI::Buttons() {
    std::vector<std::string> labels;
    for (const Control& control : Internal::Gui().lastPass)
        if (control.type == ControlType::Button) labels.push_back(control.text);
    return labels;
}

int ScriptedGUI::PassCount() { return Internal::Gui().passCount; }

void ScriptedGUI::Reset() { Internal::Gui() = Internal::GuiState{}; }

}  // namespace Engine
