/*
 * Hands jobs from Queue to a single Drain loop through a shared deque guarded by one mutex. The
 * draining flag, changed only under that mutex, tells whether a loop has already been started, so
 * at most one runs and the jobs keep their order. Pending reads the count that Queue raises and
 * Drain lowers.
 */
#include "framework/script/host/internal/ScriptWorker.h"

#include <deque>
#include <exception>
#include <mutex>
#include <utility>

#include "core/Log.h"
#include "core/Loom.h"
#include "core/SystemCoreBase.h"

namespace QuorScript::Host::Internal {

namespace {

constexpr const char* category = "ScriptUtils";

struct WorkerState {
    std::mutex lock;
    std::deque<Framework::Action> jobs;
    bool draining = false;
    int pending = 0;
};

WorkerState& SharedWorkerState() {
    static WorkerState state;
    return state;
}

void RunGuarded(const Framework::Action& job) {
    try {
        job();
    } catch (const std::exception& e) {
        Framework::Log::ExceptionCategory(category, e, "CallAsync");
    } catch (...) {
        Framework::Log::ErrorCategory(category, "CallAsync: unknown failure");
    }
}

// The worker's body: runs the queued jobs until none is left.
void Drain() {
    WorkerState& s = SharedWorkerState();
    for (;;) {
        Framework::Action job;
        {
            std::lock_guard guard(s.lock);
            // The empty check and the flag change share one lock, so a job queued at this moment
            // is either seen here or starts a new worker.
            if (s.jobs.empty()) {
                s.draining = false;
                return;
            }
            job = std::move(s.jobs.front());
            s.jobs.pop_front();
        }
        RunGuarded(job);
        std::lock_guard guard(s.lock);
        --s.pending;
    }
}

}  // namespace

void ScriptWorker::Queue(Framework::Action job) {
    if (!job) return;
    // Such a job enters neither the deque nor the count, and it has ended when Queue returns.
    if (!Framework::SystemCoreBase::Instance()->AllowThreading()) {
        RunGuarded(job);
        return;
    }
    WorkerState& s = SharedWorkerState();
    {
        std::lock_guard guard(s.lock);
        s.jobs.push_back(std::move(job));
        ++s.pending;
        if (s.draining) return;
        s.draining = true;
    }
    try {
        // The lock is released by now: Drain takes the same non-recursive mutex and would deadlock
        // if it ran on this thread.
        Loom::RunAsync(Drain, category);
    } catch (...) {
        std::lock_guard guard(s.lock);
        s.draining = false;
        throw;
    }
}

int ScriptWorker::Pending() {
    WorkerState& s = SharedWorkerState();
    std::lock_guard guard(s.lock);
    return s.pending;
}

}  // namespace QuorScript::Host::Internal
