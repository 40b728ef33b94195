#pragma once
// A small message box of the immediate-mode GUI, centred on a fifth of the screen each way,
// with a row of choice buttons. Each box lives on a scene object of its own, named
// "DebugMessageBox_" and the box's number (from a counter that is never reset); the number
// is also the box's window id, so boxes open together stay apart.
//
//   DebugUIMessageBox::PopupYesNo("Reset", "Erase the save?", [] { Erase(); }, nullptr);
//
// A press runs the action of its index (one that throws is logged as an exception) and closes
// the box; the scene object goes at the end of the frame. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Rect.h"

namespace Framework::DebugHelpers {

class DebugUIMessageBox : public Engine::Behaviour {
public:
    using Action = std::function<void()>;

    static void PopupOk(const std::string& title, const std::string& message, Action onOk);
    static void PopupOkCancel(const std::string& title, const std::string& message, Action onOk, Action onCancel);
    static void PopupYesNo(const std::string& title, const std::string& message, Action onYes, Action onNo);
    static void PopupGeneric(const std::string& title, const std::string& message, std::vector<std::string> choiceTexts,
                             std::vector<Action> choiceActions);

    // Removes the box (its scene object, at the end of the frame).
    void Close();

    // The box's rectangle on the current screen.
    static Engine::Rect BoxRect();
    static std::int32_t openedWindowCounter() { return _openedWindowCounter; }

    std::int32_t id = 0;
    std::string title;
    std::string message;
    std::vector<std::string> choiceTexts;
    std::vector<Action> choiceActions;

protected:
    void OnGUI() override;

private:
    void OnWindowGui(int windowId);

    static inline std::int32_t _openedWindowCounter = 0;
};

}  // namespace Framework::DebugHelpers
