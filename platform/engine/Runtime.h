#pragma once
// The runtime: owns every scene object, component and routine, and pumps the frames.
//
// RunFrame, in this order:
// 1. frameCount + 1; unscaled time = clock now - clock at the previous frame (never below
//    0); deltaTime = unscaled × timeScale; time += deltaTime. The phase hook hears FrameStart.
// 2. The web requests' transfers move on (one non-blocking perform); those that ended are
//    done from here on. The advertising-identifier requests made before the frame are
//    answered (Application::RequestAdvertisingIdentifierAsync). The scene loads and unloads
//    asked for before this step are carried out, in order (SceneManager::LoadSceneAsync).
// 3. The fixed steps that fell due: while fixedTime + fixedDeltaTime ≤ time, fixedTime moves
//    on by one step (Time reads fixedTime and fixedDeltaTime meanwhile). At most
//    maxFixedStepsPerFrame (8) steps run in a frame; fixedTime then skips to time, so a long
//    stall does not replay every step. SetFixedStepsPerFrame replaces the count. Each step:
//    a. FixedUpdate of every running behaviour;
//    b. the 3D physics steps with their contact hooks (joints and trigger contacts, see
//       physics/PhysicsStep.h);
//    c. the routines waiting for the end of a fixed step (WaitForFixedUpdate).
// 4. Start of every running behaviour that has not started yet, then Update of every running
//    behaviour (behaviours added during these steps get their Start and first Update in the
//    next frame).
// 5. Routines waiting for the next frame, for seconds that are due, or for a predicate that
//    now holds; then those waiting for another routine that has ended (WaitForRoutine); then
//    the animation step (SetAnimationStep). Routines of a behaviour whose destroy is
//    scheduled are not resumed any more (here or in step 8); step 9 stops them.
// 6. LateUpdate of every running behaviour; then Render of every running camera, in
//    creation order (what draws to the screen is kept nowhere, only its copies to the screen
//    are recorded; see Graphics and GL).
// 7. The GUI passes (guiPasses, default 1): OnGUI of every running behaviour per pass; each
//    pass is one pass of the immediate-mode GUI (GUILayout).
// 8. End of frame: the EndOfFrame waiters, in order; a wait begun here ends at the end of
//    the next frame.
// 9. Deferred destroys: OnDisable (when it was running) and OnDestroy of the destroyed
//    behaviours, their routines stopped; then they are freed.
// The behaviours' callbacks run in calling order: by the ExecutionOrder of their type
// (Behaviour::FirstPlace first, LastPlace last), equal places in creation order. Routines
// waiting at one point resume in the order they began waiting.
//
// The phase hook (SetPhaseHook, for frame drivers) hears each phase once: in a callback walk
// or a resumption of routines, right after the behaviours in the first place (and their
// routines), before every other one; in the engine's own steps, right before them.
// A running behaviour: enabled, its object active in the hierarchy, no destroy scheduled.
//
// Everything here belongs to the main thread. The thread that first uses the runtime, and
// the one calling RunFrame or Reset, is marked as Base::MainThread.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AssetObject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/internal/SceneVersions.h"

namespace Engine {

namespace Internal {
class PhysicsStep;
}
class CharacterController;

// The phases the phase hook hears, in frame order (FixedUpdate to AfterFixedStep once per
// fixed step).
enum class FramePhase : int {
    FrameStart,
    FixedUpdate,
    Physics,
    AfterFixedStep,
    Update,
    Animation,
    LateUpdate,
    Rendering,
    EndOfFrame,
};

class Runtime {
public:
    // Refused (invalid operation) from inside a frame.
    static void RunFrame();
    static bool IsInFrame();

    // For tests: destroys every object (their OnDisable/OnDestroy run) and routine, and puts
    // back the ambient colour, the clocks, the system clock, the facts, the input and the
    // virtual-input registry, the random seed, the profiler, the quality levels, the GUI
    // passes, the scripted GUI, the console's records, the cameras' render events, the copies to
    // the screen, the immediate-mode batches and the frame driver's hooks and step count. The
    // log-handler slot stays.
    // Refused from inside a frame or a routine.
    static void Reset();

    // nullptr puts the system clock back. Real time restarts at 0 and the next frame's
    // unscaled time is measured from now.
    static void SetClock(std::shared_ptr<IClock> clock);
    // For frame drivers (nullptr: none). Plain functions, so a frame allocates nothing for them.
    static void SetPhaseHook(void (*hook)(FramePhase phase));
    // The engine's animation step, after the routines of step 5 (nullptr: none).
    static void SetAnimationStep(void (*step)());
    // Exactly `steps` fixed steps each frame (fixedTime then meets time); below 0 puts back
    // the steps that fell due.
    static void SetFixedStepsPerFrame(int steps);
    static int guiPasses();
    // Assets freed since the start; it only grows, so a change tells a holder of raw asset
    // facts that one may be gone.
    static std::uint64_t AssetsFreed();
    // Scene objects, components and asset objects made since the start (copies count each
    // object and component they make); it only grows, so a frame that leaves it unchanged
    // made none.
    static std::uint64_t ObjectsCreated();
    // 0 or more GUI passes per frame.
    static void SetGuiPasses(int passes);

    // The application events, to every live behaviour without a scheduled destroy (also
    // disabled or inactive ones, but none of a template), in creation order.
    static void SendPause(bool paused);
    static void SendFocus(bool hasFocus);
    static void SendQuit();

    // Components in creation order (entries may be nullptr while a destroy is in progress).
    static const std::vector<Component*>& Components();
    // Per component class number (Internal::ComponentClasses): its live components in
    // creation order.
    static const std::vector<std::vector<Component*>>& ComponentsByClass();
    // The first component (in creation order) that is a T and that `accepts` takes, or
    // nullptr. Only the classes that are a T are walked, each up to its first one taken.
    template <class T, class Accepts>
    static T* FirstOfType(Accepts&& accepts);
    // Every live scene object and template, active or not, in creation order.
    static std::vector<GameObject*> GameObjects();
    static std::size_t ObjectCount();   // scene objects, components and asset objects alive
    static std::size_t RoutineCount();  // routines running

private:
    friend class Object;
    friend class GameObject;
    friend class Behaviour;
    friend class AssetObject;
    friend class Physics2D;
    friend class Internal::PhysicsStep;
    friend class CharacterController;
    friend class Camera;
    friend class Renderer;
    friend class SceneManager;
    friend class Gizmos;
    // Calls the hook, guarded, for each behaviour of the object in order of adding (none of
    // a template or with a destroy scheduled); nothing unless the object is active in the
    // hierarchy.
    static void SendToBehaviours(GameObject* gameObject, const std::function<void(Behaviour*)>& hook);
    // The cameras in creation order (entries are never nullptr).
    static const std::vector<Component*>& Cameras();
    static void AddAsset(std::unique_ptr<AssetObject> asset);
    static void FreeAsset(AssetObject* asset);
    static GameObject* CreateGameObject(std::string name);
    // Awake runs at once unless `awake` is false (copies wake once they are complete) or the
    // object belongs to a template.
    static void AttachComponent(GameObject* gameObject, std::unique_ptr<Component> component, bool awake = true);
    static void Awake(Behaviour* behaviour);
    static void ScheduleDestroy(Object* object);
    // Runs `change` and calls OnDisable of the behaviours under `root` that stop running, then
    // OnEnable of those that start.
    static void ChangeRunning(GameObject* root, const std::function<void()>& change);
    static void Disabled(Behaviour* behaviour);
    static void Enabled(Behaviour* behaviour);
    static bool IsRunning(const Component* component);
    // Its destroy, or that of its object or an ancestor, is scheduled.
    static bool DestroyScheduled(const Component* component);
    // Calls the hook of every live behaviour without a scheduled destroy (only the running
    // ones when asked), in calling order; the phase hook hears `phase` after the first place
    // (none: -1).
    //
    // The walk keeps to the behaviours listed when it begins: those added meanwhile wait for
    // the next outermost walk (MergePendingCalls). Whether a listed behaviour runs, or is
    // destroyed, is asked when the walk reaches it, so one enabled by an earlier hook of the
    // same walk is called and one disabled or destroyed is not.
    template <class Hook>
    static void ForEachBehaviour(bool runningOnly, Hook&& hook, int phase = -1);
    // The same over the behaviours that answer the frame's call (Internal::FrameCall, a
    // subset of the calling order kept in the same order), running ones only; a behaviour that
    // does not answer the call would do nothing in it, so leaving it out changes nothing.
    template <class Hook>
    static void ForEachAnswering(int call, Hook&& hook, int phase = -1);
    template <class Place, class Hook>
    static void WalkBehaviours(std::size_t count, Place&& place, bool runningOnly, Hook&& hook, int phase);
    // The frame's calls the behaviour's class answers (Internal::FrameCallBit), worked out
    // once per class.
    static std::uint8_t FrameCallsOf(Behaviour* behaviour);
    static void MergePendingCalls();
    static void Phase(FramePhase phase);
    static void RunFixedSteps();
    static void DestroyScheduled();
    static void DestroyNow(GameObject* gameObject);
    static void DestroyNow(Component* component);
    static void Free(GameObject* gameObject);
    static void Free(Component* component);
};

// The first component of type T (in creation order) that is alive, has no destroy
// scheduled and whose object is active in the hierarchy (so never one of a template);
// nullptr when there is none. The answer is kept until components come or go, a destroy is
// scheduled, a parent changes or an object is activated or deactivated
// (Internal::SceneVersions), so asking again meanwhile costs nothing.
template <class T, class Accepts>
T* Runtime::FirstOfType(Accepts&& accepts) {
    if constexpr (requires(Component* c) { static_cast<T*>(c); }) {
        T* found = nullptr;
        std::size_t foundOrder = 0;
        for (const std::vector<Component*>& list : ComponentsByClass()) {
            // A class is a T or not as a whole.
            if (list.empty() || ComponentCast<T>(list.front()) == nullptr) continue;
            for (Component* c : list) {
                if (found != nullptr && c->_order >= foundOrder) break;
                if (!accepts(c)) continue;
                found = static_cast<T*>(c);
                foundOrder = c->_order;
                break;
            }
        }
        return found;
    } else {
        for (Component* c : Components())
            if (auto* t = ComponentCast<T>(c); t != nullptr && accepts(c)) return t;
        return nullptr;
    }
}

template <class T>
T* FindObjectOfType() {
    struct Answer {
        std::uint64_t structure = ~std::uint64_t{0};
        std::uint64_t activity = ~std::uint64_t{0};
        T* found = nullptr;
    };
    static Answer last;
    const Internal::SceneVersions& now = Internal::SceneVersionsNow();
    if (now.structure == last.structure && now.activity == last.activity) return last.found;
    T* found = Runtime::FirstOfType<T>(
        [](const Component* c) { return !c->IsDestroyScheduled() && c->gameObject()->activeInHierarchy(); });
    last = Answer{now.structure, now.activity, found};
    return found;
}

}  // namespace Engine
