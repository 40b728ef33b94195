#include "core/SystemUpdaterComponent.h"

#include <algorithm>
#include <atomic>
#include <string_view>
#include <typeinfo>

#include "core/Log.h"
#include "core/internal/Guarded.h"
#include "core/internal/TypeName.h"
#include "platform/engine/Profiler.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace Framework {

namespace {

constexpr std::string_view kCategory = "SystemUpdater";

// The class-wide state (a singleton, made on first use): the current component, and the
// frame number it stored, written on the main thread and read by loggers on any thread.
struct UpdaterState {
    Engine::Handle<SystemUpdaterComponent> instance;
    std::atomic<int> storedFrameCount{0};
};

UpdaterState& SharedUpdaterState() {
    static UpdaterState state;
    return state;
}

// A named sample of the engine's profiler around a scope.
class Sample {
public:
    explicit Sample(std::string_view name) { Engine::Profiler::BeginSample(name); }
    ~Sample() { Engine::Profiler::EndSample(); }
    Sample(const Sample&) = delete;
    Sample& operator=(const Sample&) = delete;
};

// Registers a walk's position with the component for the duration of the walk.
class CursorScope {
public:
    CursorScope(std::vector<int*>& cursors, int* cursor) : _cursors(cursors) { _cursors.push_back(cursor); }
    ~CursorScope() { _cursors.pop_back(); }
    CursorScope(const CursorScope&) = delete;
    CursorScope& operator=(const CursorScope&) = delete;

private:
    std::vector<int*>& _cursors;
};

}  // namespace

std::int64_t SystemUpdaterComponent::callDelayedNextId = 0;

SystemUpdaterComponent* SystemUpdaterComponent::Instance() { return SharedUpdaterState().instance.Get(); }

int SystemUpdaterComponent::frameCount() { return SharedUpdaterState().storedFrameCount.load(std::memory_order_relaxed); }

void SystemUpdaterComponent::Awake() {
    SharedUpdaterState().instance = Engine::Handle<SystemUpdaterComponent>(this);
    _systemCursors.reserve(4);
    // Until its first update the component reports the frame it was made in, not a number
    // left by an earlier one (the log file's records show this number).
    SharedUpdaterState().storedFrameCount = Engine::Time::frameCount();
}

void SystemUpdaterComponent::OnDestroy() {
    UpdaterState& state = SharedUpdaterState();
    if (state.instance.Get() == this) state.storedFrameCount = 0;
}

void SystemUpdaterComponent::onEditorPauseEventInternal(bool paused) {
    if (onEditorPauseEvent.HasHandlers()) onEditorPauseEvent.Raise(paused);
}

// ---- Systems ------------------------------------------------------------------------------

void SystemUpdaterComponent::AddSystem(ISystem* system) {
    if (system == nullptr) return;
    for (const RegisteredSystem& r : _systems)
        if (r.system == system) return;
    _systems.push_back({system, Internal::ShortTypeName(Base::DemangledName(typeid(*system)))});
}

bool SystemUpdaterComponent::RemoveSystem(ISystem* system) {
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        if (_systems[i].system != system) continue;
        _systems.erase(_systems.begin() + static_cast<std::ptrdiff_t>(i));
        // A walk at or past the removed place steps back one, so that the system that moved
        // into the place is not skipped.
        for (int* cursor : _systemCursors)
            if (static_cast<int>(i) <= *cursor) --*cursor;
        return true;
    }
    return false;
}

template <class Call>
void SystemUpdaterComponent::ForEachSystem(Call&& call) {
    int i = 0;
    CursorScope scope(_systemCursors, &i);
    for (; i < static_cast<int>(_systems.size()); ++i) call(_systems[static_cast<std::size_t>(i)]);
}

// ---- The frame ----------------------------------------------------------------------------

void SystemUpdaterComponent::Update() {
    Sample frame("SystemUpdater");
    SharedUpdaterState().storedFrameCount = Engine::Time::frameCount();

    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    if (width != lastScreenWidth || height != lastScreenHeight) {
        Sample sample("onScreenSizeChanged");
        lastScreenWidth = width;
        lastScreenHeight = height;
        Internal::Guarded(kCategory, "onScreenSizeChanged", [&] { onScreenSizeChanged.Raise(); });
    }

    ForEachSystem([](RegisteredSystem& r) {
        // Copied first: the system may remove itself (and change the list) while it runs.
        ISystem* system = r.system;
        Sample sample(r.sampleName);
        Internal::Guarded(kCategory, "ISystem.Update", [system] { system->Update(); });
    });

    RunFrameActions();
    RunTimeActions();
    isLoopingTimeActions = false;
    ClearActionsToRemove();
}

namespace {

template <class Entry>
int IndexOfId(const ListNotReleased<Entry>& list, std::int64_t id) {
    for (int i = 0; i < list.size; ++i)
        if (list.buffer[static_cast<std::size_t>(i)].id == id) return i;
    return -1;
}

// An entry cancelled during a walk stays in its list until the end of the frame, but it is
// no longer pending.
bool IsCancelled(const ListNotReleased<std::int64_t>& toRemove, std::int64_t id) {
    for (int i = 0; i < toRemove.size; ++i)
        if (toRemove.buffer[static_cast<std::size_t>(i)] == id) return true;
    return false;
}

void ClearCount(SystemUpdaterComponent::CallActionFrame& entry) { entry.framesLeft = 0; }
void ClearCount(SystemUpdaterComponent::CallActionDuration& entry) { entry.delay = 0; }

// Walks the entries from the last to the first. `countDown` says whether an entry is due,
// and otherwise stores its decreased count; a due entry leaves the list, and its action runs
// guarded through `toExec`.
template <class Entry, class CountDown>
void Walk(ListNotReleased<Entry>& list, Action& toExec, std::string_view sampleName, std::string_view intro,
          CountDown&& countDown) {
    for (int i = list.size - 1; i >= 0; --i) {
        // The entry is read afresh at every step: an action run here may grow the list and
        // move its storage.
        Entry& entry = list.buffer[static_cast<std::size_t>(i)];
        if (!countDown(entry)) continue;
        Sample sample(sampleName);
        toExec = std::move(entry.action);
        list.RemoveAt(i);
        Internal::Guarded(kCategory, intro, [&toExec] { toExec(); });
        toExec = nullptr;
    }
}

// No action: nothing. A delay of 0 or less: the action runs now. Otherwise the entry is
// appended with the next id.
template <class Entry, class Delay>
std::int64_t Queue(ListNotReleased<Entry>& list, Delay delay, Action action, std::int64_t& nextId) {
    if (!action) return SystemUpdaterComponent::invalidDelayedId;
    if (delay <= 0) {
        action();
        return SystemUpdaterComponent::invalidDelayedId;
    }
    const std::int64_t id = nextId++;
    list.Add(Entry{id, std::move(action), delay});
    return id;
}

template <class Entry>
bool Cancel(ListNotReleased<Entry>& list, bool walking, std::int64_t id, ListNotReleased<std::int64_t>& toRemove) {
    const int i = IndexOfId(list, id);
    if (i < 0) return false;
    if (!walking) {
        list.RemoveAt(i);
        return true;
    }
    // The walk may still reach the entry: it then runs the no-op; otherwise the end of the
    // frame removes it.
    Entry& entry = list.buffer[static_cast<std::size_t>(i)];
    entry.action = &SystemUpdaterComponent::DoNothing;
    ClearCount(entry);
    toRemove.Add(id);
    return true;
}

}  // namespace

void SystemUpdaterComponent::RunFrameActions() {
    isLoopingFrameActions = true;
    Walk(pendingActionsFrames, toExec, "pending action (frame)", "CallDelayedFrames", [](CallActionFrame& entry) {
        if (entry.framesLeft <= 1) return true;
        --entry.framesLeft;
        return false;
    });
}

void SystemUpdaterComponent::RunTimeActions() {
    isLoopingTimeActions = true;
    isLoopingFrameActions = false;
    // The frame's scaled duration, fixed for the whole frame.
    const float delta = Engine::Time::deltaTime();
    Walk(pendingActionsTime, toExec, "pending action (seconds)", "CallDelayed", [delta](CallActionDuration& entry) {
        const float r = entry.delay - delta;
        if (r <= 0) return true;
        entry.delay = r;
        return false;
    });
}

void SystemUpdaterComponent::ClearActionsToRemove() {
    Sample sample("ClearActionsToRemove");
    for (int k = 0; k < toRemove.size; ++k) {
        const std::int64_t id = toRemove.buffer[static_cast<std::size_t>(k)];
        if (const int i = IndexOfId(pendingActionsFrames, id); i >= 0)
            pendingActionsFrames.RemoveAt(i);
        else if (const int j = IndexOfId(pendingActionsTime, id); j >= 0)
            pendingActionsTime.RemoveAt(j);
    }
    toRemove.Clear();
}

// ---- Delayed actions ----------------------------------------------------------------------

std::int64_t SystemUpdaterComponent::CallDelayedFrames(int framesCountDelay, Action action) {
    return Queue(pendingActionsFrames, framesCountDelay, std::move(action), callDelayedNextId);
}

std::int64_t SystemUpdaterComponent::CallDelayed(float secondsDelay, Action action) {
    return Queue(pendingActionsTime, secondsDelay, std::move(action), callDelayedNextId);
}

bool SystemUpdaterComponent::CancelDelayedAction(std::int64_t id) {
    if (IsCancelled(toRemove, id)) return false;
    return Cancel(pendingActionsFrames, isLoopingFrameActions, id, toRemove) ||
           Cancel(pendingActionsTime, isLoopingTimeActions, id, toRemove);
}

bool SystemUpdaterComponent::RefreshDelayedAction(std::int64_t id, float secondsDelay) {
    const int i = IndexOfId(pendingActionsTime, id);
    if (i < 0 || IsCancelled(toRemove, id)) return false;
    pendingActionsTime.buffer[static_cast<std::size_t>(i)].delay = secondsDelay;
    return true;
}

bool SystemUpdaterComponent::RefreshDelayedAction(std::int64_t id, int framesCountDelay) {
    const int i = IndexOfId(pendingActionsFrames, id);
    if (i < 0 || IsCancelled(toRemove, id)) return false;
    pendingActionsFrames.buffer[static_cast<std::size_t>(i)].framesLeft = framesCountDelay;
    return true;
}

bool SystemUpdaterComponent::ExecuteDelayedActionNow(std::int64_t id) {
    const int frameIndex = IndexOfId(pendingActionsFrames, id);
    const int timeIndex = frameIndex >= 0 ? -1 : IndexOfId(pendingActionsTime, id);
    if ((frameIndex < 0 && timeIndex < 0) || IsCancelled(toRemove, id)) return false;
    if ((frameIndex >= 0 && isLoopingFrameActions) || (timeIndex >= 0 && isLoopingTimeActions)) {
        // Running it here would remove an entry under the walk; it runs when due instead.
        Log::Error("cannot call ExecutedDelayedActionNow on isLoopingFrameActions !");
        return false;
    }
    // A copy runs: the action may change the list (and move its storage) while it runs.
    Action action = frameIndex >= 0 ? pendingActionsFrames.buffer[static_cast<std::size_t>(frameIndex)].action
                                    : pendingActionsTime.buffer[static_cast<std::size_t>(timeIndex)].action;
    action();
    // Looked up again: the action may have queued or cancelled entries, or cancelled itself.
    if (frameIndex >= 0) {
        if (const int i = IndexOfId(pendingActionsFrames, id); i >= 0) pendingActionsFrames.RemoveAt(i);
    } else if (const int i = IndexOfId(pendingActionsTime, id); i >= 0) {
        pendingActionsTime.RemoveAt(i);
    }
    return true;
}

// ---- GUI passes and application events ----------------------------------------------------

void SystemUpdaterComponent::OnGUI() {
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    if (width != lastScreenWidthGUI || height != lastScreenHeightGUI) {
        lastScreenWidthGUI = width;
        lastScreenHeightGUI = height;
        onScreenSizeChangedGUI.Raise();
    }
}

void SystemUpdaterComponent::OnApplicationPause(bool paused) {
    ForEachSystem([paused](RegisteredSystem& r) { r.system->OnPause(paused); });
    onPauseEvent.Raise(paused);
}

void SystemUpdaterComponent::OnApplicationFocus(bool hasFocus) { onPauseEvent.Raise(!hasFocus); }

void SystemUpdaterComponent::OnApplicationQuit() {
    ForEachSystem([](RegisteredSystem& r) { r.system->OnQuit(); });
    onQuitEvent.Raise();
}

}  // namespace Framework
