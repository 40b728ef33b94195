#pragma once
// The toolkit's one manager of windows, made by Instantiate at start-up (Instance is nullptr
// before). It keeps:
// - the registry: the root layout record of every window by name, filled by the layout
//   processor from decoded layout files; every window instance is built from it;
// - the window stack (bottom first) with an open record per window, the current window and
//   the history of switched windows (QRWWindowManagerStack.cpp); while a window is opened,
//   the opening node of the windows opened during its initialisation;
// - the panel depths of the stacked windows (0, 1000, 2000, ... in drawing order, the
//   always-on-top windows last), the view-input lock, the fit of the design layout to the
//   screen and its safe area, and the back buttons (QRWWindowManagerDepth.cpp);
// - the 3D window instances, built from the registry outside the stack, and the dynamic
//   root that holds windows created at run time.
//
// The touch hub (Finger) is made before the manager: the manager follows its touches from
// its creation on. When made, the manager also registers the script events of every element
// class filled in the element factory's rows, in row order (a class the type registry does
// not know is logged and skipped); rows filled later are not seen. Openings and closings hold the depth lock while they build or tear a
// window down and refresh the depths once at their end. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/HandlerList.h"
#include "core/StrictSingleton.h"
#include "core/util/Any.h"
#include "core/util/Rect.h"
#include "core/util/Vector2.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/windows/OpenWindowInfo.h"
#include "framework/ui/toolkit/windows/OpenWindowParameters.h"
#include "framework/ui/toolkit/windows/OpenWindowStack.h"
#include "framework/ui/toolkit/windows/WindowInfo.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/Panel.h"

namespace Framework::QuorWin {

class QRWContainer;
class QRWElement;

class QRWWindowManager : public StrictSingleton<QRWWindowManager> {
public:
    using WindowList = std::vector<std::shared_ptr<QRWContainerModel>>;
    using WindowPtr = std::shared_ptr<QRWContainer>;

    // The design aspect ratio (width / height) and the factor that layouts narrower than it
    // are scaled by (1 otherwise).
    float LayoutAspectRatioReference = 1.7786666f;
    float LayoutAspectAdapter = 1;
    // The safe area's centre in layout units (y up, from the screen centre) and its size as
    // fractions of the screen.
    Geometry::Vector2 LayoutRootSafeAreaPos{0, 0};
    Geometry::Vector2 LayoutRootSafeAreaScale{1, 1};
    // The cameras that show interface objects (tagged "2DUI") and every other object.
    Engine::Handle<Engine::Camera> Camera;
    Engine::Handle<Engine::Camera> Camera3D;

    QRWWindowManager();
    ~QRWWindowManager();
    QRWWindowManager(const QRWWindowManager&) = delete;
    QRWWindowManager& operator=(const QRWWindowManager&) = delete;

    // ---- Scene references ------------------------------------------------------------------
    Engine::GameObject* WindowRoot() const { return _windowRoot.Get(); }
    // Kept also without a UI root component, which is logged as an error.
    void SetWindowRoot(Engine::GameObject* root);
    Engine::GameObject* MainObject() const { return _mainObject.Get(); }
    void SetMainObject(Engine::GameObject* object) { _mainObject = Engine::Handle<Engine::GameObject>(object); }

    // ---- Registry ----------------------------------------------------------------------------
    // Registers each window of the list in order: its Width becomes the layout width taken
    // to the next whole number and its Height the layout height; a registered window of the
    // same non-empty id is removed first, then the window is stored under its Id with the
    // file as its origin, the file set on its records and their hierarchy paths baked. Also
    // sets LayoutAspectAdapter. A list holding an absent root record, or one whose Id is
    // absent, is refused whole before anything is registered: an ArgumentNullException
    // whose message names the file. So is a list holding a record with a value that
    // opening its window would refuse (an anchor text that names no anchor): an
    // ArgumentException whose message names the file, the element's path and the value.
    void RegisterWindow(const WindowList& windowList, const std::string& fileFrom);
    // Decodes one layout file held in memory, then registers its windows. A decoding
    // failure is a ProtoException and registers nothing of the buffer.
    void RegisterWindow(std::span<const std::uint8_t> buffer, const std::string& fileFrom);
    // RegisterWindow of each buffer in order.
    void RegisterWindows(std::span<const std::vector<std::uint8_t>> buffers, const std::string& fileFrom);
    void UnregisterWindow(const QRWContainerModel& window);
    // Nothing when no record is registered under the id.
    void UnregisterWindow(const std::string& id);
    void UnregisterWindow(const WindowList& windowList);
    void UnregisterWindows() { _windowModels.clear(); }

    // False for an absent or empty name.
    bool HasModel(const std::optional<std::string>& name) const;
    // The registered root record; nullptr for an absent, empty or unregistered name.
    std::shared_ptr<QRWContainerModel> GetModel(const std::optional<std::string>& name) const;
    // The indexer: nullptr for an absent or unregistered name.
    std::shared_ptr<QRWContainerModel> Item(const std::optional<std::string>& name) const;
    // An unregistered name is an ArgumentException "Could not load window named '<name>'"
    // carrying the lookup's error.
    std::shared_ptr<QRWContainerModel> GetRegisteredWindow(const std::optional<std::string>& name) const;
    std::optional<std::string> GetFileOrigin(const std::optional<std::string>& name) const;
    std::vector<std::string> AvailableWindows() const;
    std::size_t WindowCount() const { return _windowModels.size(); }

    void TrackFile(const std::string& filePath) { _loadedFiles.insert(filePath); }
    std::vector<std::string> LoadedFiles() const { return {_loadedFiles.begin(), _loadedFiles.end()}; }

    // ---- 3D windows and the dynamic root ------------------------------------------------
    // A window built from the registry outside the stack, under the parent, tagged "3DUI",
    // its assets loaded, resolved and laid out. An unregistered name is an ArgumentException
    // "Failed to find a window <name>".
    WindowPtr CreateWindow(const std::string& name, Engine::GameObject* parent);
    WindowPtr CreateDynamicWindow(const std::string& name);
    // Made on the first read from the window "DynamicUIRoot" under the window root.
    const WindowPtr& DynamicWindowRoot();
    std::vector<WindowPtr> OpenedWindowInstances() const { return _openWindowInstances; }
    void RefreshWindowAsset();
    // Destroys every 3D window, last made first, but the dynamic root and those named in
    // `exceptions`.
    void CloseAll3DWindows(std::span<const std::string> exceptions = {});
    static void AssignTags(Engine::Transform* rootTransform, const std::string& newTag);
    // Invalidates the widgets of the element's scene object and those below it, then does
    // the same for the children of a container.
    static void UpdateImpl(QRWElement* elt);

    // ---- Window stack (QRWWindowManagerStack.cpp) --------------------------------------
    // An unregistered name is an ArgumentException "Failed to find Window '<name>'" for
    // "windowName", before anything changes. An error raised while the window initialises
    // is passed on after the opening has been undone (record, stack entry, current window,
    // lock, opening node restored; the window destroyed).
    WindowPtr OpenWindow(OpenWindowParameters parameters);
    WindowPtr OpenWindow(const std::string& name) { return OpenWindow(name, false, Any(), std::nullopt); }
    WindowPtr OpenWindow(const std::string& name, Any dataContext) {
        return OpenWindow(name, false, std::move(dataContext), std::nullopt);
    }
    WindowPtr OpenWindow(const std::string& name, bool lockView) { return OpenWindow(name, lockView, Any(), std::nullopt); }
    WindowPtr OpenWindow(const std::string& name, bool lockView, Any dataContext) {
        return OpenWindow(name, lockView, std::move(dataContext), std::nullopt);
    }
    WindowPtr OpenWindow(const std::string& name, bool lockView, Any dataContext, QRWAnimations openAnimation);
    // A window that never becomes current; its data is the boolean false.
    WindowPtr OpenSubWindow(const std::string& name, QRWAnimations openAnimation = std::nullopt);
    // A new empty window (not from the registry), never current, never locking.
    WindowPtr OpenEmptyWindow(const std::string& name, Engine::GameObject* parent);

    // Animations are handed to the window and the close goes on at once.
    void CloseWindow(const WindowPtr& toClose, const QRWAnimations& animations, bool destroy);
    // The first open record (hidden ones included) of that id; nothing when there is none.
    void CloseWindow(const std::string& windowId, const QRWAnimations& animations, bool destroy);
    void CloseWindow(const std::string& windowId, bool destroy = true) { CloseWindow(windowId, std::nullopt, destroy); }
    void CloseAll2DWindows(std::span<const std::string> exceptions = {});
    void CloseAllWindows(std::span<const std::string> exceptions = {});
    // The end of closing animations: closes a container for good.
    void onCloseAnimationComplete(QRWElement& element);
    WindowPtr SwitchWindow(const std::string& windowToSwitch, const WindowPtr& window, bool shouldLock);

    WindowPtr CurrentWindow() const;
    bool IsOpen(const QRWContainer* window) const;
    bool IsOpen(const std::string& name) const;
    WindowPtr GetOpenWindow(const std::string& name) const;
    WindowPtr GetLastOpenedWindow(const std::string& name) const;
    std::shared_ptr<OpenWindowInfo> GetOpenWindowInfo(const QRWContainer* window) const;
    std::shared_ptr<OpenWindowInfo> GetOpenWindowInfo(const std::string& name) const;
    std::shared_ptr<OpenWindowInfo> FindLastOpenWindow() const;
    void UpdateAllOpenedWindows();
    const std::vector<WindowPtr>& WindowsStack() const { return _windowsStack; }
    const std::vector<std::string>& SwitchStack() const { return _switchStack; }
    std::size_t OpenedWindowsCount() const { return _openedWindowsInfo.size(); }

    // ---- Opening nodes -------------------------------------------------------------------
    void SetCurrentOpeningWindow(const OpenWindowStack::Node& node, bool isRoot);
    void UnsetCurrentOpeningWindow();
    const OpenWindowStack::Node& CurrentOpening() const { return _currentOpening; }

    // ---- Depth and order (QRWWindowManagerDepth.cpp) ------------------------------------
    // Nothing while an opening or closing holds the lock.
    void RefreshDepth();
    // A depth refresh when a panel lies at or below the container (nothing for nullptr).
    void RefreshDepthIfNeeded(const QRWContainer* newContainer);
    void UpdatePanelDepthOpt(bool alwaysOnTop);
    void UpdatePanelDepth(bool alwaysOnTop);
    void UpdatePanelDepth(Engine::GameObject* gameObj);
    void PushWindowToFront(const WindowPtr& window, bool refreshDepth);
    void SetWindowInFrontOf(const WindowPtr& newPanel, const WindowPtr& refPanel);
    void SetWindowBehind(const WindowPtr& newPanel, const WindowPtr& refPanel);
    std::string PanelDepthDebugString() const;
    int RefreshDepthLocksCount() const { return _refreshDepthLocksCount; }

    // ---- View lock ----------------------------------------------------------------------------
    bool IsViewInputLocked() const { return _isViewInputLocked; }
    int LastInputUnlockedFrame() const { return _lastInputUnlockedFrame; }
    bool IsViewLocked(const std::string& windowName) const;
    void LockViewInput(const std::string& windowToLock, bool value);
    void CheckViewInputLocked();
    void OnTouchBegan(Engine::GameObject* clickedSceneObject, Engine::Vector3 touchPos, Engine::Vector3 hitPos);
    void OnTouchEnded(Engine::GameObject* clickedSceneObject, Engine::Vector3 touchPos, Engine::Vector3 hitPos);

    // ---- Screen and safe area -----------------------------------------------------------------
    Geometry::Vector2 ProjectLayoutSize() const { return _projectLayoutSize; }
    // Sets the reference ratio, fixes the UI root's heights to the height and refreshes.
    void SetProjectLayoutSize(Geometry::Vector2 size);
    // The current layout size, in layout units ((0, 0) until it is set).
    Geometry::Vector2 LayoutSize() const { return _layoutSize; }
    void SetLayoutSize(Geometry::Vector2 size) { _layoutSize = size; }
    void RefreshScreenSize();
    Geometry::Vector2 GetWorkingAreaSize();
    Geometry::Rect GetWorkingArea() const;
    void UpdateSafeArea();
    // In layout units, centred, y up (from the stored safe area).
    Geometry::Rect GetSafeArea() const;
    // The stored safe area, in pixels, y from the top.
    const Geometry::Rect& StoredSafeArea() const { return _safeArea; }
    bool IsSafeAreaActive() const;

    // ---- Back buttons --------------------------------------------------------------------
    void RegisterBackButton(const std::shared_ptr<QRWElement>& elm);
    void UnregisterBackButton(const std::shared_ptr<QRWElement>& elm);
    std::shared_ptr<QRWElement> GetBackButton() const;

private:
    using RecordPtr = std::shared_ptr<OpenWindowInfo>;

    // Steps 2 to 10 of an opening from the built record (the lock already held).
    WindowPtr RunOpening(const RecordPtr& record, const std::string& lockName);
    void OnOpeningStackCompleted(OpenWindowStack* node);
    // The windows of the stack that have a record, in stack order, for one always-on-top
    // group; logs those without.
    template <class F>
    void ForEachStackedWindow(bool alwaysOnTop, F&& f);
    void Subscribe();
    // Registers the script events of every element class in the factory's rows (at creation).
    void RegisterElementEvents();
    void Unsubscribe();

    Engine::Handle<Engine::GameObject> _windowRoot;
    RecordPtr _currentWindow;
    WindowPtr _dynamicWindowRoot;
    std::unordered_map<std::string, WindowInfo> _windowModels;
    std::vector<RecordPtr> _openedWindowsInfo;
    std::vector<std::string> _switchStack;
    std::vector<WindowPtr> _openWindowInstances;
    OpenWindowStack::Node _currentOpening;
    int _refreshDepthLocksCount = 0;
    int _panelDepthParsing = 0;
    std::vector<WindowPtr> _windowsStack;
    bool _isViewInputLocked = false;
    int _lastInputUnlockedFrame = 0;
    std::unordered_map<std::string, bool> _viewLocks;
    std::set<std::string> _loadedFiles;
    Engine::Handle<Engine::GameObject> _mainObject;
    Geometry::Vector2 _projectLayoutSize;
    Geometry::Vector2 _layoutSize;
    std::vector<std::shared_ptr<QRWElement>> _registeredBackButtons;
    Geometry::Rect _safeArea;

    Handler<OpenWindowStack*> _onOpeningStackCompleted;
    Handler<Engine::GameObject*, Engine::Vector3, Engine::Vector3> _onTouchBegan, _onTouchEnded;
    bool _subscribed = false;
    // Scratch list of the depth passes, kept between refreshes.
    std::vector<Widgets::Panel*> _panels;
};

}  // namespace Framework::QuorWin
