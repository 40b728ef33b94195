/*
 * Shows modeless message boxes whose choices run callbacks. The fixed-choice popups funnel into
 * PopupGeneric, which creates a scene object and fills the box component on it; OnGUI then draws
 * that box as a window until a press runs the action and destroys the object.
 */
#include "framework/diagnostics/debug/DebugUIMessageBox.h"

#include <exception>
#include <utility>

#include "core/Log.h"
#include "platform/engine/GUILayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"

namespace Framework::DebugHelpers {

void DebugUIMessageBox::PopupOk(const std::string& title, const std::string& message, Action onOk) {
    PopupGeneric(title, message, {"OK"}, {std::move(onOk)});
}

void DebugUIMessageBox::PopupOkCancel(const std::string& title, const std::string& message, Action onOk,
                                      Action onCancel) {
    PopupGeneric(title, message, {"OK", "Cancel"}, {std::move(onOk), std::move(onCancel)});
}

void DebugUIMessageBox::PopupYesNo(const std::string& title, const std::string& message, Action onYes, Action onNo) {
    PopupGeneric(title, message, {"Yes", "No"}, {std::move(onYes), std::move(onNo)});
}

void DebugUIMessageBox::PopupGeneric(const std::string& title, const std::string& message,
                                     std::vector<std::string> choiceTexts, std::vector<Action> choiceActions) {
    // The value before the increment is used, so the first box is number 0, and its object name
    // and window id agree.
    const std::int32_t number = _openedWindowCounter++;
    Engine::GameObject* holder = Engine::GameObject::Create("DebugMessageBox_" + std::to_string(number));
    auto* box = holder->AddComponent<DebugUIMessageBox>();
    box->id = number;
    box->title = title;
    box->message = message;
    box->choiceTexts = std::move(choiceTexts);
    box->choiceActions = std::move(choiceActions);
}

void DebugUIMessageBox::Close() { Engine::Object::Destroy(gameObject()); }

// Two fifths of the screen stay free on each side: a 1000 by 500 screen gives x 400, y 200, width
// 200 and height 100.
Engine::Rect DebugUIMessageBox::BoxRect() {
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    return {2 * (width / 5), 2 * (height / 5), width / 5, height / 5};
}

void DebugUIMessageBox::OnGUI() {
    Engine::GUILayout::Window(id, BoxRect(), [this](int windowId) { OnWindowGui(windowId); }, title);
}

void DebugUIMessageBox::OnWindowGui(int) {
    if (!message.empty()) Engine::GUILayout::Label(message);
    Engine::GUILayout::BeginHorizontal();
    for (std::size_t i = 0; i < choiceTexts.size(); ++i) {
        if (!Engine::GUILayout::Button(choiceTexts[i])) continue;
        // Fewer actions than texts, or an empty action, is allowed: such a button just closes the
        // box.
        if (i < choiceActions.size() && choiceActions[i]) {
            try {
                choiceActions[i]();
            } catch (const std::exception& e) {
                Log::Exception(e);
            }
        }
        // The early return skips the call after the loop, so the horizontal group has to be ended
        // here too.
        Engine::GUILayout::EndHorizontal();
        Close();
        return;
    }
    Engine::GUILayout::EndHorizontal();
}

}  // namespace Framework::DebugHelpers
