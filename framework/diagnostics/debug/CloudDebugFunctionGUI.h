#pragma once
// The developers' full-screen view of the cloud debug functions, one component on the object
// of the framework's update loop (SystemCore::Updater), made by Initialize.
//
// Show covers the game: it opens the black backdrop "Debug-EmptyBlackScreen" on the debug
// layer (1000; none when no such window is registered), takes the touch lock
// "CloudDebugFunctionGUI", switches the scene's on-screen log reporter off and hides the first
// active top-level UI surface (remembering whether its object was active). Then it takes the
// functions sorted by path and starts a fetch when there are none (the fetch runs over the
// following frames), else refreshes every function's value in order. Show while shown does
// nothing, so one Close gives back everything a Show took. Close gives the lock back, closes
// the backdrop, switches the reporter on and restores the hidden surface when it still exists.
// Show and Close do nothing before Initialize.
//
// Nothing is drawn here: a drawing of the list (the headless console is one) reads
// displayMode and allFunctions. Main thread only.

#include <cstdint>
#include <memory>

#include "framework/diagnostics/debug/CloudDebugFunctionManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/LayoutSurface.h"

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace Framework::QuorWin {
class QRWContainer;
}

namespace Framework::Diagnostics {

class CloudDebugFunctionGUI : public Engine::Behaviour {
public:
    enum class DisplayMode : std::int32_t { Hidden = 0, FunctionsList = 1, EditAll = 2 };

    // The id of the window's touch lock.
    static constexpr const char* LogId = "CloudDebugFunctionGUI";
    static constexpr const char* kLogCategory = "Debug CloudDebugFunction";
    static constexpr const char* kScreenName = "Debug-EmptyBlackScreen";
    static constexpr int kScreenLayer = 1000;

    // The window, made on the update loop's object when there is none; none without an update loop.
    static CloudDebugFunctionGUI* Initialize();
    static void Show();
    static void Close();
    // The window made by Initialize, or none.
    static CloudDebugFunctionGUI* instance();

    DisplayMode displayMode = DisplayMode::Hidden;
    std::shared_ptr<QuorWin::QRWContainer> currentScreen;
    CloudDebugFunctionManager::FunctionList allFunctions;
    Engine::Handle<Engine::LayoutSurface> rootCanvas;
    bool canvasActiveBackup = false;

    static void Reflect(TypeBuilder<CloudDebugFunctionGUI>& t);

private:
    void ShowImpl();
    void CloseImpl();
};

}  // namespace Framework::Diagnostics
