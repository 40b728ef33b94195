/*
 * Opens and closes the debug screen through one static pointer, which is set while the component
 * exists and decides whether Close has anything to undo.
 */
#include "framework/app/notifications/LocalNotificationGUI.h"

#include "core/Log.h"
#include "framework/app/SystemCore.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "platform/engine/GameObject.h"

namespace Framework {

void LocalNotificationGUI::Show() {
    if (_instance == nullptr) {
        SystemUpdaterComponent* updater = SystemCore::Updater.Get();
        // Without an update loop nothing has been changed yet: no component, window or lock is
        // left behind, and a later Close returns at once.
        if (updater == nullptr) {
            Log::WarningCategory("LocalNotifs", "No update loop to show the notification screen on");
            return;
        }
        Engine::GameObject* holder = updater->gameObject();
        // A component already on the object is taken over, so that a second one is not added.
        _instance = holder->GetComponent<LocalNotificationGUI>();
        if (_instance == nullptr) _instance = holder->AddComponent<LocalNotificationGUI>();
    }
    _instance->currentScreen = UI::UIManager::Instance()->SwitchScreen(ScreenName, ScreenLayer);
    // One lock however often it is shown: Close takes one away.
    UI::Finger* finger = UI::Finger::Instance();
    if (finger != nullptr && !finger->IsLockedById(LockId)) finger->LockControl(LockId);
}

void LocalNotificationGUI::Close() {
    if (_instance == nullptr) return;
    if (UI::Finger* finger = UI::Finger::Instance()) finger->UnlockControl(LockId);
    if (_instance->currentScreen) UI::UIManager::Instance()->CloseScreen(_instance->currentScreen.get());
    _instance->currentScreen.reset();
    Engine::Object::Destroy(_instance);
    // Cleared so that a second Close does nothing and the next Show looks for the component
    // afresh.
    _instance = nullptr;
}

}  // namespace Framework
