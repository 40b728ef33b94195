#pragma once
// The scripted user of the immediate-mode GUI (GUILayout), for tests.
//
// Type queues a text: the next text field or text area drawn takes it as its new text.
// Press queues a label: the next button drawn with that label is pressed. Each action is used once, by the
// first control drawn that fits it (actions that fit the same control are used in the order
// they were queued); an action waits over passes and frames until such a control is drawn. Every pass records its controls in drawing
// order; LastPass holds those of the last pass that ended (a text field with the text it
// gave back, a button with its label and whether it was pressed, the layout marks of groups
// and scroll views).
//
//   Engine::ScriptedGUI::Type("");
//   Engine::ScriptedGUI::Press("Check");
//   Engine::Runtime::RunFrame();
//   Engine::ScriptedGUI::Labels();   // the label texts the pass drew
//
// Runtime::Reset forgets the actions and the records. Main thread only.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Color.h"

namespace Engine {

class Texture2D;

class ScriptedGUI {
public:
    // Controls, then the layout marks: the start and end of a horizontal or vertical group
    // or of a scroll view, and a flexible space.
    enum class ControlType {
        TextField,
        Button,
        Label,
        TextArea,
        // A window: its rectangle and title, then its content up to EndWindow.
        Window,
        EndWindow,
        BeginHorizontal,
        EndHorizontal,
        BeginVertical,
        EndVertical,
        BeginScrollView,
        EndScrollView,
        FlexibleSpace,
    };
    struct Control {
        ControlType type = ControlType::Label;
        std::string text;
        bool pressed = false;  // buttons only
        // The size asked for (0: the default size of the control).
        float width = 0;
        float height = 0;
        // Drawn while the GUI was enabled (a disabled button cannot be pressed).
        bool enabled = true;
        // The style drawn with (groups: empty unless one was given), its font size (0: the
        // skin's), normal text colour and background.
        std::string style = {};
        int fontSize = 0;
        Color textColor = {};
        const Texture2D* background = nullptr;
        // Asked to take the width left in its group.
        bool expandWidth = false;
        // Windows: the id and the rectangle's corner (its size in width and height).
        int windowId = 0;
        float x = 0;
        float y = 0;
        // Scroll views: the fixed widths of the vertical bar and its thumb.
        float scrollbarWidth = 0;
        float thumbWidth = 0;
        bool operator==(const Control&) const = default;
    };

    static void Type(std::string text);
    static void Press(std::string label);
    // Actions not used yet.
    static std::size_t PendingActions();

    static const std::vector<Control>& LastPass();
    // The texts of LastPass's labels, in drawing order.
    static std::vector<std::string> Labels();
    // The labels of LastPass's buttons, in drawing order.
    static std::vector<std::string> Buttons();
    // GUI passes ended since the last reset.
    static int PassCount();

    // Forgets the actions and the records. Runtime::Reset calls it.
    static void Reset();
};

}  // namespace Engine
