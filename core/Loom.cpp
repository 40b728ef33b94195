#include "core/Loom.h"

#include <condition_variable>
#include <mutex>

#include "core/SystemCoreBase.h"
#include "core/internal/Guarded.h"
#include "platform/base/Monitor.h"
#include "platform/base/Thread.h"
#include "platform/base/ThreadPool.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

using Framework::Action;
using Framework::ListNotReleased;

namespace {

// The class-wide state, made on first use and never destroyed (a worker may still be
// finishing a job at exit). The queues are class-wide so that a worker never has to find
// the component (the engine's objects belong to the main thread): the current component
// drains them every frame.
struct LoomState {
    Base::Monitor actionsLock;
    ListNotReleased<Loom::QueuedAction> actions;
    Base::Monitor delayedLock;
    ListNotReleased<Loom::DelayedQueueItem> delayed;

    // Main thread only.
    Engine::Handle<Loom> current;
    std::atomic<bool> initialized{false};

    // Worker slots: the test for a free slot and taking it are one step.
    std::atomic<int> runningJobs{0};
    std::mutex slotLock;
    std::condition_variable slotFreed;
};

LoomState& SharedLoomState() {
    static LoomState* state = new LoomState();
    return *state;
}

// Gives a worker slot back and wakes the callers waiting for one.
void FreeSlot(LoomState& s) {
    {
        std::lock_guard lock(s.slotLock);
        --s.runningJobs;
    }
    s.slotFreed.notify_all();
}

// Empties a queue and lets go of what its slots hold.
template <class Item>
void Empty(ListNotReleased<Item>& queue) {
    queue.Clear();
    for (auto& slot : queue.buffer) slot = {};
}

// Runs the actions taken from a queue, each guarded, and lets go of what each holds as soon
// as it has run (not when its slot is reused).
template <class Item>
void RunTaken(ListNotReleased<Item>& taken) {
    for (int i = 0; i < taken.size; ++i) {
        Item& item = taken.buffer[static_cast<std::size_t>(i)];
        Framework::Internal::Guarded(item.category, "QueueOnMainThread", item.action);
        item = {};
    }
}

}  // namespace

std::atomic<int> Loom::maxThreads{8};

Loom* Loom::Current() {
    Initialize();
    return SharedLoomState().current.Get();
}

void Loom::Initialize() {
    // Scene objects belong to the main thread: a worker never makes the Loom.
    LoomState& s = SharedLoomState();
    if (s.initialized.load() || !Engine::Application::isPlaying() || !Base::MainThread::IsCurrent()) return;
    s.initialized = true;
    Engine::GameObject* host = Engine::GameObject::Create("Loom");
    Engine::Object::DontDestroyOnLoad(host);
    host->AddComponent<Loom>();
}

void Loom::Reset() {
    LoomState& q = SharedLoomState();
    q.current = Engine::Handle<Loom>();
    q.initialized = false;
    {
        Base::MonitorLock lock(q.actionsLock);
        Empty(q.actions);
    }
    Base::MonitorLock lock(q.delayedLock);
    Empty(q.delayed);
}

void Loom::QueueOnMainThread(Action action, float time, std::string_view category) {
    if (!action) return;
    Initialize();
    LoomState& q = SharedLoomState();
    if (time == 0) {
        Base::MonitorLock lock(q.actionsLock);
        q.actions.Add(QueuedAction{std::move(action), std::string(category)});
        return;
    }
    const float due = Engine::Time::time() + time;
    Base::MonitorLock lock(q.delayedLock);
    q.delayed.Add(DelayedQueueItem{due, std::move(action), std::string(category)});
}

void Loom::RunAsync(Action action, std::string_view category) {
    if (!action) return;
    if (!Framework::SystemCoreBase::Instance()->AllowThreading()) {
        // No slot was taken, so none is given back.
        Framework::Internal::Guarded(category, "RunAsync", action);
        return;
    }
    Initialize();
    LoomState& s = SharedLoomState();
    {
        std::unique_lock lock(s.slotLock);
        s.slotFreed.wait(lock, [&s] { return s.runningJobs.load() < maxThreads.load(); });
        ++s.runningJobs;
    }
    try {
        Base::ThreadPool::Queue([action = std::move(action), category = std::string(category)] {
            RunAction(action, category);
        });
    } catch (...) {
        FreeSlot(s);
        throw;
    }
}

void Loom::RunAction(const Action& action, std::string_view category) {
    Framework::Internal::Guarded(category, "RunAsync", action);
    FreeSlot(SharedLoomState());
}

int Loom::numThreads() { return SharedLoomState().runningJobs.load(); }

void Loom::Awake() {
    LoomState& s = SharedLoomState();
    s.current = Engine::Handle<Loom>(this);
    s.initialized = true;
}

void Loom::OnDisable() {
    LoomState& s = SharedLoomState();
    if (s.current.Get() == this) s.current = Engine::Handle<Loom>();
}

void Loom::Update() {
    LoomState& q = SharedLoomState();
    if (q.current.Get() != this) return;

    {
        Base::MonitorLock lock(q.actionsLock);
        _currentActions.Clear();
        for (int i = 0; i < q.actions.size; ++i) {
            QueuedAction& queued = q.actions.buffer[static_cast<std::size_t>(i)];
            _currentActions.Add(std::move(queued));
            queued = {};
        }
        q.actions.Clear();
    }
    RunTaken(_currentActions);

    const float now = Engine::Time::time();
    {
        Base::MonitorLock lock(q.delayedLock);
        _currentDelayed.Clear();
        int kept = 0;
        for (int i = 0; i < q.delayed.size; ++i) {
            DelayedQueueItem& item = q.delayed.buffer[static_cast<std::size_t>(i)];
            if (item.time <= now)
                _currentDelayed.Add(std::move(item));
            else if (kept != i)
                q.delayed.buffer[static_cast<std::size_t>(kept++)] = std::move(item);
            else
                ++kept;
        }
        for (int i = kept; i < q.delayed.size; ++i) q.delayed.buffer[static_cast<std::size_t>(i)] = {};
        q.delayed.size = kept;
    }
    RunTaken(_currentDelayed);
}
