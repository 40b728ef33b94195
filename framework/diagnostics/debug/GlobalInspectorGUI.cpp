/*
 * Keeps one inspector component behind a cached handle and switches it between hidden and visible.
 * Show opens the backdrop and sets the flag that OnGUI tests on each pass; the "Close" button
 * undoes both, and any other visible pass goes on to GlobalInspectorGUIImpl.
 */
#include "framework/diagnostics/debug/GlobalInspectorGUI.h"

#include "framework/diagnostics/debug/GlobalInspectorGUIImpl.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "platform/engine/GUILayout.h"
#include "platform/engine/GUISkin.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Framework::Diagnostics {

namespace {

Engine::Handle<GlobalInspectorGUI>& HeldInspector() {
    static Engine::Handle<GlobalInspectorGUI> instance;
    return instance;
}

}  // namespace

GlobalInspectorGUI* GlobalInspectorGUI::Instance() {
    // The handle is asked on each call, so a destroyed component is replaced rather than returned.
    if (GlobalInspectorGUI* present = HeldInspector().Get()) return present;
    Engine::GameObject* holder = Engine::GameObject::Create(kObjectName);
    GlobalInspectorGUI* made = holder->AddComponent<GlobalInspectorGUI>();
    HeldInspector() = Engine::Handle<GlobalInspectorGUI>(made);
    return made;
}

void GlobalInspectorGUI::Show() {
    GlobalInspectorGUI* window = Instance();
    if (window->_visible) return;
    window->_visible = true;
    // Kept so that OnGUI can close this very screen; it may be empty, which is why OnGUI tests it
    // first.
    window->_currentScreen = UI::UIManager::Instance()->SwitchScreen(kScreenName, kScreenLayer);
}

void GlobalInspectorGUI::OnGUI() {
    if (!_visible) return;
    const auto bar = GlobalInspectorGUIImpl::GetLayoutOption(1.0f, kCloseBarHeightRatio);
    if (Engine::GUILayout::Button("Close", Engine::GUI::skin().button, bar)) {
        if (_currentScreen) UI::UIManager::Instance()->CloseScreen(_currentScreen.get());
        _currentScreen.reset();
        _visible = false;
        // Leaves the pass here, so no content is drawn for a window that has just been hidden.
        return;
    }
    GlobalInspectorGUIImpl::OnGUI();
}

}  // namespace Framework::Diagnostics
