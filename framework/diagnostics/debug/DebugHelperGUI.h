#pragma once
// The base of single-instance immediate-mode debug windows, over T, the concrete window:
//
//   class MyWindow : public DebugHelperGUI<MyWindow> {
//   protected:
//       void OnGUIImpl() override { ... }
//   };
//   MyWindow::Show();
//
// GetInstance makes the one T on a scene object named after T's short name (again when that
// object was destroyed). Show makes it visible and opens the black backdrop
// "Debug-EmptyBlackScreen" on the debug layer; showing a visible window does nothing, so no
// second backdrop is left open. While visible, each GUI pass draws a full-width "Close" bar
// 0.07 of the screen high, then the window's own content; pressing the bar closes the
// backdrop and hides the window before its content is drawn. Main thread only.

#include <memory>
#include <string>

#include "framework/diagnostics/debug/kit/DebugUI.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "platform/base/Demangle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GUILayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Screen.h"

namespace Framework::DebugHelpers {

// What every such window shares, apart from T.
struct DebugHelperScreens {
    static constexpr const char* kScreenName = "Debug-EmptyBlackScreen";
    static constexpr int kScreenLayer = 1000;
    static constexpr float kCloseBarHeightRatio = 0.07f;
    // The short name of a type: its demangled name after the last "::".
    static std::string ShortName(const std::string& demangled);
};

template <class T>
class DebugHelperGUI : public Engine::Behaviour {
public:
    static T* GetInstance() {
        if (T* present = Held().Get()) return present;
        Engine::GameObject* holder =
            Engine::GameObject::Create(DebugHelperScreens::ShortName(Base::DemangledName(typeid(T))));
        T* made = holder->template AddComponent<T>();
        Held() = Engine::Handle<T>(made);
        return made;
    }

    static void Show() {
        T* window = GetInstance();
        if (window->visible) return;
        window->visible = true;
        window->currentScreen =
            UI::UIManager::Instance()->SwitchScreen(DebugHelperScreens::kScreenName, DebugHelperScreens::kScreenLayer);
    }

    bool visible = false;
    std::shared_ptr<QuorWin::QRWContainer> currentScreen;

protected:
    virtual void OnGUIImpl() {}

    void OnGUI() override {
        if (!visible) return;
        const Engine::GUILayoutOption bar[] = {
            Engine::GUILayout::Height(DebugHelperScreens::kCloseBarHeightRatio * static_cast<float>(Engine::Screen::height())),
            Engine::GUILayout::Width(1.0f * static_cast<float>(Engine::Screen::width())),
        };
        if (Engine::GUILayout::Button("Close", DebugUI::defaultScaledButtonStyle(), bar)) {
            if (currentScreen) UI::UIManager::Instance()->CloseScreen(currentScreen.get());
            currentScreen.reset();
            visible = false;
            return;
        }
        OnGUIImpl();
    }

private:
    // The registered instance (per T).
    static Engine::Handle<T>& Held() {
        static Engine::Handle<T> held;
        return held;
    }
};

}  // namespace Framework::DebugHelpers
