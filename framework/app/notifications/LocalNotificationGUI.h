#pragma once
// The local-notification debug screen: a component on the update-loop object of the system
// core while it is shown. Show switches the UI to the empty black debug window on layer 1000
// and locks touch input under "LocalNotificationGUI" (once, however often it is shown); Close unlocks, closes the window and
// removes the component. Nothing in the game opens it; tools may. Main thread only.

#include <memory>

#include "framework/ui/screens/UIManager.h"
#include "platform/engine/Behaviour.h"

namespace Framework {

class LocalNotificationGUI : public Engine::Behaviour {
public:
    static constexpr const char* ScreenName = "Debug-EmptyBlackScreen";
    static constexpr int ScreenLayer = 1000;
    static constexpr const char* LockId = "LocalNotificationGUI";

    static void Show();
    static void Close();
    // The shown screen's component, or nullptr.
    static LocalNotificationGUI* Instance() { return _instance; }
    static LocalNotificationGUI* Initialize() { return _instance; }

    UI::UIManager::WindowPtr currentScreen;

private:
    static inline LocalNotificationGUI* _instance = nullptr;
};

}  // namespace Framework
