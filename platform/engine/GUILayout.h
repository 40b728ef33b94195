#pragma once
// The immediate-mode GUI of the GUI passes: each call inside OnGUI is one control of the
// current pass, placed under the one drawn before it. The runtime is headless, so nothing is
// shown: a text field gives back its text unchanged, a button is never pressed, a label only
// takes its place. A scripted user (ScriptedGUI) types into text fields and presses buttons
// by their labels, and records what each pass drew.
//
//   void OnGUI() override {
//       name = Engine::GUILayout::TextField(name);
//       if (Engine::GUILayout::Button("Check")) result = Check(name);
//       Engine::GUILayout::Label(result);
//   }
//
// Calling a control outside a GUI pass is a programming error (invalid operation). Main
// thread only.

#include <string>

namespace Engine {

class GUILayout {
public:
    // The text of the field after this pass: `text`, or what the scripted user typed.
    static std::string TextField(const std::string& text);
    // True in the pass where the scripted user pressed a button with this label.
    static bool Button(const std::string& text);
    static void Label(const std::string& text);
};

}  // namespace Engine
