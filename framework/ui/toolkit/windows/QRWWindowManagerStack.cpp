// The window stack: opening, closing and switching windows, and the queries about them.

#include <algorithm>

#include "core/Log.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/base/Exception.h"
#include "platform/engine/Time.h"

namespace Framework::QuorWin {

namespace {
// A window without an id matches no name at all, not even the empty one.
bool IsNamed(const QRWContainer& window, const std::string& name) { return window.Id() && *window.Id() == name; }

// A window without an id can never be excepted, so CloseAll2DWindows closes it whatever the list
// holds.
bool Excepted(const QRWContainer& window, std::span<const std::string> exceptions) {
    return window.Id() && std::find(exceptions.begin(), exceptions.end(), *window.Id()) != exceptions.end();
}
}  // namespace

// ---- Opening -------------------------------------------------------------------------------------

QRWWindowManager::WindowPtr QRWWindowManager::OpenWindow(const std::string& name, bool lockView, Any dataContext,
                                                         QRWAnimations openAnimation) {
    OpenWindowParameters parameters(name, false, true);
    parameters.LockView = lockView;
    parameters.DataContext = std::move(dataContext);
    parameters.OpenAnimation = std::move(openAnimation);
    return OpenWindow(std::move(parameters));
}

// A sub window goes through the same opening as the others, but with CanBeCurrent off RunOpening
// leaves _currentWindow as it was.
QRWWindowManager::WindowPtr QRWWindowManager::OpenSubWindow(const std::string& name, QRWAnimations openAnimation) {
    OpenWindowParameters parameters(name, false, true);
    parameters.LockView = false;
    parameters.DataContext = Any(false);
    parameters.CanBeCurrent = false;
    parameters.OpenAnimation = std::move(openAnimation);
    return OpenWindow(std::move(parameters));
}

// Looks the name up among the registered models, builds a fresh window from the one found and
// hands it to RunOpening. An unregistered name throws before any state has changed.
QRWWindowManager::WindowPtr QRWWindowManager::OpenWindow(OpenWindowParameters parameters) {
    auto it = _windowModels.find(parameters.WindowName);
    if (it == _windowModels.end())
        throw Base::ArgumentException("Failed to find Window '" + parameters.WindowName + "'", "windowName");
    const WindowInfo& info = it->second;
    ++_refreshDepthLocksCount;
    try {
        parameters.Window = info.GetCopy();
    } catch (...) {
        // RunOpening lowers the count both when initialising succeeds and when it fails. A failing
        // GetCopy never gets that far, so the count has to be lowered here.
        --_refreshDepthLocksCount;
        throw;
    }
    parameters.WindowInfo = info;
    parameters.Parent = WindowRoot();
    auto record = std::make_shared<OpenWindowInfo>(parameters);
    // The view lock is filed under the record's own id, which is the empty string when the record
    // has none.
    return RunOpening(record, info.Id().value_or(""));
}

// Opens a bare container with no registered model behind it. It raises the count that RunOpening
// lowers, just as OpenWindow does, and puts the window under the window root when no parent is
// given.
QRWWindowManager::WindowPtr QRWWindowManager::OpenEmptyWindow(const std::string& name, Engine::GameObject* parent) {
    ++_refreshDepthLocksCount;
    if (!parent) parent = WindowRoot();
    auto window = QRWElement::Make<QRWContainer>(nullptr);
    window->SetId(name);
    window->SetRootWindow(window);
    auto record = std::make_shared<OpenWindowInfo>(window, parent);
    return RunOpening(record, name);
}

// The caller must have raised _refreshDepthLocksCount by one; both ways out of here lower it
// again. The record is entered in the lists before Initialize runs, so the queries already find
// the window during its own initialisation. When Initialize throws, the entries are taken back,
// the window is destroyed and the exception goes on to the caller.
QRWWindowManager::WindowPtr QRWWindowManager::RunOpening(const RecordPtr& record, const std::string& lockName) {
    const WindowPtr window = record->Window();
    // What the opening changes, to undo it when the window fails to initialise.
    const RecordPtr previousCurrent = _currentWindow;
    const bool previousLock = _isViewInputLocked;
    // An optional keeps "no entry" apart from "an entry that is false", so that a failed opening
    // can erase the key instead of leaving a false behind.
    const auto previousViewLock = _viewLocks.find(lockName) != _viewLocks.end()
                                      ? std::optional<bool>(_viewLocks[lockName])
                                      : std::nullopt;
    const OpenWindowStack::Node previousOpening = _currentOpening;

    // New entries go to the back of both lists. GetLastOpenedWindow and the search for a new
    // current window in CloseWindow walk them backwards and rely on this order.
    _openedWindowsInfo.push_back(record);
    if (record->CanBeCurrent()) _currentWindow = record;
    _windowsStack.push_back(window);
    _isViewInputLocked = record->LockView();
    _lastInputUnlockedFrame = Engine::Time::frameCount();
    _viewLocks[lockName] = record->LockView();

    // An opening started while another is still the current one is hung below it as a sub window;
    // only an opening without a parent passes true to SetCurrentOpeningWindow.
    auto node = std::make_shared<OpenWindowStack>(record, _currentOpening);
    if (_currentOpening) _currentOpening->PushSubWindow(node);
    SetCurrentOpeningWindow(node, node->Parent() == nullptr);
    try {
        node->Initialize();
    } catch (...) {
        if (_currentOpening == node) UnsetCurrentOpeningWindow();
        if (OpenWindowStack::Node parent = node->Parent()) parent->DropSubWindow(node);
        // The opening that was under way before takes over again, but only if it has not finished
        // in the meantime.
        if (previousOpening && !previousOpening->HasFinished())
            SetCurrentOpeningWindow(previousOpening, previousOpening->Parent() == nullptr);
        else
            UnsetCurrentOpeningWindow();
        record->IsClosed = true;
        // Erased by value, not popped from the back, because Initialize may have opened further
        // windows that now stand behind this one.
        std::erase(_openedWindowsInfo, record);
        std::erase(_windowsStack, window);
        // If a window opened during Initialize has become current, it stays so; only this record
        // is replaced.
        if (_currentWindow == record) _currentWindow = previousCurrent;
        _isViewInputLocked = previousLock;
        if (previousViewLock)
            _viewLocks[lockName] = *previousViewLock;
        else
            _viewLocks.erase(lockName);
        --_refreshDepthLocksCount;
        window->Destroy();
        throw;
    }
    --_refreshDepthLocksCount;
    RefreshDepthIfNeeded(window.get());
    return window;
}

// ---- Closing -------------------------------------------------------------------------------------

void QRWWindowManager::CloseWindow(const std::string& windowId, const QRWAnimations& animations, bool destroy) {
    // With several windows of the same id, the one opened first is closed. The return must follow
    // at once, since CloseWindow can erase from the list this loop walks and leave its iterators
    // invalid.
    for (const RecordPtr& record : _openedWindowsInfo)
        if (IsNamed(*record->Window(), windowId)) {
            WindowPtr window = record->Window();
            CloseWindow(window, animations, destroy);
            return;
        }
}

void QRWWindowManager::onCloseAnimationComplete(QRWElement& element) {
    auto* container = dynamic_cast<QRWContainer*>(&element);
    if (!container) return;
    // shared_from_this needs the container to be owned by a shared_ptr already, as windows made
    // through the factory functions are here.
    WindowPtr window = std::static_pointer_cast<QRWContainer>(container->shared_from_this());
    CloseWindow(window, std::nullopt, true);
}

// Takes the window out of the switch stack, picks what is shown and current after it, drops or
// hides its record, and only then refreshes input lock and depth. The successor is chosen while
// the closing window still exists, because SetWindowInFrontOf is given both.
void QRWWindowManager::CloseWindow(const WindowPtr& toCloseRef, const QRWAnimations& animations, bool destroy) {
    if (!toCloseRef) return;
    const WindowPtr toClose = toCloseRef;  // the caller's pointer may live in a list changed here
    // The animations are handed over and the close goes on at once: nothing waits for
    // their end.
    OpenWindowInfo::Animate(*toClose, animations);
    RecordPtr record = GetOpenWindowInfo(toClose.get());
    if (!record) {
        // A window without a record takes no part in the stacks, so dropping the instance and
        // destroying it on request is all there is to do.
        std::erase(_openWindowInstances, toClose);
        if (destroy) toClose->Destroy();
        return;
    }

    WindowPtr restore;
    const std::string id = toClose->Id().value_or("");
    auto top = std::find(_switchStack.rbegin(), _switchStack.rend(), id);
    if (top != _switchStack.rend()) {
        // Noted before the erase, which invalidates the iterators compared here.
        const bool wasTop = top == _switchStack.rbegin();
        // A reverse iterator's base() points one element further on, hence the step. With A, B, C
        // and top at B, next(top) is at A and its base() is B, the element to erase.
        _switchStack.erase(std::next(top).base());
        if (wasTop) {
            // Only closing the top entry brings an earlier window back. Entries whose window is no
            // longer open are dropped on the way: with Menu, Shop, Map, closing Map when Shop is
            // gone pops Shop and restores Menu, which stays in the stack as its new top.
            while (!_switchStack.empty()) {
                if (WindowPtr candidate = GetOpenWindow(_switchStack.back())) {
                    restore = candidate;
                    SetWindowInFrontOf(restore, toClose);
                    break;
                }
                _switchStack.pop_back();
            }
        }
    }

    if (record == _currentWindow) {
        RecordPtr restoreRecord = restore ? GetOpenWindowInfo(restore.get()) : nullptr;
        if (restoreRecord && restoreRecord->CanBeCurrent()) {
            _currentWindow = restoreRecord;
        } else {
            _currentWindow.reset();
            // Without a suitable restored window, the most recently opened one that can be current
            // takes over. The closing window is still in _windowsStack at this point and has to be
            // skipped; if no other qualifies, there is no current window.
            for (auto w = _windowsStack.rbegin(); w != _windowsStack.rend(); ++w) {
                if (*w == toClose) continue;
                RecordPtr candidate = GetOpenWindowInfo(w->get());
                if (candidate && candidate->CanBeCurrent()) {
                    _currentWindow = candidate;
                    break;
                }
            }
        }
    }

    ++_refreshDepthLocksCount;
    if (record->HideOnClose()) {
        // The record stays in _openedWindowsInfo with this flag set, so IsOpen and GetOpenWindow
        // pass it over while GetOpenWindowInfo still finds it.
        record->IsHiddenFromClose = true;
    } else {
        record->IsClosed = true;
        std::erase(_openedWindowsInfo, record);
    }
    std::erase(_windowsStack, toClose);
    // With destroy off, the window is neither hidden nor destroyed here and is left to the caller.
    // A window that hides on close is only made invisible even when destroy is on.
    if (destroy) {
        if (record->HideOnClose())
            toClose->SetVisible(false);
        else
            toClose->Destroy();
    }
    --_refreshDepthLocksCount;
    // SwitchWindow hid the window it switched away from, so the restored one has to be shown
    // again.
    if (restore) {
        restore->SetVisible(true);
        restore->Update();
    }
    CheckViewInputLocked();
    _lastInputUnlockedFrame = Engine::Time::frameCount();
    RefreshDepth();
}

void QRWWindowManager::CloseAll2DWindows(std::span<const std::string> exceptions) {
    // Goes by index from the back because CloseWindow can shorten the list, and destroying one
    // window may close others. If five records shrink to two at i = 4, then 3 and 2 are skipped
    // and the loop resumes at 1. Windows that hide on close stay in the list, so waiting for it to
    // become empty might never end.
    for (int i = static_cast<int>(_openedWindowsInfo.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(_openedWindowsInfo.size())) continue;
        WindowPtr window = _openedWindowsInfo[static_cast<std::size_t>(i)]->Window();
        if (Excepted(*window, exceptions)) continue;
        CloseWindow(window, std::nullopt, true);
    }
    CheckViewInputLocked();
}

void QRWWindowManager::CloseAllWindows(std::span<const std::string> exceptions) {
    CloseAll3DWindows(exceptions);
    CloseAll2DWindows(exceptions);
}

// ---- Switching -------------------------------------------------------------------------------------

QRWWindowManager::WindowPtr QRWWindowManager::SwitchWindow(const std::string& windowToSwitch, const WindowPtr& window,
                                                           bool shouldLock) {
    // When the window already belongs to the target, it is only brought to the front; nothing is
    // opened and the switch stack stays as it is.
    if (window) {
        WindowPtr root = window->RootWindow();
        if (root && IsNamed(*root, windowToSwitch)) {
            PushWindowToFront(window, true);
            return window;
        }
    }
    // An older entry of the target is removed first, so that the name moves to the top instead of
    // standing in the stack twice.
    if (auto it = std::find(_switchStack.begin(), _switchStack.end(), windowToSwitch); it != _switchStack.end())
        _switchStack.erase(it);
    if (!window) {
        _switchStack.push_back(windowToSwitch);
        return OpenWindow(windowToSwitch, shouldLock, Any(), std::nullopt);
    }
    // The window being left goes in below the target, which is what lets CloseWindow come back to
    // it: from an empty stack, switching from Menu to Shop gives Menu, Shop, and closing Shop
    // restores Menu. A window already in the stack keeps its place, and one that is not open is
    // logged but does not stop the switch.
    const std::string id = window->Id().value_or("");
    if (!IsOpen(id))
        Log::Error("QRWContainer '" + id + "' is not a valid window");
    else if (std::find(_switchStack.begin(), _switchStack.end(), id) == _switchStack.end())
        _switchStack.push_back(id);
    _switchStack.push_back(windowToSwitch);
    WindowPtr root = window->RootWindow();
    if (root) root->SetVisible(false);
    WindowPtr opened = OpenWindow(windowToSwitch, shouldLock, Any(), std::nullopt);
    if (!opened) return nullptr;
    SetWindowInFrontOf(opened, root);
    return opened;
}

// ---- Queries ---------------------------------------------------------------------------------------

QRWWindowManager::WindowPtr QRWWindowManager::CurrentWindow() const {
    return _currentWindow ? _currentWindow->Window() : nullptr;
}

bool QRWWindowManager::IsOpen(const QRWContainer* window) const {
    for (const RecordPtr& record : _openedWindowsInfo)
        if (record->Window().get() == window && !record->IsHiddenFromClose) return true;
    return false;
}

bool QRWWindowManager::IsOpen(const std::string& name) const { return GetOpenWindow(name) != nullptr; }

// Of several open windows with this name, the one opened first is returned; GetLastOpenedWindow
// returns the newest.
QRWWindowManager::WindowPtr QRWWindowManager::GetOpenWindow(const std::string& name) const {
    for (const RecordPtr& record : _openedWindowsInfo)
        if (!record->IsHiddenFromClose && IsNamed(*record->Window(), name)) return record->Window();
    return nullptr;
}

QRWWindowManager::WindowPtr QRWWindowManager::GetLastOpenedWindow(const std::string& name) const {
    for (auto it = _openedWindowsInfo.rbegin(); it != _openedWindowsInfo.rend(); ++it)
        if (!(*it)->IsHiddenFromClose && IsNamed(*(*it)->Window(), name)) return (*it)->Window();
    return nullptr;
}

// Unlike GetOpenWindow, this also returns records hidden by a close.
std::shared_ptr<OpenWindowInfo> QRWWindowManager::GetOpenWindowInfo(const QRWContainer* window) const {
    for (const RecordPtr& record : _openedWindowsInfo)
        if (record->Window().get() == window) return record;
    return nullptr;
}

std::shared_ptr<OpenWindowInfo> QRWWindowManager::GetOpenWindowInfo(const std::string& name) const {
    for (const RecordPtr& record : _openedWindowsInfo)
        if (IsNamed(*record->Window(), name)) return record;
    return nullptr;
}

// Goes by MaxChildDepth, not by time of opening. The strict comparison lets the earlier window win
// a tie: with visible windows at depths 10, 30 and 30, the second is returned.
std::shared_ptr<OpenWindowInfo> QRWWindowManager::FindLastOpenWindow() const {
    if (_openedWindowsInfo.empty()) return nullptr;
    WindowPtr candidate = _openedWindowsInfo.front()->Window();
    for (std::size_t i = 1; i < _openedWindowsInfo.size(); ++i) {
        const WindowPtr& w = _openedWindowsInfo[i]->Window();
        if (w->MaxChildDepth > candidate->MaxChildDepth && w->Visible()) candidate = w;
    }
    return GetOpenWindowInfo(candidate.get());
}

void QRWWindowManager::UpdateAllOpenedWindows() {
    // Size and element are read afresh on each pass, because an Update that opens or closes
    // windows would invalidate iterators.
    for (std::size_t i = 0; i < _openedWindowsInfo.size(); ++i) _openedWindowsInfo[i]->Window()->Update();
}

}  // namespace Framework::QuorWin
