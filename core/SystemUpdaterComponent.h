#pragma once
// The update loop: the one component that drives the framework's per-frame work, and the
// host on which the framework starts its routines. SystemUpdater::Initialize makes it.
//
// Every frame, in this order:
// 1. the engine's frame number is stored in frameCount();
// 2. when the screen size changed since the last frame, OnScreenSizeChanged is raised;
// 3. Update of every registered ISystem, in registration order (a system added meanwhile
//    is updated in the same frame; a removal never makes the walk skip another system);
// 4. the frame-delayed actions that are due;
// 5. the time-delayed actions that are due (they count scaled frame time, so they wait
//    while the time scale is 0);
// 6. the entries cancelled while their list was being walked are removed.
// Each system, event and action runs guarded: what it throws is logged under the category
// "SystemUpdater" and the frame goes on.
//
// Delayed actions:
// - ids come from one 64-bit counter shared by both kinds, 0, 1, 2, ... for the whole run;
//   invalidDelayedId is returned when nothing was queued;
// - a delay of 0 or less runs the action at once, inside the call (unguarded);
// - a walk visits the entries from the most recently queued to the oldest, so actions that
//   become due together run later-queued first; entries queued during a walk wait for the
//   next walk;
// - a frame delay of N runs the action in the N-th frame walk that sees it: queued before
//   the frame walk (from a system's Update, say) with a delay of 1 it runs in that frame.
//
// Pause and quit reach every ISystem (registration order) and then the pause and quit
// events; a change of focus raises only the pause event (true when focus is lost).
//
// Main thread only, except adding and removing event handlers, which is safe from any
// thread.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/Action.h"
#include "core/HandlerList.h"
#include "core/ISystem.h"
#include "core/ListNotReleased.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

namespace Framework {

class SystemUpdaterComponent : public Engine::Behaviour {
public:
    // A frame-delayed action.
    struct CallActionFrame {
        std::int64_t id = 0;
        Action action;
        int framesLeft = 0;  // frames still to wait
    };
    // A time-delayed action.
    struct CallActionDuration {
        std::int64_t id = 0;
        Action action;
        float delay = 0;  // seconds still to wait
    };

    using OnPauseHandler = Handler<bool>;
    using OnEditorPauseHandler = Handler<bool>;

    // The smallest 64-bit value: the id given when nothing was queued.
    static constexpr std::int64_t invalidDelayedId = std::numeric_limits<std::int64_t>::min();
    // The capacity asked for each of the pending lists.
    static constexpr int defaultPoolSize = 30;

    // The most recently created component that is still alive; nullptr before there is one.
    static SystemUpdaterComponent* Instance();
    // The engine's frame number, stored at the start of each frame's update; before the
    // first update, the frame the component was made in; 0 once it has been destroyed (and
    // before there is one). The log file's records show this number plus one. Any thread may
    // read it.
    static int frameCount();

    // Events. Adding a handler removes it first, so a handler is never registered twice.
    EventAccess<bool> OnPauseEvent() { return {onPauseEvent, EventAccess<bool>::Adding::Unique}; }
    EventAccess<bool> OnEditorPauseEvent() { return {onEditorPauseEvent, EventAccess<bool>::Adding::Unique}; }
    EventAccess<> OnQuitEvent() { return {onQuitEvent, EventAccess<>::Adding::Unique}; }
    // Raised by the per-frame size check, and by the check of each GUI pass.
    EventAccess<> OnScreenSizeChanged() { return {onScreenSizeChanged, EventAccess<>::Adding::Unique}; }
    EventAccess<> OnScreenSizeChangedGUI() { return {onScreenSizeChangedGUI, EventAccess<>::Adding::Unique}; }

    // Raises the editor-pause event (nothing in the program raises it otherwise).
    void onEditorPauseEventInternal(bool paused);

    // Appends the system when it is not registered yet.
    void AddSystem(ISystem* system);
    // Whether it was registered.
    bool RemoveSystem(ISystem* system);
    int SystemCount() const { return static_cast<int>(_systems.size()); }

    // Queues `action` to run in the framesCountDelay-th frame walk from now; returns its id.
    // No action: invalidDelayedId, nothing runs. A count of 0 or less runs it at once.
    std::int64_t CallDelayedFrames(int framesCountDelay, Action action);
    // Queues `action` to run once secondsDelay seconds of scaled game time have passed.
    std::int64_t CallDelayed(float secondsDelay, Action action);
    // Whether a pending action had the id; a cancelled action never runs. An action that is
    // running has already left its list: cancelling its own id returns false.
    bool CancelDelayedAction(std::int64_t id);
    // Gives a pending time-delayed action a new delay (0 or less: due at the next walk).
    bool RefreshDelayedAction(std::int64_t id, float secondsDelay);
    // Gives a pending frame-delayed action a new count (0 or less: due at the next walk).
    bool RefreshDelayedAction(std::int64_t id, int framesCountDelay);
    // Runs a pending action now (unguarded) and removes it; false when no pending action
    // has the id. Refused while that action's list is being walked: the error "cannot call
    // ExecutedDelayedActionNow on isLoopingFrameActions !" is logged, false is returned and
    // the action stays pending until it is due. A failing action stays pending.
    bool ExecuteDelayedActionNow(std::int64_t id);

    // How many actions are pending (cancelled entries not yet removed included).
    int PendingFrameActionCount() const { return pendingActionsFrames.size; }
    int PendingTimeActionCount() const { return pendingActionsTime.size; }

    // An action that does nothing; stands in for an action cancelled during a walk.
    static void DoNothing() {}

    // The storage behind the events, for the library's own use.
    HandlerList<bool> onPauseEvent;
    HandlerList<bool> onEditorPauseEvent;
    HandlerList<> onQuitEvent;
    HandlerList<> onScreenSizeChanged;
    HandlerList<> onScreenSizeChangedGUI;

protected:
    void Awake() override;
    void Update() override;
    void OnGUI() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    struct RegisteredSystem {
        ISystem* system;
        std::string sampleName;  // the system's type name, for its profiler sample
    };
    // Calls `call` on every registered system in order; the cursor is kept right when
    // systems are removed meanwhile.
    template <class Call>
    void ForEachSystem(Call&& call);
    void RunFrameActions();
    void RunTimeActions();
    void ClearActionsToRemove();

    static std::int64_t callDelayedNextId;  // the id the next queued action takes

    std::vector<RegisteredSystem> _systems;
    std::vector<int*> _systemCursors;  // the positions of the walks over _systems in progress
    int lastScreenWidth = 0;
    int lastScreenHeight = 0;
    Action toExec;
    int lastScreenWidthGUI = 0;
    int lastScreenHeightGUI = 0;
    ListNotReleased<CallActionFrame> pendingActionsFrames{defaultPoolSize};
    ListNotReleased<CallActionDuration> pendingActionsTime{defaultPoolSize};
    bool isLoopingTimeActions = false;
    bool isLoopingFrameActions = false;
    ListNotReleased<std::int64_t> toRemove{defaultPoolSize};
};

}  // namespace Framework
