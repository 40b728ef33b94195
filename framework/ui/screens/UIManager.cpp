/*
 * Manages screens as a stack of open windows, each with a layer number. Opening goes through
 * AddScreenImpl, which records the window, initialises it, sends its event, restacks the display
 * and raises the change notification; CloseScreenImpl undoes the record and closes the window. The
 * stack order is the order of opening, and the per-layer sorting lists are derived from it by
 * ReorderWindowsDisplay. The window manager does the actual opening, closing and drawing order,
 * and calls that need it do nothing or return an empty result while it does not exist.
 */
#include "framework/ui/screens/UIManager.h"

#include <algorithm>

#include "core/Log.h"
#include "core/util/Registration.h"
#include "framework/assets/AssetManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/EventCamera.h"

namespace Framework::UI {

using QuorWin::QRWContainer;
using QuorWin::QRWElement;
using QuorWin::QRWWindowManager;

namespace {

QRWWindowManager* Manager() { return QRWWindowManager::Instance(); }

bool HasWindowModel(const std::string& name) {
    // Also false without a manager, so callers that got true may use Manager() without testing it
    // again.
    QRWWindowManager* manager = Manager();
    return manager && manager->HasModel(name);
}

// The event with one argument, the element's root window (none without one).
void SendToWindowWithRoot(QRWElement& element, std::string_view eventName) {
    std::shared_ptr<QRWContainer> root = element.RootWindow();
    const Any arguments[] = {root ? Any(root) : Any()};
    element.CallEvent(eventName, arguments);
}

// The event with the window itself as argument.
void SendWithSelf(const std::shared_ptr<QRWContainer>& window, std::string_view eventName) {
    const Any arguments[] = {Any(window)};
    window->CallEvent(eventName, arguments);
}

Engine::GameObject* LastHitObject() {
    const Engine::RaycastHit hit = Widgets::EventCamera::lastHit();
    return hit.collider ? hit.collider->gameObject() : nullptr;
}

}  // namespace

std::string UIManager::OpenWindowConfig::ToString() const { return Window ? Window->ToString() : "null"; }

UIManager::WindowChanged& UIManager::WindowChangedList() {
    static WindowChanged list;
    return list;
}

// ---- Loading ------------------------------------------------------------------------------------

void UIManager::LoadQRW(const std::string& assetPath, std::function<void()> onFinished) {
    AssetManagement::AssetManager* assets = AssetManagement::AssetManager::Instance();
    // Without an asset manager nothing is loaded and onFinished is not called.
    if (!assets) return;
    const std::string asset = assetPath + UIExtension;
    if (onFinished)
        assets->GetAssetWithCallback(asset, std::move(onFinished));
    else
        assets->GetAsset(asset, true);
}

void UIManager::LoadQRWs(std::vector<std::string>& assetPathes, std::function<void()> onFinished) {
    // The suffix is appended in the caller's own vector, so the paths come back changed, even when
    // there is no asset manager. Passing the same vector twice would append it twice.
    for (std::string& path : assetPathes) path += UIExtension;
    AssetManagement::AssetManager* assets = AssetManagement::AssetManager::Instance();
    if (!assets) return;
    if (onFinished)
        assets->GetAssetWithCallback(assetPathes, std::move(onFinished));
    else
        assets->LoadAssets(assetPathes, true);
}

// ---- Opening ------------------------------------------------------------------------------------

UIManager::WindowPtr UIManager::OpenScreen(const std::string& name, int layer) {
    // The layer is cleared before the name is checked, so an unknown name returns nullptr and
    // leaves the layer's old screens closed. SwitchScreen checks first.
    RemoveScreenWithLayer(layer);
    return AddScreen(name, layer);
}

UIManager::WindowPtr UIManager::OpenEmptyScreen(const std::string& name, int layer) {
    RemoveScreenWithLayer(layer);
    return AddEmptyScreen(name, layer);
}

UIManager::WindowPtr UIManager::AddScreen(const std::string& name, int layer) {
    if (!HasWindowModel(name)) return nullptr;
    WindowPtr window = Manager()->OpenWindow(name);
    if (!window) return nullptr;
    return AddScreenImpl(std::move(window), layer);
}

UIManager::WindowPtr UIManager::AddEmptyScreen(const std::string& name, int layer) {
    QRWWindowManager* manager = Manager();
    if (!manager) return nullptr;
    WindowPtr window = manager->OpenEmptyWindow(name, nullptr);
    if (!window) return nullptr;
    return AddScreenImpl(std::move(window), layer);
}

UIManager::WindowPtr UIManager::GetOrOpen(const std::string& name, int layer) {
    // A window that is already open is returned as it stands: the layer argument is ignored, and
    // nothing is restacked or notified.
    if (WindowPtr open = Get(name)) return open;
    RemoveScreenWithLayer(layer);
    return AddScreen(name, layer);
}

UIManager::WindowPtr UIManager::SwitchScreen(const std::string& name, int layer) {
    // Checked before the current top is touched, so an unknown name leaves it visible and active.
    if (!HasWindowModel(name)) return nullptr;
    // The old top is hidden but stays on the stack, which lets CloseScreen bring it back when the
    // new window closes.
    if (WindowPtr top = GetTopScreen(layer)) {
        SendToWindowWithRoot(*top, "OnDeactivated");
        top->SetVisible(false);
    }
    return AddScreen(name, layer);
}

UIManager::WindowPtr UIManager::SwitchScreen(const std::string& name, const QRWElement* switchedElt) {
    // A null element, or one whose window is not on the stack, gives layer 0.
    return SwitchScreen(name, GetScreenLayer(switchedElt));
}

UIManager::WindowPtr UIManager::AddScreenImpl(WindowPtr window, int layer) {
    if (!window) return nullptr;
    // Recorded before OnInit and OnActivated run, so code they trigger already finds the window
    // and its layer here. ReorderWindowsDisplay also needs the entry in order to place the window.
    _stackWindows.push_back({window, Any(), layer});
    window->OnInit(false);
    SendToWindowWithRoot(*window, "OnActivated");
    ReorderWindowsDisplay();
    WindowChangedList().Raise(window.get());
    return window;
}

void UIManager::ShowScreen(const std::string& windowName, bool showState) {
    if (WindowPtr window = Get(windowName)) {
        window->SetVisible(showState);
        window->Update();
    }
}

// ---- Re-stacking -----------------------------------------------------------------------------

std::vector<UIManager::WindowPtr>& UIManager::SortingList(int layer) {
    // The layer joins _sortingOrder only when its list is first made, so that vector holds each
    // layer once, in order of first use: layers 5, 0, 5 give 5, 0.
    auto [it, made] = _sortingLists.try_emplace(layer);
    if (made) _sortingOrder.push_back(layer);
    return it->second;
}

std::vector<UIManager::WindowPtr>* UIManager::FindSortingList(int layer) {
    auto it = _sortingLists.find(layer);
    return it == _sortingLists.end() ? nullptr : &it->second;
}

// Both are cleared together. If the order were kept, SortingList would add each layer a second
// time when it makes the list again.
void UIManager::ClearSortingLists() {
    _sortingLists.clear();
    _sortingOrder.clear();
}

// Rebuilds the per-layer lists from the stack, then pushes every window to the front in turn, so
// the last one pushed ends up on top. With A on layer 1, B on layer 0 and C on layer 1, opened in
// that order, the pushes are B, A, C and C is in front.
void UIManager::ReorderWindowsDisplay() {
    // The lists are emptied but their keys stay, in step with _sortingOrder.
    for (auto& [layer, list] : _sortingLists) list.clear();
    QRWWindowManager* manager = Manager();
    for (const OpenWindowConfig& entry : _stackWindows) {
        std::vector<WindowPtr>& list = SortingList(entry.Layer);
        // An entry whose window is no longer open is logged and left out of the display lists, but
        // it stays on the stack.
        if (manager && entry.Window && manager->IsOpen(entry.Window.get()))
            list.push_back(entry.Window);
        else
            Log::Error("Window isn't opened but is still referenced in Screen stack: " +
                       (entry.Window && entry.Window->Id() ? *entry.Window->Id() : std::string("null")));
    }
    if (!manager) return;
    for (const auto& [layer, list] : _sortingLists)  // ascending layers
        for (const WindowPtr& window : list) manager->PushWindowToFront(window, false);
    // Depths are refreshed once, after all the pushes have settled the order.
    manager->RefreshDepth();
}

// ---- Closing ------------------------------------------------------------------------------------

void UIManager::CloseScreenImpl(QRWElement* screen) {
    if (!screen) return;
    // Only a root window can be closed here; an element inside a window, or one without a root, is
    // logged and left alone. The shared pointer also keeps the window alive after its stack entry
    // is erased.
    const WindowPtr window = screen->RootWindow();
    if (window.get() != screen) {
        Log::Error("Could not close invalid screen {0}", screen->ToString());
        return;
    }
    // The layer has to be looked up while the entry is still on the stack; afterwards
    // GetScreenLayer would return 0.
    if (std::vector<WindowPtr>* list = FindSortingList(GetScreenLayer(screen)))
        list->erase(std::remove(list->begin(), list->end(), window), list->end());
    SendWithSelf(window, "OnDeactivated");
    if (QRWWindowManager* manager = Manager()) manager->CloseWindow(window, std::nullopt, true);
    // Looked up only now, because the event and the close may run code that changes the stack. An
    // index taken earlier could point at another window, and -1 means the entry has already gone.
    const int index = IndexOf(screen);
    if (index >= 0) _stackWindows.erase(_stackWindows.begin() + index);
}

// Closes the window that holds the element and, if it was the top of its layer, reveals the one
// below. With A hidden under B on one layer, closing B shows A, sends it OnActivated and raises
// the change notification. Closing a window that is not the top activates nothing.
void UIManager::CloseScreen(QRWElement* element) {
    if (!element) return;
    const WindowPtr screen = element->RootWindow();
    if (!screen) return;
    const int layer = GetScreenLayer(screen.get());
    // Read before closing, since afterwards the closed window can no longer be recognised as the
    // former top.
    const WindowPtr top = GetTopScreen(layer);
    CloseScreenImpl(screen.get());
    if (top != screen) return;
    const WindowPtr newTop = GetTopScreen(layer);
    if (!newTop || newTop == screen) return;
    newTop->SetVisible(true);
    SendWithSelf(newTop, "OnActivated");
    WindowChangedList().Raise(newTop.get());
}

// An unknown name gives a null pointer, which the other overload ignores.
void UIManager::CloseScreen(const std::string& name) { CloseScreen(Get(name).get()); }

void UIManager::RemoveScreenWithLayer(int layer) {
    // Goes from newest to oldest through CloseScreenImpl, so the screens underneath are not shown
    // and activated on the way, as CloseScreen would do.
    for (std::size_t i = _stackWindows.size(); i-- > 0;) {
        if (i >= _stackWindows.size()) continue;  // the stack shrank by more than one
        if (_stackWindows[i].Layer != layer) continue;
        const WindowPtr window = _stackWindows[i].Window;
        CloseScreenImpl(window.get());
    }
}

void UIManager::CloseAll() {
    while (!_stackWindows.empty()) {
        // This copy keeps the window alive while its entry is removed. Closing starts with the
        // oldest entry.
        const WindowPtr window = _stackWindows.front().Window;
        const std::size_t before = _stackWindows.size();
        CloseScreenImpl(window.get());
        // An entry that cannot be closed (no root window) is dropped, so the loop ends.
        if (_stackWindows.size() == before) _stackWindows.erase(_stackWindows.begin());
    }
    ClearSortingLists();
    if (QRWWindowManager* manager = Manager()) manager->CloseAllWindows();
}

// Works from the layer's sorting list rather than the stack, newest first; a layer without a list
// is left as it is. It uses CloseScreen, so a window uncovered by one close is shown and activated
// before its own turn comes.
void UIManager::CloseAll(int layer) {
    std::vector<WindowPtr>* list = FindSortingList(layer);
    while (list && !list->empty()) {
        const std::size_t before = list->size();
        const WindowPtr last = list->back();
        CloseScreen(last.get());
        // Fetched again on each pass, because code run by the close may have cleared the lists and
        // left the old pointer dangling.
        list = FindSortingList(layer);
        // A window that could not be closed leaves the list, so the loop ends.
        if (list && list->size() == before && !list->empty() && list->back() == last) list->pop_back();
    }
}

// Closes every screen whose id is not among the exceptions; a window without an id cannot match
// and is closed too. Kept windows stay on the stack, and their sorting lists come back with the
// next ReorderWindowsDisplay.
void UIManager::CloseAll(std::span<const std::string> exceptions) {
    for (std::size_t i = _stackWindows.size(); i-- > 0;) {
        if (i >= _stackWindows.size()) continue;
        const WindowPtr window = _stackWindows[i].Window;
        const std::optional<std::string> id = window ? window->Id() : std::nullopt;
        const bool kept = id && std::find(exceptions.begin(), exceptions.end(), *id) != exceptions.end();
        if (!kept) CloseScreenImpl(window.get());
    }
    ClearSortingLists();
    if (QRWWindowManager* manager = Manager()) manager->CloseAllWindows(exceptions);
}

void UIManager::CloseVisibleScreen() {
    // Stops before index 0, so the bottom entry is never closed: with three entries, indices 2 and
    // 1 are visited. Hidden windows are passed over.
    for (std::size_t i = _stackWindows.size(); i-- > 1;) {
        const WindowPtr window = _stackWindows[i].Window;
        if (window && window->Visible()) window->Close();
    }
}

void UIManager::PopVisibleScreen() {
    // Spares the bottom entry too, but CloseScreen reveals the next window on the layer, which is
    // then visible when the loop reaches it. With A, hidden B and visible C on one layer, C
    // closes, B appears and closes, and A is shown.
    for (std::size_t i = _stackWindows.size(); i-- > 1;) {
        if (i >= _stackWindows.size()) continue;
        const WindowPtr window = _stackWindows[i].Window;
        if (window && window->Visible()) CloseScreen(window.get());
    }
}

// ---- Queries --------------------------------------------------------------------------------------

UIManager::WindowPtr UIManager::CurrentWindow() const {
    QRWWindowManager* manager = Manager();
    return manager ? manager->CurrentWindow() : nullptr;
}

std::vector<UIManager::WindowPtr> UIManager::AllScreens() const {
    std::vector<WindowPtr> screens;
    screens.reserve(_stackWindows.size());
    for (const OpenWindowConfig& entry : _stackWindows) screens.push_back(entry.Window);
    return screens;
}

UIManager::WindowPtr UIManager::TopScreen() const {
    // The most recently opened entry, whatever its layer or visibility: after A on layer 5 and
    // then B on layer 0, this is B.
    return _stackWindows.empty() ? nullptr : _stackWindows.back().Window;
}

std::optional<std::string> UIManager::TopScreenName() const {
    const WindowPtr top = TopScreen();
    return top ? top->Id() : std::nullopt;
}

// Finds the newest entry of the layer, hidden or not. CloseScreen depends on hidden ones being
// found, as those are what it reveals.
UIManager::WindowPtr UIManager::GetTopScreen(int layer) const {
    for (std::size_t i = _stackWindows.size(); i-- > 0;) {
        if (_stackWindows[i].Layer == layer) return _stackWindows[i].Window;
    }
    return nullptr;
}

std::optional<std::string> UIManager::GetTopScreenName(int layer) const {
    const WindowPtr top = GetTopScreen(layer);
    return top ? top->Id() : std::nullopt;
}

// The highest layer with a visible window, but at least 0, so negative layers never show up. With
// layers 0, 3 and 7 where 7 is hidden, the result is 3.
int UIManager::GetTopVisibleLayer() const {
    int value = 0;
    for (std::size_t i = _stackWindows.size(); i-- > 0;) {
        const OpenWindowConfig& entry = _stackWindows[i];
        // Having any value for IsNeverTopLayer excludes the window; the value itself is not read.
        if (entry.Layer > value && entry.Window && entry.Window->Visible() &&
            !entry.Window->Get("IsNeverTopLayer").HasValue())
            value = entry.Layer;
    }
    return value;
}

int UIManager::GetTopLayer() const {
    // Hidden windows count here, unlike in GetTopVisibleLayer, and the floor of 0 applies again.
    int top = 0;
    for (const OpenWindowConfig& entry : _stackWindows) top = std::max(top, entry.Layer);
    return top;
}

std::vector<int> UIManager::GetLayers() const {
    // The set removes duplicates and puts the layers in ascending order.
    std::set<int> layers;
    GetLayers(layers);
    return {layers.begin(), layers.end()};
}

void UIManager::GetLayers(std::set<int>& layers) const {
    // Whatever the caller's set held before is discarded.
    layers.clear();
    for (const OpenWindowConfig& entry : _stackWindows) layers.insert(entry.Layer);
}

// Accepts any element and resolves it to its root window first. The result 0 means either layer 0
// or not on the stack, so it cannot serve as a test for presence.
int UIManager::GetScreenLayer(const QRWElement* screen) const {
    if (!screen) return 0;
    const WindowPtr root = screen->RootWindow();
    const QRWElement* window = root ? root.get() : screen;
    for (const OpenWindowConfig& entry : _stackWindows)
        if (entry.Window.get() == window) return entry.Layer;
    return 0;
}

int UIManager::GetScreenLayer(const std::string& name) const {
    for (const OpenWindowConfig& entry : _stackWindows)
        if (entry.Window && entry.Window->Id() == name) return entry.Layer;
    return 0;
}

// Position among the entries of the same layer, oldest first: with A on layer 0, B on layer 1 and
// C on layer 0, C has index 1. A window that is not on the stack gives -1.
int UIManager::GetIndexOnLayer(const QRWElement* screen) const {
    if (!screen) return -1;
    const WindowPtr root = screen->RootWindow();
    const QRWElement* window = root ? root.get() : screen;
    const int layer = GetScreenLayer(screen);
    int index = 0;
    for (const OpenWindowConfig& entry : _stackWindows) {
        if (entry.Layer != layer) continue;
        if (entry.Window.get() == window) return index;
        ++index;
    }
    return -1;
}

int UIManager::GetIndexOnLayer(const std::string& name) const { return GetIndexOnLayer(Get(name).get()); }

int UIManager::GetScreensCountOnLayer(int layer) const {
    return static_cast<int>(std::count_if(_stackWindows.begin(), _stackWindows.end(),
                                          [layer](const OpenWindowConfig& entry) { return entry.Layer == layer; }));
}

// Compares the pointer itself without resolving the root, so an element inside a window gives -1.
int UIManager::IndexOf(const QRWElement* screen) const {
    for (std::size_t i = 0; i < _stackWindows.size(); ++i)
        if (_stackWindows[i].Window.get() == screen) return static_cast<int>(i);
    return -1;
}

UIManager::WindowPtr UIManager::Get(const std::string& name) const {
    // Asks the window manager, not the stack, so the result need not have an entry or a layer
    // here.
    QRWWindowManager* manager = Manager();
    return manager ? manager->GetOpenWindow(name) : nullptr;
}

UIManager::WindowPtr UIManager::GetLast(const std::string& name) const {
    QRWWindowManager* manager = Manager();
    return manager ? manager->GetLastOpenedWindow(name) : nullptr;
}

// ---- Script events ------------------------------------------------------------------------------

void UIManager::CallEventOn(const std::string& eventName, QRWContainer* window) {
    if (window) window->CallEvent(eventName);
}

void UIManager::CallEventOn(const std::string& eventName, const std::string& windowName) {
    CallEventOn(eventName, Get(windowName).get());
}

void UIManager::CallEvent(const std::string& eventName) { CallEventOn(eventName, CurrentWindow().get()); }

// ---- Contexts ------------------------------------------------------------------------------------

void UIManager::SaveContext(int layer) {
    // Replaces the previously saved set with the windows visible now. It has to run before
    // ShowLastContext(false), which hides only what was saved; saving after hiding would find
    // those windows no longer visible.
    std::vector<WindowPtr> saved;
    for (const OpenWindowConfig& entry : _stackWindows)
        if (entry.Window && entry.Window->Visible() && (layer == AllLayers || entry.Layer == layer))
            saved.push_back(entry.Window);
    _lastHiddenWindows = std::move(saved);
}

// Shows or hides the saved windows, then tells the top window of each layer in _sortingOrder. The
// event goes to that top even if it was not among the saved windows.
void UIManager::ShowLastContext(bool visible) {
    for (const WindowPtr& window : _lastHiddenWindows) window->SetVisible(visible);
    for (int layer : _sortingOrder) {
        if (WindowPtr top = GetTopScreen(layer)) SendWithSelf(top, visible ? "OnActivated" : "OnDeactivated");
    }
}

// ---- Pointing --------------------------------------------------------------------------------------

bool UIManager::IsPointingWindow(const QRWContainer* window) const {
    Engine::GameObject* hit = LastHitObject();
    // Only a hit on the window's own scene object counts, not one on a child object.
    return window && hit && hit == window->SceneObject();
}

bool UIManager::IsPointingWindow(const Engine::Transform* transform) const {
    Engine::GameObject* hit = LastHitObject();
    return hit && hit->transform() == transform;
}

bool UIManager::IsPointingWindow() const { return LastHitObject() != nullptr; }

Engine::Transform* UIManager::PointingWindow() const {
    Engine::GameObject* hit = LastHitObject();
    return hit ? hit->transform() : nullptr;
}

void UIManager::Reflect(TypeBuilder<UIManager>& t) {
    using Name = const std::string&;
    using Element = const std::shared_ptr<QRWElement>&;
    // Overloaded methods need Overload or a lambda to select one signature, as the bare name would
    // be ambiguous. The lambdas also unwrap the shared pointer for methods that take a raw one.
    // Scripts depend on these name strings, so renaming a C++ method should leave them unchanged.
    t.Name("Framework.UI", "UIManager")
        .Method("OpenScreen", &UIManager::OpenScreen, {"name", "layer"}, {Any(0)})
        .Method("OpenEmptyScreen", &UIManager::OpenEmptyScreen, {"name", "layer"}, {Any(0)})
        .Method("SwitchScreen", Overload<WindowPtr(Name, int)>(&UIManager::SwitchScreen), {"name", "layer"})
        .Method("AddScreen", &UIManager::AddScreen, {"name", "layer"})
        .Method("GetOrOpen", &UIManager::GetOrOpen, {"name", "layer"})
        .Method("ShowScreen", &UIManager::ShowScreen, {"windowName", "showState"})
        .Method("CloseScreen", [](UIManager& ui, Element screen) { ui.CloseScreen(screen.get()); }, {"screen"})
        .Method("CloseScreen", Overload<void(Name)>(&UIManager::CloseScreen), {"name"})
        .Method("CloseVisibleScreen", &UIManager::CloseVisibleScreen)
        .Method("PopVisibleScreen", &UIManager::PopVisibleScreen)
        .Method("GetTopScreen", &UIManager::GetTopScreen, {"layer"})
        .Method("GetTopScreenName", &UIManager::GetTopScreenName, {"layer"})
        .Method("GetTopVisibleLayer", &UIManager::GetTopVisibleLayer)
        .Method("GetTopLayer", &UIManager::GetTopLayer)
        .Method("GetScreenLayer", [](const UIManager& ui, Element screen) { return ui.GetScreenLayer(screen.get()); },
                {"screen"})
        .Method("GetScreenLayer", Overload<int(Name) const>(&UIManager::GetScreenLayer), {"name"})
        .Method("IsOpened", &UIManager::IsOpened, {"name"})
        .Method("Get", &UIManager::Get, {"name"})
        .Method("CallEvent", &UIManager::CallEvent, {"eventName"})
        .Method("SaveContext", &UIManager::SaveContext, {"layer"})
        .Method("ShowLastContext", &UIManager::ShowLastContext, {"visible"});
}

}  // namespace Framework::UI
