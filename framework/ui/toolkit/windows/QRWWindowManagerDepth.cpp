// Panel depths and the order of the stack, the view-input lock, the fit of the design layout
// to the screen and its safe area.

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/base/Rounding.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/UIRoot.h"

namespace Framework::QuorWin {

namespace {
// The distance between the depths of two neighbouring panels, leaving 999 unused values between
// them.
constexpr int kDepthStep = 1000;
}

// ---- Depth ----------------------------------------------------------------------------------------

template <class F>
void QRWWindowManager::ForEachStackedWindow(bool alwaysOnTop, F&& f) {
    for (std::size_t i = 0; i < _windowsStack.size(); ++i) {
        const WindowPtr& window = _windowsStack[i];
        RecordPtr record = GetOpenWindowInfo(window.get());
        // A stack entry without an open record has no always-on-top flag to sort it by, so it is
        // logged and left out of the pass.
        if (!record) {
            Log::Error("Invalid Window detected: " + window->Id().value_or("null"));
            continue;
        }
        // A window that has no scene object is passed over without a log, as it has no panels to
        // number.
        if (record->AlwaysOnTop() == alwaysOnTop && window->SceneObject()) f(*window->SceneObject());
    }
}

void QRWWindowManager::RefreshDepth() {
    // The opening or closing that holds the lock refreshes at its end, so a request made meanwhile
    // is dropped rather than queued.
    if (_refreshDepthLocksCount != 0) return;
    // Both passes share this counter. With two ordinary windows of two and one panels and one
    // always-on-top window of one panel, the ordinary ones get 0, 1000 and 2000 and the last gets
    // 3000. Swapping the passes would put the always-on-top windows underneath.
    _panelDepthParsing = 0;
    UpdatePanelDepthOpt(false);
    UpdatePanelDepthOpt(true);
}

void QRWWindowManager::RefreshDepthIfNeeded(const QRWContainer* newContainer) {
    Engine::GameObject* o = newContainer ? newContainer->SceneObject() : nullptr;
    // Without a panel in the container the numbering cannot have changed, so the walk over the
    // whole stack is saved.
    if (o && o->GetComponentInChildren<Widgets::Panel>(true)) RefreshDepth();
}

void QRWWindowManager::UpdatePanelDepthOpt(bool alwaysOnTop) {
    ForEachStackedWindow(alwaysOnTop, [this](Engine::GameObject& o) {
        o.GetComponentsInChildren<Widgets::Panel>(true, _panels);
        for (Widgets::Panel* panel : _panels) {
            panel->SetDepth(_panelDepthParsing);
            _panelDepthParsing += kDepthStep;
        }
    });
}

void QRWWindowManager::UpdatePanelDepth(bool alwaysOnTop) {
    // Numbering goes on from the counter's present value; RefreshDepth is what sets it back to 0.
    ForEachStackedWindow(alwaysOnTop, [this](Engine::GameObject& o) { UpdatePanelDepth(&o); });
}

void QRWWindowManager::UpdatePanelDepth(Engine::GameObject* gameObj) {
    if (!gameObj) return;
    // An object takes its number before its children, which follow in child order, so a nested
    // panel ends up above the one that contains it. At most one panel per object is numbered here.
    if (auto* panel = gameObj->GetComponent<Widgets::Panel>()) {
        panel->SetDepth(_panelDepthParsing);
        _panelDepthParsing += kDepthStep;
    }
    for (int i = 0; i < gameObj->childCount(); ++i) UpdatePanelDepth(gameObj->GetChild(i));
}

void QRWWindowManager::PushWindowToFront(const WindowPtr& window, bool refreshDepth) {
    auto it = std::find(_windowsStack.begin(), _windowsStack.end(), window);
    if (it == _windowsStack.end()) {
        Log::Error("QRWWindowManager: the panel of window '" + (window ? window->Id().value_or("null") : "null") +
                   "' is not a root panel");
        return;
    }
    // The argument may be a reference into the stack itself, as WindowsStack exposes it; after the
    // erase it would name the next window, so the pointer is copied first.
    WindowPtr keep = window;
    _windowsStack.erase(it);
    _windowsStack.push_back(keep);
    // A caller that moves several windows can pass false and refresh once afterwards.
    if (refreshDepth) RefreshDepth();
}

void QRWWindowManager::SetWindowInFrontOf(const WindowPtr& newPanel, const WindowPtr& refPanel) {
    if (newPanel == refPanel) return;
    auto n = std::find(_windowsStack.begin(), _windowsStack.end(), newPanel);
    auto r = std::find(_windowsStack.begin(), _windowsStack.end(), refPanel);
    // Nothing happens when either window is not in the stack or newPanel is already somewhere
    // above refPanel; it is not pulled down to sit right next to it.
    if (n == _windowsStack.end() || r == _windowsStack.end() || n > r) return;
    WindowPtr keep = newPanel;
    _windowsStack.erase(n);
    // The erase invalidated the old iterator, so the reference window is looked up again. In the
    // stack A, B, C, setting A in front of B gives B, A, C.
    r = std::find(_windowsStack.begin(), _windowsStack.end(), refPanel);
    _windowsStack.insert(r + 1, keep);
    RefreshDepth();
}

void QRWWindowManager::SetWindowBehind(const WindowPtr& newPanel, const WindowPtr& refPanel) {
    if (newPanel == refPanel) return;
    auto n = std::find(_windowsStack.begin(), _windowsStack.end(), newPanel);
    auto r = std::find(_windowsStack.begin(), _windowsStack.end(), refPanel);
    if (n == _windowsStack.end() || r == _windowsStack.end()) {
        Log::Error("Invalid panel order");
        return;
    }
    // Already somewhere below the reference window, so the order stays as it is.
    if (n < r) return;
    WindowPtr keep = newPanel;
    _windowsStack.erase(n);
    r = std::find(_windowsStack.begin(), _windowsStack.end(), refPanel);
    // Inserting at the reference's position pushes it up by one: in the stack A, B, C, setting C
    // behind A gives C, A, B.
    _windowsStack.insert(r, keep);
    RefreshDepth();
}

std::string QRWWindowManager::PanelDepthDebugString() const {
    std::string text;
    std::vector<Widgets::Panel*> panels;
    for (const WindowPtr& window : _windowsStack) {
        // Windows that the depth passes would leave out are left out here as well. The text
        // follows stack order, so an always-on-top window low in the stack can show a higher depth
        // than the entries after it.
        if (!GetOpenWindowInfo(window.get()) || !window->SceneObject()) continue;
        window->SceneObject()->GetComponentsInChildren<Widgets::Panel>(true, panels);
        for (Widgets::Panel* panel : panels)
            text += panel->gameObject()->name() + ": " + std::to_string(panel->depth()) + ", ";
    }
    return text;
}

// ---- View lock ------------------------------------------------------------------------------------

bool QRWWindowManager::IsViewLocked(const std::string& windowName) const {
    auto it = _viewLocks.find(windowName);
    // A window that was never locked or unlocked has no entry and counts as unlocked.
    return it != _viewLocks.end() && it->second;
}

void QRWWindowManager::LockViewInput(const std::string& windowToLock, bool value) {
    // The setting is remembered per window name, even for a window that is not current; it takes
    // effect when that window is current and the lock is evaluated again.
    _viewLocks[windowToLock] = value;
    CheckViewInputLocked();
}

void QRWWindowManager::CheckViewInputLocked() {
    WindowPtr current = CurrentWindow();
    // Without a current window the input is free. A window without an id is looked up under the
    // empty name.
    _isViewInputLocked = current && IsViewLocked(current->Id().value_or(""));
}

void QRWWindowManager::OnTouchBegan(Engine::GameObject*, Engine::Vector3 touchPos, Engine::Vector3) {
    WindowPtr current = CurrentWindow();
    if (!_isViewInputLocked || !current || current->ChildrenCount() == 0) return;
    const Geometry::Rect r = current->Children()[0]->CalculateScreenRect();
    // While input is locked, the lock survives only if the touch starts inside the first child's
    // screen rectangle; a touch outside lifts it until OnTouchEnded evaluates it again. The right
    // and far vertical edges are excluded: with x 100 and width 200, 100 counts as inside and 300
    // does not.
    _isViewInputLocked = touchPos.x >= r.x() && touchPos.x < r.x() + r.width() && touchPos.y >= r.y() &&
                         touchPos.y < r.y() + r.height();
}

void QRWWindowManager::OnTouchEnded(Engine::GameObject*, Engine::Vector3, Engine::Vector3) { CheckViewInputLocked(); }

// ---- Screen and safe area ------------------------------------------------------------------------

void QRWWindowManager::SetProjectLayoutSize(Geometry::Vector2 size) {
    _projectLayoutSize = size;
    // Has to be set before RefreshScreenSize, which compares the screen's ratio with it. A 1334 x
    // 750 design gives about 1.7787.
    LayoutAspectRatioReference = size.x / size.y;
    if (Engine::GameObject* root = WindowRoot())
        if (auto* uiRoot = root->GetComponent<Widgets::UIRoot>()) {
            // The fraction is cut off, so 750.9 becomes 750. Equal minimum and maximum leave the
            // root no range of heights.
            const int height = Base::TruncateToInt(size.y);
            uiRoot->SetManualHeight(height);
            uiRoot->SetMinimumHeight(height);
            uiRoot->SetMaximumHeight(height);
        }
    RefreshScreenSize();
}

void QRWWindowManager::UpdateSafeArea() {
    const Engine::Rect area = Engine::Screen::safeArea();
    const float screenHeight = static_cast<float>(Engine::Screen::height());
    // The engine measures y from the bottom and the stored rectangle from the top. On a screen 500
    // high, an area with y 20 and height 480 gets y 500 - (20 + 480) = 0, so the 20 free pixels
    // lie at the bottom.
    _safeArea = Geometry::Rect(area.x, screenHeight - (area.y + area.height), area.width, area.height);
}

Geometry::Vector2 QRWWindowManager::GetWorkingAreaSize() {
    // The stored safe area is renewed as a side effect, which RefreshScreenSize relies on when it
    // reads the rectangle right after this call.
    UpdateSafeArea();
    // The layout keeps the project height and takes its width from the screen: 750 high on a 1000
    // x 500 screen gives 1500 x 750.
    const float aspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    const float width = std::nearbyint(_projectLayoutSize.y * aspect);  // halves to the even neighbour
    return {width, _projectLayoutSize.y};
}

void QRWWindowManager::RefreshScreenSize() {
    const float W = static_cast<float>(Engine::Screen::width()), H = static_cast<float>(Engine::Screen::height());
    const Geometry::Vector2 size = GetWorkingAreaSize();
    const float w = size.x, h = size.y;
    _layoutSize = size;
    const bool narrower = h != 0 && w / h < LayoutAspectRatioReference;
    LayoutAspectAdapter = narrower ? w / h / LayoutAspectRatioReference : 1;
    const float cx = _safeArea.x() + _safeArea.width() * 0.5f, cy = _safeArea.y() + _safeArea.height() * 0.5f;
    // The centre's offset from the screen centre is scaled from pixels to layout units, with y
    // negated because the stored one grows downwards. On a 1000 x 500 screen with a 1500 x 750
    // layout, a stored area of x 50, y 0, 900 x 480 has its centre at (500, 240), which gives (0,
    // 15) and a scale of (0.9, 0.96).
    LayoutRootSafeAreaPos = {(cx - 0.5f * W) / W * w, -(cy - 0.5f * H) / H * h};
    LayoutRootSafeAreaScale = {_safeArea.width() / W, _safeArea.height() / H};
    // The registered records are resized too, so that windows built from them later start with the
    // new size.
    for (auto& [name, info] : _windowModels) {
        info.Window()->Width = w;
        info.Window()->Height = h;
    }
    for (std::size_t i = 0; i < _openedWindowsInfo.size(); ++i) {
        const WindowPtr& window = _openedWindowsInfo[i]->Window();
        window->Width = w;
        window->Height = h;
        // Marked before Update so that the whole element tree is laid out again for the new size.
        window->MarkUpdatedNeededRecursive();
        window->Update();
    }
}

Geometry::Rect QRWWindowManager::GetWorkingArea() const {
    const float h = _projectLayoutSize.y;
    // The width is not rounded here, so it can differ by up to half a unit from the one
    // GetWorkingAreaSize returns.
    const float w = h * (static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height()));
    return {-w / 2, -h / 2, w, h};
}

Geometry::Rect QRWWindowManager::GetSafeArea() const {
    const float W = static_cast<float>(Engine::Screen::width()), H = static_cast<float>(Engine::Screen::height());
    const float h = _projectLayoutSize.y, e = h * (W / H);
    const float sw = _safeArea.width(), sh = _safeArea.height();
    const float cx = _safeArea.x() + sw * 0.5f, cy = _safeArea.y() + sh * 0.5f;
    const float width = sw * e / W, height = h * sh / H;
    // x and y are the lower left corner: the centre in layout units less half the size. For the
    // stored area x 50, y 0, 900 x 480 on a 1000 x 500 screen and a project height of 750, the
    // result is (-675, -345, 1350, 720).
    return {e * (cx - W / 2) / W - width / 2, -(h * (cy - H / 2)) / H - height / 2, width, height};
}

bool QRWWindowManager::IsSafeAreaActive() const {
    // Only the sizes are compared, and against the stored area, so after a change of screen the
    // answer is current once UpdateSafeArea has run.
    return _safeArea.width() != static_cast<float>(Engine::Screen::width()) ||
           _safeArea.height() != static_cast<float>(Engine::Screen::height());
}

}  // namespace Framework::QuorWin
