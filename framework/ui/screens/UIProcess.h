#pragma once
// The screen monitor and the late passes of the user interface: a component singleton on a
// scene object of the interface, found on first use.
//
// Monitoring: a run makes ten checks on ten consecutive frames, the first in the frame it
// starts when the window manager exists (frames without a manager use up no check). A run
// starts when the component is created, when the application resumes and when it regains
// focus; a new run replaces a running one. A check that sees a new screen size or safe area
// stores them, refits the layout (the manager's RefreshScreenSize), sends
// "OnScreenSizeUpdated" to every component under the window root (no receiver required) and
// traces "OnScreenSizeUpdated" under "UI". Between runs nothing watches the screen.
//
// Late passes, every frame after all updates: the depths of the containers marked with
// OnContainerElementAdded (a container marked with one of its ancestors is recomputed once,
// through the ancestor), then the full updates of the elements marked with
// NotifyElementNeedsFullUpdate. Each element is held once however often it is marked; a
// destroyed one is dropped. An element marked while the update pass runs waits for the next
// frame; an error of an update leaves every element marked and reaches the caller.
//
// Main thread only; the passes allocate nothing once their lists have grown.

#include <memory>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Routine.h"

namespace Framework::QuorWin {
class QRWContainer;
class QRWElement;
}  // namespace Framework::QuorWin

namespace Framework::UI {

class UIProcess : public MonoSingleton<UIProcess> {
public:
    static constexpr int monitoringFramesCount = 10;

    void RestartMonitoring();
    Engine::Routine ProcessMonitoring();
    void CheckRenderingUpdate();
    bool IsMonitoring() const { return _monitoringCoroutine.IsRunning(); }
    int monitoringFramesLeft() const { return _monitoringFramesLeft; }

    void OnContainerElementAdded(const std::shared_ptr<QuorWin::QRWContainer>& ct);
    // Whether one of the container's ancestors (itself excluded) is marked.
    bool AParentNeedsRecomputeDepthRec(const QuorWin::QRWContainer* ct) const;
    void RecomputeDepthsRec();
    void NotifyElementNeedsFullUpdate(const std::shared_ptr<QuorWin::QRWElement>& elt);
    void DoFullUpdates();

    std::size_t MarkedForDepth() const { return _eltsThatNeedRecomputeDepthRec.size(); }
    std::size_t MarkedForUpdate() const { return _eltsThatNeedUpdate.size(); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    float _width = 0;
    float _height = 0;
    Engine::Rect _safeArea;
    int _monitoringFramesLeft = monitoringFramesCount;
    Engine::RoutineHandle _monitoringCoroutine;
    std::vector<std::weak_ptr<QuorWin::QRWContainer>> _eltsThatNeedRecomputeDepthRec;
    std::vector<std::weak_ptr<QuorWin::QRWElement>> _eltsThatNeedUpdate;
    // The depth pass's roots, kept between frames.
    std::vector<std::shared_ptr<QuorWin::QRWContainer>> _depthRoots;
};

}  // namespace Framework::UI
