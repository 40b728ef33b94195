#include "platform/engine/Runtime.h"
#include "platform/engine/UnhandledExceptions.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "platform/base/Exception.h"
#include "platform/base/Thread.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GL.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Input.h"
#include "platform/engine/MemoryManager.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScriptedGUI.h"
#include "platform/engine/Gizmos.h"
#include "platform/engine/TouchScreenKeyboard.h"
#include "platform/engine/VirtualInput.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/internal/ComponentClasses.h"
#include "platform/engine/internal/GuiState.h"
#include "platform/engine/physics/PhysicsStep.h"
#include "platform/engine/internal/RoutineScheduler.h"
#include "platform/engine/internal/SceneChanges.h"
#include "platform/engine/internal/SceneVersions.h"
#include "platform/engine/internal/State.h"
#include "platform/base/WebTransfers.h"

namespace Engine {

using Internal::RoutineScheduler;
using Internal::RuntimeState;
using Internal::State;

namespace {

// Runs one hook; what it throws is logged with its behaviour as context.
template <class F>
void Guarded(const Object* context, F&& hook) {
    RuntimeState& state = State();
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(state.hookDepth);
    try {
        hook();
    } catch (...) {
        UnhandledExceptions::Report(std::current_exception(), context);
    }
}

// The object and everything below it, parents before their children, children in order.
void CollectTree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    // Collecting calls nothing back, so the children list cannot change meanwhile.
    for (GameObject* child : root->children()) CollectTree(child, out);
}

// The object and everything below it, children before their parents: the order to free them.
std::vector<GameObject*> TreeBottomUp(GameObject* root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    std::reverse(tree.begin(), tree.end());
    return tree;
}

// Makes room for one more element with the usual doubling (reserve(size + 1) would grow by
// one each time), so the push_back after the ownership hand-over cannot fail.
template <class T>
void RoomForOne(std::vector<T>& v) {
    if (v.size() == v.capacity()) v.reserve(std::max<std::size_t>(8, v.capacity() * 2));
}

struct FlagScope {
    bool& flag;
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
};

}  // namespace

// ---- Scene objects ----------------------------------------------------------------------

GameObject* Runtime::CreateGameObject(std::string name) {
    RuntimeState& state = State();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* gameObject = owned.get();
    gameObject->_scene = state.buildingScene != 0 ? state.buildingScene : state.activeScene;
    gameObject->_id = state.objects.Add(std::move(owned));
    ++state.objectsCreated;
    return gameObject;
}

void Runtime::AttachComponent(GameObject* gameObject, std::unique_ptr<Component> component, bool awake) {
    RuntimeState& state = State();
    Component* c = component.get();
    c->_gameObject = gameObject;
    Internal::ComponentClasses::Number(*c);
    c->_behaviour = ComponentCast<Behaviour>(c);
    std::vector<std::vector<Component*>>& byClass = state.componentsByClass;
    if (c->_classNumber >= byClass.size()) byClass.resize(c->_classNumber + 1);
    std::vector<Component*>& ofClass = byClass[c->_classNumber];
    RoomForOne(gameObject->_components);
    RoomForOne(state.components);
    RoomForOne(ofClass);
    c->_id = state.objects.Add(std::move(component));
    ++state.objectsCreated;
    gameObject->_components.push_back(c);
    c->_order = state.components.size();
    state.components.push_back(c);
    ofClass.push_back(c);
    Internal::ComponentAttached(c->_id);
    if (c->_behaviour != nullptr) {
        c->_executionOrder = c->_behaviour->ExecutionOrder();
        c->_frameCalls = FrameCallsOf(c->_behaviour);
        if ((c->_frameCalls & Internal::FrameCallBit(Internal::CallRender)) != 0) state.cameras.push_back(c);
        c->_callPending = true;
        c->_callIndex = state.pendingCalls.size();
        state.pendingCalls.push_back(c);
    }
    if (Behaviour* b = c->_behaviour; b != nullptr && awake && !gameObject->isTemplate()) Awake(b);
}

void Runtime::Awake(Behaviour* behaviour) {
    Guarded(behaviour, [behaviour] { behaviour->Awake(); });
    if (IsRunning(behaviour)) Enabled(behaviour);
}

void Runtime::ScheduleDestroy(Object* object) {
    RuntimeState& state = State();
    if (object == nullptr || object->_destroyScheduled || state.objects.Get(object->_id) != object) return;
    object->_destroyScheduled = true;
    // A scene object's mark reaches everything below it at once.
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) gameObject->RefreshHierarchyState();
    state.destroyQueue.push_back(object->_id);
    // The colliders at and below the object (a component's: at and below its own) may count
    // as moving now, or have lost their rigid body.
    const auto* component = dynamic_cast<const Component*>(object);
    Internal::HierarchyChanged(component != nullptr ? IdOf(component->_gameObject) : object->_id);
}

bool Runtime::DestroyScheduled(const Component* component) {
    return component->_destroyScheduled ||
           (component->_gameObject != nullptr && component->_gameObject->_destroyInHierarchy);
}

bool Runtime::IsRunning(const Component* component) {
    const Behaviour* b = component != nullptr ? component->_behaviour : nullptr;
    return b != nullptr && b->_enabled && b->_gameObject != nullptr && b->_gameObject->_activeInHierarchy &&
           !DestroyScheduled(b);
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
// Whether the behaviour's class gives the hook a body of its own: the function a call of the
// hook reaches on this behaviour (GNU C++ lets a bound member function pointer give its
// function's address) is not Behaviour's own, empty one.
#define CELLBLOCK_ANSWERS(b, hook) \
    ((void (*)(Behaviour*))((b)->*(&Behaviour::hook)) != (void (*)(Behaviour*))(&Behaviour::hook))
#else
// Without a way to tell, every behaviour is taken to answer every hook.
#define CELLBLOCK_ANSWERS(b, hook) true
#endif

std::uint8_t Runtime::FrameCallsOf(Behaviour* behaviour) {
    using namespace Internal;
    std::vector<std::uint8_t>& known = State().classFrameCalls;
    const std::uint32_t number = ComponentClasses::Of(*behaviour);
    if (number < known.size() && (known[number] & FrameCallsKnown) != 0)
        return static_cast<std::uint8_t>(known[number] & ~FrameCallsKnown);
    std::uint8_t calls = 0;
    if (CELLBLOCK_ANSWERS(behaviour, Start)) calls |= FrameCallBit(CallStart);
    if (CELLBLOCK_ANSWERS(behaviour, FixedUpdate)) calls |= FrameCallBit(CallFixedUpdate);
    if (CELLBLOCK_ANSWERS(behaviour, Update)) calls |= FrameCallBit(CallUpdate);
    if (CELLBLOCK_ANSWERS(behaviour, LateUpdate)) calls |= FrameCallBit(CallLateUpdate);
    if (CELLBLOCK_ANSWERS(behaviour, OnGUI)) calls |= FrameCallBit(CallGui);
    if (ComponentCast<Camera>(behaviour) != nullptr) calls |= FrameCallBit(CallRender);
    if (number >= known.size()) known.resize(number + 1, 0);
    known[number] = static_cast<std::uint8_t>(calls | FrameCallsKnown);
    return calls;
}

#undef CELLBLOCK_ANSWERS
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void Runtime::ChangeRunning(GameObject* root, const std::function<void()>& change) {
    // The lists are kept between calls, one pair per nesting level (an OnDisable may change
    // activity again), so that activating and deactivating allocates nothing once warm.
    struct Lists {
        std::vector<GameObject*> tree;
        std::vector<Behaviour*> wereRunning;
        std::vector<Handle<Behaviour>> wereStopped;  // an OnDisable may destroy one
    };
    static std::vector<std::unique_ptr<Lists>> levels;
    static std::size_t depth = 0;
    if (depth == levels.size()) levels.push_back(std::make_unique<Lists>());
    Lists& lists = *levels[depth];
    struct Level {
        std::size_t& depth;
        ~Level() { --depth; }
    } level{++depth};
    lists.tree.clear();
    lists.wereRunning.clear();
    lists.wereStopped.clear();
    CollectTree(root, lists.tree);
    for (GameObject* o : lists.tree)
        for (Component* c : o->_components) {
            Behaviour* b = c->_behaviour;
            if (b == nullptr || DestroyScheduled(b) || o->isTemplate()) continue;
            if (b->isActiveAndEnabled()) lists.wereRunning.push_back(b);
            else lists.wereStopped.emplace_back(b);
        }
    change();
    for (Behaviour* b : lists.wereRunning)
        if (!b->isActiveAndEnabled()) Disabled(b);
    for (const Handle<Behaviour>& h : lists.wereStopped)
        if (Behaviour* b = h.Get(); b != nullptr && IsRunning(b)) Enabled(b);
}

void Runtime::Disabled(Behaviour* behaviour) {
    Guarded(behaviour, [behaviour] { behaviour->OnDisable(); });
}

void Runtime::Enabled(Behaviour* behaviour) {
    Guarded(behaviour, [behaviour] { behaviour->OnEnable(); });
}

void Runtime::MergePendingCalls() {
    RuntimeState& state = State();
    std::vector<Component*>& calls = state.callOrder;
    std::vector<Component*>& pending = state.pendingCalls;
    std::erase(pending, nullptr);
    // The pending ones by place, equal places in creation order (their orders differ, so the
    // plain sort gives what a stable one would and needs no buffer).
    std::sort(pending.begin(), pending.end(), [](const Component* a, const Component* b) {
        return a->_executionOrder != b->_executionOrder ? a->_executionOrder < b->_executionOrder : a->_order < b->_order;
    });
    const auto byPlace = [](const Component* a, const Component* b) { return a->_executionOrder < b->_executionOrder; };
    // Freed ones leave holes, which the walks pass over. While they are few and the pending
    // ones all go behind the last listed one (the listed ones are older and come first among
    // equal places), as new behaviours mostly do, the pending ones are put at the end and
    // nothing listed moves.
    std::size_t lastListed = calls.size();
    while (lastListed > 0 && calls[lastListed - 1] == nullptr) --lastListed;
    const bool behindAll = pending.empty() || lastListed == 0 ||
                           calls[lastListed - 1]->_executionOrder <= pending.front()->_executionOrder;
    std::size_t keptCount = calls.size();
    if (!behindAll || state.callHoles * 4 > calls.size()) {
        // Otherwise those before the first hole and before where the first pending one goes
        // keep their places, and the holes after are closed.
        const auto firstFreed = std::find(calls.begin(), calls.end(), nullptr);
        const auto kept = pending.empty() ? firstFreed : std::upper_bound(calls.begin(), firstFreed, pending.front(), byPlace);
        keptCount = static_cast<std::size_t>(kept - calls.begin());
        calls.erase(std::remove(kept, calls.end(), nullptr), calls.end());
        state.callHoles = 0;
    }
    // The rest merged with the pending ones into the kept spare list.
    std::vector<Component*>& merged = state.mergedCalls;
    merged.clear();
    // Grown by at least half again, so that behaviours added one at a time past the most the
    // lists have held do not reallocate on every merge.
    if (const std::size_t needed = calls.size() - keptCount + pending.size(); merged.capacity() < needed)
        merged.reserve(std::max(needed, merged.capacity() + merged.capacity() / 2));
    std::merge(calls.begin() + static_cast<std::ptrdiff_t>(keptCount), calls.end(), pending.begin(), pending.end(),
               std::back_inserter(merged), byPlace);
    calls.resize(keptCount);
    if (const std::size_t needed = keptCount + merged.size(); calls.capacity() < needed)
        calls.reserve(std::max(needed, calls.capacity() + calls.capacity() / 2));
    calls.insert(calls.end(), merged.begin(), merged.end());
    pending.clear();
    // The lists of the frame's calls keep their places below the kept count; the Start list
    // also loses those that have started since.
    for (std::vector<std::uint32_t>& list : state.frameCalls)
        list.erase(std::lower_bound(list.begin(), list.end(), static_cast<std::uint32_t>(keptCount)), list.end());
    std::erase_if(state.frameCalls[Internal::CallStart],
                  [&calls](std::uint32_t i) { return calls[i] == nullptr || calls[i]->_behaviour->_started; });
    for (std::size_t i = keptCount; i < calls.size(); ++i) {
        Component* c = calls[i];
        c->_callIndex = i;
        c->_callPending = false;
        for (int call = 0; call < Internal::FrameCallCount; ++call) {
            if ((c->_frameCalls & Internal::FrameCallBit(static_cast<Internal::FrameCall>(call))) == 0) continue;
            if (call == Internal::CallStart && c->_behaviour->_started) continue;
            state.frameCalls[call].push_back(static_cast<std::uint32_t>(i));
        }
    }
}

void Runtime::Phase(FramePhase phase) {
    if (auto hook = State().phaseHook) hook(phase);
}

template <class Place, class Hook>
void Runtime::WalkBehaviours(std::size_t count, Place&& place, bool runningOnly, Hook&& hook, int phase) {
    RuntimeState& state = State();
    ++state.walkDepth;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{state.walkDepth};
    bool phaseHeard = phase < 0;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = state.callOrder[place(i)];
        if (c == nullptr) continue;
        if (!phaseHeard && c->_executionOrder != Behaviour::FirstPlace) {
            phaseHeard = true;
            Phase(static_cast<FramePhase>(phase));
        }
        if (DestroyScheduled(c)) continue;
        if (runningOnly ? !IsRunning(c) : c->_gameObject->_inTemplate) continue;
        Behaviour* b = c->_behaviour;
        Guarded(b, [&] { hook(b); });
    }
    if (!phaseHeard) Phase(static_cast<FramePhase>(phase));
}

template <class Hook>
void Runtime::ForEachBehaviour(bool runningOnly, Hook&& hook, int phase) {
    RuntimeState& state = State();
    // Behaviours added meanwhile wait in the pending list for the next outermost walk, so
    // the list walked here keeps its length and order.
    if (state.walkDepth == 0 && !state.pendingCalls.empty()) MergePendingCalls();
    WalkBehaviours(state.callOrder.size(), [](std::size_t i) { return i; }, runningOnly, hook, phase);
}

template <class Hook>
void Runtime::ForEachAnswering(int call, Hook&& hook, int phase) {
    RuntimeState& state = State();
    if (state.walkDepth == 0 && !state.pendingCalls.empty()) MergePendingCalls();
    // The list is made again only by a merge, which waits for the outermost walk.
    const std::vector<std::uint32_t>& places = state.frameCalls[call];
    WalkBehaviours(places.size(), [&places](std::size_t i) { return places[i]; }, true, hook, phase);
}

void Runtime::SendToBehaviours(GameObject* gameObject, const std::function<void(Behaviour*)>& hook) {
    if (gameObject == nullptr || gameObject->IsDestroyScheduled() || !gameObject->activeInHierarchy()) return;
    // A hook may add components; those wait for the next report. The list is copied into a
    // buffer kept per nesting level (a hook may report to another object), so the cameras'
    // reports each frame allocate nothing once warm.
    RuntimeState& state = State();
    const std::size_t level = state.reportDepth;
    if (state.reportBuffers.size() <= level) state.reportBuffers.emplace_back();
    state.reportBuffers[level].assign(gameObject->_components.begin(), gameObject->_components.end());
    ++state.reportDepth;
    struct Leave {
        std::size_t& depth;
        ~Leave() { --depth; }
    } leave{state.reportDepth};
    // A nested report may grow the outer list of buffers, so each one is reached by its level.
    for (std::size_t i = 0; i < state.reportBuffers[level].size(); ++i) {
        Component* c = state.reportBuffers[level][i];
        if (c->_behaviour == nullptr || DestroyScheduled(c)) continue;
        Behaviour* b = c->_behaviour;
        Guarded(b, [&] { hook(b); });
    }
}

const std::vector<Component*>& Runtime::Components() { return State().components; }

const std::vector<std::vector<Component*>>& Runtime::ComponentsByClass() { return State().componentsByClass; }

const std::vector<Component*>& Runtime::Cameras() { return State().cameras; }

std::vector<GameObject*> Runtime::GameObjects() {
    RuntimeState& state = State();
    std::vector<GameObject*> found;
    for (SlotId id : state.objects.Ids())
        if (auto* o = dynamic_cast<GameObject*>(state.objects.Get(id))) found.push_back(o);
    std::sort(found.begin(), found.end(),
              [](const GameObject* a, const GameObject* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return found;
}
std::size_t Runtime::ObjectCount() { return State().objects.Count(); }
std::size_t Runtime::RoutineCount() { return State().routines.Count(); }

// ---- Asset objects ---------------------------------------------------------------------

void Runtime::AddAsset(std::unique_ptr<AssetObject> asset) {
    AssetObject* raw = asset.get();
    raw->_id = State().objects.Add(std::move(asset));
    ++State().objectsCreated;
}

void Runtime::FreeAsset(AssetObject* asset) {
    ++State().assetsFreed;
    std::unique_ptr<Object> owned = State().objects.Remove(asset->_id);
}

std::uint64_t Runtime::AssetsFreed() { return State().assetsFreed; }
std::uint64_t Runtime::ObjectsCreated() { return State().objectsCreated; }

// ---- Destroying -------------------------------------------------------------------------

void Runtime::DestroyScheduled() {
    RuntimeState& state = State();
    if (state.destroying) return;
    FlagScope scope(state.destroying);
    // Hooks may schedule more destroys; they are done in this same step.
    // The batch and the queue hand their storage to each other, so a warm frame's destroys
    // allocate nothing (the flag above keeps this step from running inside itself).
    static std::vector<SlotId> batch;
    while (!state.destroyQueue.empty()) {
        batch.clear();
        batch.swap(state.destroyQueue);
        for (SlotId id : batch) {
            Object* object = state.objects.Get(id);
            if (object == nullptr) continue;  // went with its scene object
            if (auto* gameObject = dynamic_cast<GameObject*>(object))
                DestroyNow(gameObject);
            else if (auto* asset = dynamic_cast<AssetObject*>(object))
                FreeAsset(asset);
            else
                DestroyNow(static_cast<Component*>(object));
        }
    }
    // Freed components left holes in the creation-order list: close them. Those before the
    // first hole keep their places (mostly all but the last few, as the components that go
    // are mostly young).
    if (state.firstFreedComponent == RuntimeState::NoneFreed) return;
    const std::size_t first = std::exchange(state.firstFreedComponent, RuntimeState::NoneFreed);
    std::vector<Component*>& components = state.components;
    components.erase(std::remove(components.begin() + static_cast<std::ptrdiff_t>(first), components.end(), nullptr),
                     components.end());
    for (std::size_t i = first; i < components.size(); ++i) components[i]->_order = i;
}

void Runtime::DestroyNow(GameObject* gameObject) {
    // The lists are kept between destroys, one set per nesting depth (a destroy hook may
    // unload a scene, which destroys at once), so a warm frame's destroys allocate nothing.
    struct Lists {
        std::vector<GameObject*> tree;
        std::vector<Behaviour*> behaviours;
    };
    static std::vector<std::unique_ptr<Lists>> levels;
    static std::size_t depth = 0;
    if (depth == levels.size()) levels.push_back(std::make_unique<Lists>());
    Lists& lists = *levels[depth];
    struct Level {
        std::size_t& depth;
        ~Level() { --depth; }
    } level{++depth};
    std::vector<GameObject*>& tree = lists.tree;
    std::vector<Behaviour*>& behaviours = lists.behaviours;
    tree.clear();
    behaviours.clear();
    CollectTree(gameObject, tree);
    for (GameObject* o : tree)
        for (Component* c : o->_components)
            if (c->_behaviour != nullptr) behaviours.push_back(c->_behaviour);
    for (Behaviour* b : behaviours) RoutineScheduler::StopAllOf(b);
    for (Behaviour* b : behaviours)
        if (b->isActiveAndEnabled()) Disabled(b);
    for (Behaviour* b : behaviours) Guarded(b, [b] { b->OnDestroy(); });

    // The hooks may have moved children in or out: free what is below the object now,
    // children before their parents.
    tree.clear();
    CollectTree(gameObject, tree);
    std::reverse(tree.begin(), tree.end());
    for (GameObject* o : tree) Free(o);
}

void Runtime::DestroyNow(Component* component) {
    if (Behaviour* b = component->_behaviour) {
        RoutineScheduler::StopAllOf(b);
        if (b->isActiveAndEnabled()) Disabled(b);
        Guarded(b, [b] { b->OnDestroy(); });
    }
    Free(component);
}

void Runtime::Free(Component* component) {
    RuntimeState& state = State();
    // Routines started by its own hooks after its stop still must not outlive it.
    if (component->_behaviour != nullptr) RoutineScheduler::StopAllOf(component->_behaviour);
    std::erase(component->_gameObject->_components, component);
    if (component->_order < state.components.size() && state.components[component->_order] == component) {
        state.components[component->_order] = nullptr;
        state.firstFreedComponent = std::min(state.firstFreedComponent, component->_order);
    }
    if (component->_classNumber < state.componentsByClass.size()) {
        // The list is in creation order, as the places are (a compaction keeps their order).
        std::vector<Component*>& ofClass = state.componentsByClass[component->_classNumber];
        const auto at = std::lower_bound(ofClass.begin(), ofClass.end(), component,
                                         [](const Component* a, const Component* b) { return a->_order < b->_order; });
        if (at != ofClass.end() && *at == component)
            ofClass.erase(at);
        else
            std::erase(ofClass, component);
    }
    if ((component->_frameCalls & Internal::FrameCallBit(Internal::CallRender)) != 0) std::erase(state.cameras, component);
    if (component->_behaviour != nullptr) {
        std::vector<Component*>& list = component->_callPending ? state.pendingCalls : state.callOrder;
        if (component->_callIndex < list.size() && list[component->_callIndex] == component) {
            list[component->_callIndex] = nullptr;
            if (!component->_callPending) ++state.callHoles;
        }
    }
    std::unique_ptr<Object> owned = state.objects.Remove(component->_id);
    Internal::ComponentFreed(component, IdOf(component->_gameObject));
}

void Runtime::Free(GameObject* gameObject) {
    RuntimeState& state = State();
    while (!gameObject->_components.empty()) Free(gameObject->_components.back());
    for (GameObject* child : gameObject->_children) {  // none left in practice
        child->_parent = nullptr;
        child->transform()->ForgetWorld();
        child->RefreshHierarchyState();
        Internal::HierarchyChanged(child->_id);
    }
    if (gameObject->_parent != nullptr) std::erase(gameObject->_parent->_children, gameObject);
    std::unique_ptr<Object> owned = state.objects.Remove(gameObject->_id);
    Internal::TransformFreed(gameObject->transform());
}

// ---- The frame pump ---------------------------------------------------------------------

bool Runtime::IsInFrame() { return State().inFrame; }

void Runtime::RunFrame() {
    RuntimeState& state = State();
    if (state.inFrame) throw Base::InvalidOperationException("RunFrame cannot be called inside a frame.");
    FlagScope scope(state.inFrame);
    Base::MainThread::Set();

    Internal::Clocks& clocks = state.clocks;
    const double now = clocks.clock->Now();
    const double unscaled = std::max(0.0, now - clocks.lastFrameNow);
    clocks.lastFrameNow = now;
    ++clocks.frameCount;
    clocks.unscaledDeltaTime = unscaled;
    clocks.deltaTime = unscaled * clocks.timeScale;
    clocks.time += clocks.deltaTime;
    clocks.unscaledTime += unscaled;
    Phase(FramePhase::FrameStart);

    Base::WebTransfers::Advance();
    Application::AnswerAdvertisingIdentifierRequests();
    SceneManager::RunOperations();
    RunFixedSteps();
    ForEachAnswering(Internal::CallStart, [](Behaviour* b) {
        if (b->_started) return;
        b->_started = true;
        b->Start();
    });
    ForEachAnswering(Internal::CallUpdate, [](Behaviour* b) { b->Update(); }, static_cast<int>(FramePhase::Update));
    RoutineScheduler::ResumeFrameWaiters();
    RoutineScheduler::ResumeRoutineWaiters();
    Phase(FramePhase::Animation);
    if (auto step = state.animationStep) step();
    ForEachAnswering(Internal::CallLateUpdate, [](Behaviour* b) { b->LateUpdate(); },
                     static_cast<int>(FramePhase::LateUpdate));
    Phase(FramePhase::Rendering);
    ForEachAnswering(Internal::CallRender, [](Behaviour* b) {
        if (auto* camera = ComponentCast<Camera>(b)) camera->Render();
    });
    for (int pass = 0; pass < state.guiPasses; ++pass) {
        Internal::BeginGuiPass();
        ForEachAnswering(Internal::CallGui, [](Behaviour* b) { b->OnGUI(); });
        Internal::EndGuiPass();
    }
    RoutineScheduler::ResumeEndOfFrameWaiters();
    DestroyScheduled();
}

void Runtime::RunFixedSteps() {
    RuntimeState& state = State();
    Internal::Clocks& clocks = state.clocks;
    constexpr int maxFixedStepsPerFrame = 8;
    const int set = state.fixedStepsPerFrame;
    for (int step = 0; set >= 0 ? step < set : clocks.fixedTime + clocks.fixedDeltaTime <= clocks.time; ++step) {
        if (set < 0 && step == maxFixedStepsPerFrame) {
            clocks.fixedTime = clocks.time;
            break;
        }
        clocks.fixedTime += clocks.fixedDeltaTime;
        ++clocks.fixedStepCount;
        {
            FlagScope fixed(clocks.inFixedStep);
            ForEachAnswering(Internal::CallFixedUpdate, [](Behaviour* b) { b->FixedUpdate(); },
                             static_cast<int>(FramePhase::FixedUpdate));
            Phase(FramePhase::Physics);
            Internal::PhysicsStep::Run(static_cast<float>(clocks.fixedDeltaTime));
        }
        RoutineScheduler::ResumeFixedStepWaiters();
    }
    if (set >= 0) clocks.fixedTime = clocks.time;
}

void Runtime::SetPhaseHook(void (*hook)(FramePhase phase)) { State().phaseHook = hook; }

void Runtime::SetAnimationStep(void (*step)()) { State().animationStep = step; }

void Runtime::SetFixedStepsPerFrame(int steps) { State().fixedStepsPerFrame = steps < 0 ? -1 : steps; }

int Runtime::guiPasses() { return State().guiPasses; }

void Runtime::SetGuiPasses(int passes) {
    if (passes < 0) throw Base::ArgumentOutOfRangeException("passes");
    State().guiPasses = passes;
}

void Runtime::SetClock(std::shared_ptr<IClock> clock) { Internal::StartClock(State().clocks, std::move(clock)); }

void Runtime::SendPause(bool paused) {
    ForEachBehaviour(false, [paused](Behaviour* b) { b->OnApplicationPause(paused); });
}

void Runtime::SendFocus(bool hasFocus) {
    ForEachBehaviour(false, [hasFocus](Behaviour* b) { b->OnApplicationFocus(hasFocus); });
}

void Runtime::SendQuit() {
    ForEachBehaviour(false, [](Behaviour* b) { b->OnApplicationQuit(); });
}

// ---- Reset ------------------------------------------------------------------------------

void Runtime::Reset() {
    RuntimeState& state = State();
    if (state.inFrame || state.runningRoutines > 0 || state.hookDepth > 0 || state.destroying)
        throw Base::InvalidOperationException("Reset cannot be called inside a frame, a routine or a hook.");

    auto roots = [] {
        std::vector<GameObject*> found = GameObjects();
        std::erase_if(found, [](const GameObject* o) { return o->parent() != nullptr; });
        return found;
    };
    RoutineScheduler::StopAll();
    // Destroy hooks may make new objects; give them a few rounds, then free the rest quietly.
    for (int round = 0; round < 8 && state.objects.Count() > 0; ++round) {
        for (GameObject* root : roots()) ScheduleDestroy(root);
        DestroyScheduled();
        RoutineScheduler::StopAll();
    }
    for (GameObject* root : roots())
        for (GameObject* o : TreeBottomUp(root)) Free(o);
    for (SlotId id : state.objects.Ids())
        if (auto* asset = dynamic_cast<AssetObject*>(state.objects.Get(id))) FreeAsset(asset);
    RoutineScheduler::StopAll();
    state.components.clear();
    for (std::vector<Component*>& ofClass : state.componentsByClass) ofClass.clear();
    state.firstFreedComponent = RuntimeState::NoneFreed;
    state.callOrder.clear();
    state.callHoles = 0;
    state.pendingCalls.clear();
    for (std::vector<std::uint32_t>& list : state.frameCalls) list.clear();
    state.cameras.clear();
    state.phaseHook = nullptr;
    state.animationStep = nullptr;
    state.fixedStepsPerFrame = -1;
    state.destroyQueue.clear();
    state.frameWaiters.clear();
    state.fixedStepWaiters.clear();
    state.routineWaiters.clear();
    state.advertisingRequests.clear();
    state.endOfFrameWaiters.clear();

    Internal::ResetClocks(nullptr);
    {
        std::lock_guard lock(state.factsMutex);
        state.facts = Internal::Facts::Defaults();
    }
    Internal::SeedRandom(state.random, 0);
    Internal::ResetProfiler();
    Internal::ResetPhysics2D();
    Internal::StructureChanged();
    Internal::PhysicsStep::Reset();
    Internal::ResetLayerNames();
    RenderSettings::SetAmbientSkyColor(RenderSettings::DefaultAmbientSkyColor);
    state.guiPasses = 1;
    SceneManager::Reset();
    state.resources.clear();
    state.bundles.clear();
    state.temporaryTargets.clear();
    state.activeTarget = {};
    Base::MainThread::Set();
    Debug::console().ClearRecords();
    Input::Reset();
    VirtualInput::Reset();
    QualitySettings::Reset();
    Camera::ResetRenderEvents();
    Graphics::ClearScreenCopies();
    GL::Reset();
    TouchScreenKeyboard::Reset();
    ScriptedGUI::Reset();
    Gizmos::Reset();
    Haptics::Reset();
    UnhandledExceptions::Reset();
    MemoryManager::Reset();
}

namespace Internal {
std::int64_t FixedStepCount() { return State().clocks.fixedStepCount; }
}  // namespace Internal

}  // namespace Engine
