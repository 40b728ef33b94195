#pragma once
// The global inspector's window: one component on a scene object named "GlobalInspectorGUI",
// made on first use (again when that object was destroyed) and reached through its cached
// handle. Show makes it visible over the black backdrop "Debug-EmptyBlackScreen" on the
// debug layer (none when the toolkit has no such window); showing a visible window does
// nothing, so no second backdrop is left open. While visible, each GUI pass draws a
// full-width "Close" bar 5 % of the screen high in the skin's button style; pressing it
// closes the backdrop and hides the window, otherwise the inspector's content drawing runs
// (GlobalInspectorGUIImpl). The instance stays after closing and the next Show reuses it.
// Main thread only.

#include <memory>

#include "platform/engine/Behaviour.h"

namespace Framework::QuorWin {
class QRWContainer;
}

namespace Framework::Diagnostics {

class GlobalInspectorGUI : public Engine::Behaviour {
public:
    static constexpr const char* kObjectName = "GlobalInspectorGUI";
    static constexpr const char* kScreenName = "Debug-EmptyBlackScreen";
    static constexpr int kScreenLayer = 1000;
    static constexpr float kCloseBarHeightRatio = 0.05f;

    static void Show();
    // The instance, made with its scene object when there is none.
    static GlobalInspectorGUI* Instance();

    bool visible() const { return _visible; }
    const std::shared_ptr<QuorWin::QRWContainer>& currentScreen() const { return _currentScreen; }

protected:
    void OnGUI() override;

private:
    bool _visible = false;
    std::shared_ptr<QuorWin::QRWContainer> _currentScreen;
};

}  // namespace Framework::Diagnostics
