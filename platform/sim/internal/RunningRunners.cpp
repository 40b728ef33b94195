/*
 * Keeps one process-wide list of runners, which adding, removing and looking up each access under
 * the same mutex.
 */
#include "platform/sim/internal/RunningRunners.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Lockstep::internal {

namespace {

struct List {
    std::mutex lock;
    std::vector<Runner*> runners;
};

// Built on first use, so it works even during static initialization.
List& Running() {
    static List list;
    return list;
}

}  // namespace

void RunningRunners::Add(Runner* runner) {
    List& list = Running();
    std::lock_guard guard(list.lock);
    list.runners.push_back(runner);
}

void RunningRunners::Remove(Runner* runner) {
    List& list = Running();
    std::lock_guard guard(list.lock);
    std::erase(list.runners, runner);
}

// The lock covers the lookup only, not the caller's later use of the runner.
Runner* RunningRunners::First() {
    List& list = Running();
    std::lock_guard guard(list.lock);
    return list.runners.empty() ? nullptr : list.runners.front();
}

}  // namespace Lockstep::internal
