#pragma once
// The runners of the process that are running (started, not shut down yet), in the order
// they started. Guarded by one lock: runners may start and stop on several threads (tests run
// several peers in one process).

namespace Lockstep {
class Runner;
}

namespace Lockstep::internal {

class RunningRunners {
public:
    static void Add(Runner* runner);
    static void Remove(Runner* runner);
    // The first one, or null.
    static Runner* First();
};

}  // namespace Lockstep::internal
