#pragma once
// The bridge between worker threads and the main thread.
//
// - RunAsync hands a job to the platform's thread pool, at most maxThreads (8) at a time: a
//   caller that finds all of them busy waits until one ends. Without threading (the web
//   player) the job runs at once on the calling thread.
// - QueueOnMainThread, from any thread, queues an action for the main thread: it runs in
//   the next frame of the Loom component, after the actions queued before it. With a time,
//   it runs in the first frame whose game time has reached "now + time" (that form reads
//   the game clock and belongs to the main thread).
//
// A job or action that throws is logged through the log front under the category its caller
// gave ("Loom" by default); the actions after it in the same frame still run, and a failed
// job frees its worker slot. Actions run outside the queue's locks, so what an action queues
// runs in the next frame.
//
// The Loom component lives on a scene object "Loom" that survives scene loads; it is made
// on the main thread by the first Current, RunAsync or QueueOnMainThread there (in play mode
// only), and also hosts routines (Current()->StartCoroutine(...)). Actions queued while no
// Loom is current wait for one. Once a Loom has been made, a disabled or destroyed one is not
// replaced (Reset starts over).

#include <atomic>
#include <string>
#include <string_view>

#include "core/Action.h"
#include "core/ListNotReleased.h"
#include "platform/engine/Behaviour.h"

class Loom : public Engine::Behaviour {
public:
    // An action due at a game time.
    struct DelayedQueueItem {
        float time = 0;  // game time in seconds at which it is due
        Framework::Action action;
        std::string category;  // logs its failure
    };
    // An action queued for the next frame.
    struct QueuedAction {
        Framework::Action action;
        std::string category;
    };

    static constexpr std::string_view defaultCategory = "Loom";

    // The most jobs running on worker threads at once.
    static std::atomic<int> maxThreads;

    // Initialize, then the current component (nullptr outside play mode, or once the current
    // one has been disabled).
    static Loom* Current();
    // Makes the Loom object, once, on the main thread in play mode; otherwise nothing.
    static void Initialize();
    // Forgets the current component and everything queued; the next Initialize makes a new
    // one.
    static void Reset();

    // From any thread (time 0). A failure is logged under `category`. No action: nothing.
    static void QueueOnMainThread(Framework::Action action, float time = 0,
                                  std::string_view category = defaultCategory);
    // Runs `action` on a worker thread (see above); a failure is logged under `category`.
    static void RunAsync(Framework::Action action, std::string_view category = defaultCategory);
    // The worker's body: runs the job guarded, then frees its slot.
    static void RunAction(const Framework::Action& action, std::string_view category);
    // Jobs handed to worker threads and not yet ended.
    static int numThreads();

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    Framework::ListNotReleased<DelayedQueueItem> _currentDelayed;
    Framework::ListNotReleased<QueuedAction> _currentActions;
};
