/*
 * Runs the interface's frame-bound work: a coroutine makes a short burst of screen checks, and
 * LateUpdate empties two lists of marked elements. The checks compare against the stored size and
 * safe area, so only a change reaches the window manager. Mark keeps weak pointers, so a mark does
 * not keep an element alive, and each pass locks them when it runs.
 */
#include "framework/ui/screens/UIProcess.h"

#include <algorithm>

#include "core/Log.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "framework/ui/utils/UIUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Waits.h"

namespace Framework::UI {

using QuorWin::QRWContainer;
using QuorWin::QRWElement;
using QuorWin::QRWWindowManager;

namespace {

constexpr const char* LogCategory = "UI";

// Matches live objects only: an expired entry locks to null, so a new element at a destroyed one's
// address is not mistaken for it.
template <class T>
bool Holds(const std::vector<std::weak_ptr<T>>& list, const T* element) {
    return std::any_of(list.begin(), list.end(), [element](const std::weak_ptr<T>& held) {
        const std::shared_ptr<T> alive = held.lock();
        return alive && alive.get() == element;
    });
}

template <class T>
void Mark(std::vector<std::weak_ptr<T>>& list, const std::shared_ptr<T>& element) {
    if (element && !Holds(list, element.get())) list.push_back(element);
}

}  // namespace

void UIProcess::Awake() { RestartMonitoring(); }

void UIProcess::LateUpdate() {
    RecomputeDepthsRec();
    DoFullUpdates();
}

void UIProcess::OnApplicationPause(bool paused) {
    if (!paused) RestartMonitoring();
}

void UIProcess::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) RestartMonitoring();
}

void UIProcess::RestartMonitoring() {
    // The old run has to stop first, since both would count down the same _monitoringFramesLeft.
    if (_monitoringCoroutine.IsRunning()) StopCoroutine(_monitoringCoroutine);
    _monitoringFramesLeft = monitoringFramesCount;
    _monitoringCoroutine = StartCoroutine(ProcessMonitoring());
}

Engine::Routine UIProcess::ProcessMonitoring() {
    while (QRWWindowManager::Instance() == nullptr) co_await Engine::NextFrame{};
    while (true) {
        // The test uses the value before the decrement: n goes from 10 to 1 for ten checks, then 0
        // ends the loop and leaves the field at -1.
        const int n = _monitoringFramesLeft--;
        if (n < 1) break;
        CheckRenderingUpdate();
        co_await Engine::NextFrame{};
    }
    _monitoringCoroutine = Engine::RoutineHandle();
}

void UIProcess::CheckRenderingUpdate() {
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    const Engine::Rect safeArea = Engine::Screen::safeArea();
    if (width == _width && height == _height && safeArea == _safeArea) return;
    _width = width, _height = height, _safeArea = safeArea;
    QRWWindowManager* manager = QRWWindowManager::Instance();
    if (!manager) return;
    manager->RefreshScreenSize();
    if (Engine::GameObject* root = manager->WindowRoot())
        root->BroadcastMessage("OnScreenSizeUpdated", Engine::SendMessageOptions::DontRequireReceiver);
    Log::TraceCategory(LogCategory, "OnScreenSizeUpdated");
}

void UIProcess::OnContainerElementAdded(const std::shared_ptr<QRWContainer>& ct) {
    Mark(_eltsThatNeedRecomputeDepthRec, ct);
}

bool UIProcess::AParentNeedsRecomputeDepthRec(const QRWContainer* ct) const {
    if (!ct) return false;
    for (const QRWContainer* parent = ct->Parent(); parent; parent = parent->Parent())
        if (Holds(_eltsThatNeedRecomputeDepthRec, parent)) return true;
    return false;
}

void UIProcess::RecomputeDepthsRec() {
    if (_eltsThatNeedRecomputeDepthRec.empty()) return;
    _depthRoots.clear();
    // The list must stay whole during this loop because the ancestor test reads it: with a panel,
    // its child and its grandchild marked, only the panel becomes a root.
    for (const std::weak_ptr<QRWContainer>& held : _eltsThatNeedRecomputeDepthRec)
        if (std::shared_ptr<QRWContainer> ct = held.lock(); ct && !AParentNeedsRecomputeDepthRec(ct.get()))
            _depthRoots.push_back(std::move(ct));
    // Cleared before the recalculation, so a container marked during it is kept for the next pass.
    _eltsThatNeedRecomputeDepthRec.clear();
    for (const std::shared_ptr<QRWContainer>& ct : _depthRoots) UIUtils::RecalculateDepthRec(ct.get());
    _depthRoots.clear();
}

void UIProcess::NotifyElementNeedsFullUpdate(const std::shared_ptr<QRWElement>& elt) { Mark(_eltsThatNeedUpdate, elt); }

void UIProcess::DoFullUpdates() {
    const std::size_t count = _eltsThatNeedUpdate.size();
    if (count == 0) return;
    // Goes by index up to the starting count, because an Update that marks another element may
    // reallocate the vector and invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<QRWElement> elt = _eltsThatNeedUpdate[i].lock();
        if (!elt) continue;
        Log::DebugCategory(LogCategory, "Full update on {0}", elt->ToString());
        elt->Update();
    }
    // Drops this pass's entries only: with 3 at the start and 1 new element appended meanwhile,
    // the first 3 go and the new one stays.
    _eltsThatNeedUpdate.erase(_eltsThatNeedUpdate.begin(), _eltsThatNeedUpdate.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace Framework::UI
