#pragma once
// The update loop's facade: Initialize creates the update-loop component at start-up, and
// every other operation forwards to it (see SystemUpdaterComponent.h for the rules). The
// forwarding operations refuse to run before Initialize (invalid operation).
//
//   SystemUpdater::Initialize(nullptr);
//   std::int64_t id = SystemUpdater::CallDelayed(2.0f, [] { ... });
//   SystemUpdater::CancelDelayedAction(id);
//
// Main thread only (finding the component goes through the engine's objects). Adding and
// removing event handlers on the component itself (Updater()->OnPauseEvent().Add(...)) is
// safe from any thread.

#include <cstdint>

#include "core/Action.h"
#include "core/HandlerList.h"
#include "core/ISystem.h"
#include "core/SystemUpdaterComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace Framework {

class SystemUpdater {
public:
    // The name of the scene object Initialize creates.
    static constexpr const char* gameObjectName = "SystemUpdater";

    // Creates a scene object "SystemUpdater" that survives scene loads, adds the update-loop
    // component to it, keeps it in Updater and returns it. The argument is not used.
    static SystemUpdaterComponent* Initialize(Engine::GameObject* go);
    // The component made by Initialize; nullptr before (or once it has been destroyed).
    static SystemUpdaterComponent* Updater();

    static EventAccess<bool> OnPauseEvent() { return Require()->OnPauseEvent(); }
    static EventAccess<bool> OnEditorPauseEvent() { return Require()->OnEditorPauseEvent(); }
    static EventAccess<> OnQuitEvent() { return Require()->OnQuitEvent(); }
    static EventAccess<> OnScreenSizeChanged() { return Require()->OnScreenSizeChanged(); }
    static EventAccess<> OnScreenSizeChangedGUI() { return Require()->OnScreenSizeChangedGUI(); }
    static void onEditorPauseEventInternal(bool paused) { Require()->onEditorPauseEventInternal(paused); }

    static void AddSystem(ISystem* system) { Require()->AddSystem(system); }
    static bool RemoveSystem(ISystem* system) { return Require()->RemoveSystem(system); }

    // Routines hosted by the update-loop component.
    static Engine::RoutineHandle StartCoroutine(Engine::Routine routine) {
        return Require()->StartCoroutine(std::move(routine));
    }
    static void StopCoroutine(Engine::RoutineHandle handle) { Require()->StopCoroutine(handle); }

    static std::int64_t CallDelayedFrames(int framesCountDelay, Action action) {
        return Require()->CallDelayedFrames(framesCountDelay, std::move(action));
    }
    static std::int64_t CallDelayed(float secondsDelay, Action action) {
        return Require()->CallDelayed(secondsDelay, std::move(action));
    }
    static bool CancelDelayedAction(std::int64_t id) { return Require()->CancelDelayedAction(id); }
    static bool RefreshDelayedAction(std::int64_t id, float secondsDelay) {
        return Require()->RefreshDelayedAction(id, secondsDelay);
    }
    static bool RefreshDelayedAction(std::int64_t id, int framesCountDelay) {
        return Require()->RefreshDelayedAction(id, framesCountDelay);
    }
    static bool ExecuteDelayedActionNow(std::int64_t id) { return Require()->ExecuteDelayedActionNow(id); }

private:
    // Updater, or an invalid-operation error before Initialize.
    static SystemUpdaterComponent* Require();
};

}  // namespace Framework
