#pragma once
// The application's screen stack: toolkit windows put on numbered layers, over the window
// manager's window stack.
//
// Entries keep the order of addition (bottom first) and are never re-sorted; the drawing
// order comes from ReorderWindowsDisplay, run after every addition: every open screen is
// moved to the top of the toolkit's stack by layer (ascending), screens of one layer in the
// order they were added, so toolkit windows that are no screens stay below all screens.
//
// - Adding (AddScreenImpl): an entry {window, no context, layer} is appended, the window runs
//   OnInit(false), is sent "OnActivated" (its root window as argument), the stack is
//   re-stacked and OnWindowChanged is raised with it. The layer's previous top screen gets
//   nothing and stays visible. An existing screen of the same name is not looked for.
// - OpenScreen clears the layer first (every entry of it closed, nothing re-activated);
//   SwitchScreen sends the layer's top screen "OnDeactivated" and hides it, keeping it.
// - CloseScreen closes the screen's root window and, when it was its layer's top screen,
//   shows the new top of the layer and sends it "OnActivated" and OnWindowChanged.
//   CloseScreenImpl closes without re-activating; a non-root element is logged and kept.
// - An entry whose window the toolkit no longer reports open (CloseVisibleScreen closes
//   through the toolkit only) is logged by every re-stacking and stays until it is closed
//   through the stack.
//
// Main thread only. Reached through LazySingleton<UIManager>::Instance().

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "core/LazySingleton.h"
#include "core/util/Any.h"

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace Engine {
class Transform;
}

namespace Framework::QuorWin {
class QRWContainer;
class QRWElement;
}  // namespace Framework::QuorWin

namespace Framework::UI {

class UIManager : public LazySingleton<UIManager> {
public:
    using WindowPtr = std::shared_ptr<QuorWin::QRWContainer>;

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
    // Selects every layer in SaveContext.
    static constexpr int AllLayers = INT_MIN;
    // The suffix of layout files loaded by path.
    static constexpr const char* UIExtension = ".protoqrw";

    // One screen entry.
    struct OpenWindowConfig {
        WindowPtr Window;
        Any Context;  // always left empty
        int Layer = 0;
        // The window's text form ("null" without one).
        std::string ToString() const;
    };

    using WindowChanged = HandlerList<QuorWin::QRWElement*>;

    UIManager() = default;

    // ---- Loading layout files ----------------------------------------------------------------
    // Loads the asset assetPath + ".protoqrw" (its windows are registered by the layout
    // processor): with a callback after loading, without one at once.
    void LoadQRW(const std::string& assetPath, std::function<void()> onFinished = {});
    // Appends ".protoqrw" to every entry of the caller's list in place, then loads them all.
    void LoadQRWs(std::vector<std::string>& assetPathes, std::function<void()> onFinished = {});

    // ---- Opening (each answers the screen's window or none) ---------------------------------
    WindowPtr OpenScreen(const std::string& name, int layer = Default);
    WindowPtr OpenEmptyScreen(const std::string& name, int layer = Default);
    // None when the window manager has no window of that name.
    WindowPtr AddScreen(const std::string& name, int layer);
    WindowPtr AddEmptyScreen(const std::string& name, int layer);
    // The open toolkit window of that name, screen or not; else the layer is cleared and the
    // window added.
    WindowPtr GetOrOpen(const std::string& name, int layer);
    WindowPtr SwitchScreen(const std::string& name, int layer);
    WindowPtr SwitchScreen(const std::string& name, const QuorWin::QRWElement* switchedElt);
    WindowPtr AddScreenImpl(WindowPtr window, int layer);
    // Shows or hides the open window of that name and updates it; no event, no stack change.
    void ShowScreen(const std::string& windowName, bool showState);

    // ---- Closing -------------------------------------------------------------------------------
    void CloseScreen(QuorWin::QRWElement* screen);
    void CloseScreen(const std::string& name);
    void CloseScreenImpl(QuorWin::QRWElement* screen);
    void RemoveScreenWithLayer(int layer);
    void CloseAll();
    void CloseAll(int layer);
    void CloseAll(std::span<const std::string> exceptions);
    // Closes, through the toolkit only, every visible screen above the bottom entry.
    void CloseVisibleScreen();
    // Closes every visible screen above the bottom entry with CloseScreen.
    void PopVisibleScreen();

    // ---- Queries --------------------------------------------------------------------------------
    WindowPtr CurrentWindow() const;
    std::vector<WindowPtr> AllScreens() const;
    WindowPtr TopScreen() const;
    std::optional<std::string> TopScreenName() const;
    // The window of the topmost entry on that layer; none when the layer has no entry.
    WindowPtr GetTopScreen(int layer) const;
    std::optional<std::string> GetTopScreenName(int layer) const;
    // The highest layer above 0 that shows an eligible screen (visible, no "IsNeverTopLayer"
    // property), else 0.
    int GetTopVisibleLayer() const;
    // The greatest layer of any entry, at least 0.
    int GetTopLayer() const;
    std::vector<int> GetLayers() const;
    void GetLayers(std::set<int>& layers) const;
    // The layer of the entry holding the screen's root window; 0 when there is none.
    int GetScreenLayer(const QuorWin::QRWElement* screen) const;
    int GetScreenLayer(const std::string& name) const;
    int GetIndexOnLayer(const QuorWin::QRWElement* screen) const;
    int GetIndexOnLayer(const std::string& name) const;
    int GetScreensCountOnLayer(int layer) const;
    // The index of the first entry whose window is that element itself; -1 when none.
    int IndexOf(const QuorWin::QRWElement* screen) const;
    WindowPtr Get(const std::string& name) const;
    bool IsOpened(const std::string& name) const { return Get(name) != nullptr; }
    WindowPtr GetLast(const std::string& name) const;

    // ---- Script events -------------------------------------------------------------------------
    void CallEventOn(const std::string& eventName, QuorWin::QRWContainer* window);
    void CallEventOn(const std::string& eventName, const std::string& windowName);
    void CallEvent(const std::string& eventName);

    // ---- Contexts --------------------------------------------------------------------------------
    void SaveContext(int layer);
    void ShowLastContext(bool visible);
    const std::vector<WindowPtr>& lastHiddenWindows() const { return _lastHiddenWindows; }

    // ---- Pointing (the widget kit's last hit) -------------------------------------------------
    bool IsPointingWindow(const QuorWin::QRWContainer* window) const;
    bool IsPointingWindow(const Engine::Transform* transform) const;
    bool IsPointingWindow() const;
    Engine::Transform* PointingWindow() const;

    static void BeginSample(const std::string& name) { (void)name; }
    static void EndSample() {}

    void ReorderWindowsDisplay();
    const std::vector<OpenWindowConfig>& stackWindows() const { return _stackWindows; }

    static EventAccess<QuorWin::QRWElement*> OnWindowChanged() {
        return {WindowChangedList(), EventAccess<QuorWin::QRWElement*>::Adding::Combine};
    }

    static void Reflect(TypeBuilder<UIManager>& t);

private:
    static WindowChanged& WindowChangedList();
    // The per-layer list, made when missing (keeps the order in which layers got lists).
    std::vector<WindowPtr>& SortingList(int layer);
    std::vector<WindowPtr>* FindSortingList(int layer);
    void ClearSortingLists();

    std::vector<OpenWindowConfig> _stackWindows;
    std::map<int, std::vector<WindowPtr>> _sortingLists;
    // The layers in the order their lists were made.
    std::vector<int> _sortingOrder;
    std::vector<WindowPtr> _lastHiddenWindows;
};

}  // namespace Framework::UI
