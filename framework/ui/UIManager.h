#pragma once
// The application's screen stack: toolkit windows put on numbered layers. So far it holds the
// stack and switching: SwitchScreen(name, layer) answers none, changing nothing, when the
// window manager has no window of that name; otherwise the layer's top screen is sent
// "OnDeactivated" (its root window as argument) and hidden, staying on the stack, and the
// named window is opened and added on that layer (AddScreen).
//
// Adding a window (AddScreenImpl): an entry {window, no context, layer} is appended, the
// window runs OnInit(false), is sent "OnActivated" (its root window as argument), and
// OnWindowChanged is raised with it. An existing screen of the same name is not looked for.
//
// Windows are opened by the window opener (SetWindowOpener); until one is installed a window
// is built from the window manager's registered record (QRWFactory) and shown.
//
// Main thread only. Reached through LazySingleton<UIManager>::Instance().

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "core/LazySingleton.h"
#include "core/util/Any.h"

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace Framework::QuorWin {
class QRWContainer;
class QRWElement;
}  // namespace Framework::QuorWin

namespace Framework::UI {

class UIManager : public LazySingleton<UIManager> {
public:
    // The layer numbers; any other int is a layer too.
    enum UILayer : int {
        Background = -1,
        Default = 0,
        SimplePopup = 1,
        Navigation = 2,
        Popup = 3,
        Overlay = 4,
        Debug = 1000,
    };

    // One screen entry.
    struct OpenWindowConfig {
        std::shared_ptr<QuorWin::QRWContainer> Window;
        Any Context;
        int Layer = 0;
    };

    using WindowOpener = std::function<std::shared_ptr<QuorWin::QRWContainer>(const std::string& name)>;
    using WindowChanged = HandlerList<QuorWin::QRWElement*>;

    UIManager() = default;

    std::shared_ptr<QuorWin::QRWContainer> SwitchScreen(const std::string& name, int layer);
    // None when the window manager has no window of that name.
    std::shared_ptr<QuorWin::QRWContainer> AddScreen(const std::string& name, int layer);
    std::shared_ptr<QuorWin::QRWContainer> AddScreenImpl(std::shared_ptr<QuorWin::QRWContainer> window, int layer);

    // The window of the topmost entry on that layer; none when the layer has no entry.
    std::shared_ptr<QuorWin::QRWContainer> GetTopScreen(int layer) const;
    const std::vector<OpenWindowConfig>& stackWindows() const { return _stackWindows; }

    static EventAccess<QuorWin::QRWElement*> OnWindowChanged() {
        return {WindowChangedList(), EventAccess<QuorWin::QRWElement*>::Adding::Combine};
    }
    // Installed by the toolkit's window stack; an empty opener restores the built-in one.
    static void SetWindowOpener(WindowOpener opener);

    static void Reflect(TypeBuilder<UIManager>& t);

private:
    static WindowChanged& WindowChangedList();
    static WindowOpener& Opener();

    std::vector<OpenWindowConfig> _stackWindows;
};

}  // namespace Framework::UI
