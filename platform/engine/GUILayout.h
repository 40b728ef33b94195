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

#include <span>
#include <string>

#include "platform/engine/GUILayoutOption.h"
#include "platform/engine/GUIStyle.h"
#include "platform/engine/Vector2.h"

namespace Engine {

class GUILayout {
public:
    // The text of the field after this pass: `text`, or what the scripted user typed.
    static std::string TextField(const std::string& text);
    // True in the pass where the scripted user pressed a button with this label (never while
    // the GUI is disabled: the press then waits for an enabled button).
    static bool Button(const std::string& text);
    // The same at a given width and height (0: the default size).
    static bool Button(const std::string& text, float width, float height);
    static void Label(const std::string& text);
    static void Label(const std::string& text, float width, float height);

    // The same with layout options (the last fixed width and fixed height given count) and,
    // for a button, a style.
    static GUILayoutOption Width(float width) { return {GUILayoutOption::Kind::FixedWidth, width}; }
    static GUILayoutOption Height(float height) { return {GUILayoutOption::Kind::FixedHeight, height}; }
    static std::string TextField(const std::string& text, std::span<const GUILayoutOption> options);
    static bool Button(const std::string& text, const GUIStyle& style, std::span<const GUILayoutOption> options);
    static void Label(const std::string& text, std::span<const GUILayoutOption> options);
    static void BeginHorizontal(std::span<const GUILayoutOption> options);

    // Groups: the controls between Begin and End are placed side by side (horizontal) or one
    // under the other (vertical). A flexible space takes the room left in its group.
    static void BeginHorizontal();
    static void EndHorizontal();
    static void BeginVertical();
    static void EndVertical();
    static void FlexibleSpace();
    // A scroll view at the position given; answers the position after this pass (the
    // scripted user never scrolls).
    static Vector2 BeginScrollView(const Vector2& scrollPosition);
    static void EndScrollView();

    // Whether the controls drawn from now on take input; true at the start of each pass.
    static bool enabled();
    static void SetEnabled(bool value);
};

}  // namespace Engine
