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

#include <functional>
#include <string>

#include "platform/engine/GUILayoutOption.h"
#include "platform/engine/GUIStyle.h"
#include "platform/engine/Rect.h"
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

    // The same in a style, sized by the options (the skin's styles where none is given).
    static bool Button(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options = {});
    static void Label(const std::string& text, const GUIStyle& style, GUILayoutOptions options = {});
    // A text area in the skin's text-area style: its text after this pass, as a text field.
    static std::string TextArea(const std::string& text, GUILayoutOptions options = {});
    static void BeginHorizontal(const GUIStyle& style, GUILayoutOptions options = {});
    static void BeginVertical(const GUIStyle& style, GUILayoutOptions options = {});
    // A scroll view with its bar styles; the given vertical bar's width and the skin's thumb
    // width of the moment are recorded.
    static Vector2 BeginScrollView(const Vector2& scrollPosition, const GUIStyle& horizontalScrollbar,
                                   const GUIStyle& verticalScrollbar, GUILayoutOptions options = {});
    // A window with this id at the rectangle and title; `content` draws its controls (given
    // the id). Answers the rectangle after this pass (nobody drags: the one given).
    static Rect Window(int id, const Rect& rect, const std::function<void(int)>& content, const std::string& title);

    // The plain controls with layout options only.
    static std::string TextField(const std::string& text, GUILayoutOptions options);
    static void Label(const std::string& text, GUILayoutOptions options);
    static void BeginHorizontal(GUILayoutOptions options);

    static GUILayoutOption Width(float width) { return {GUILayoutOption::Kind::FixedWidth, width}; }
    static GUILayoutOption Height(float height) { return {GUILayoutOption::Kind::FixedHeight, height}; }
    static GUILayoutOption ExpandWidth(bool expand) { return {GUILayoutOption::Kind::ExpandWidth, expand ? 1.0f : 0.0f}; }

    // Whether the controls drawn from now on take input; true at the start of each pass.
    static bool enabled();
    static void SetEnabled(bool value);
};

}  // namespace Engine
