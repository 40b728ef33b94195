#pragma once
// The state shared by the immediate-mode GUI and its scripted user: the actions waiting for
// a control, the controls of the pass being drawn and of the last one that ended. The
// runtime opens and closes each pass around its OnGUI calls.

#include <deque>
#include <string>
#include <vector>

#include "platform/engine/GUISkin.h"
#include "platform/engine/ScriptedGUI.h"

namespace Engine::Internal {

struct GuiState {
    struct Action {
        ScriptedGUI::ControlType target = ScriptedGUI::ControlType::TextField;
        std::string text;  // what is typed, or the label pressed
    };
    std::deque<Action> actions;
    std::vector<ScriptedGUI::Control> drawing;
    std::vector<ScriptedGUI::Control> lastPass;
    bool inPass = false;
    bool enabled = true;  // GUILayout::enabled, true again at the start of each pass
    int passCount = 0;
    GUISkin skin;  // GUI::skin
};

GuiState& Gui();
void BeginGuiPass();
void EndGuiPass();

}  // namespace Engine::Internal
