#pragma once
// The one worker on which asynchronous script calls run, one after another in the order
// queued. Jobs are queued without waiting, so a script that queues many of them while it
// holds the interpreter lock never blocks on a job that waits for that lock; the worker holds
// one slot of the thread pool (Loom::RunAsync) while it has jobs. Without threading a job runs
// at once on the calling thread. A failing job is logged and the next one runs.

#include "core/Action.h"

namespace QuorScript::Host::Internal {

class ScriptWorker {
public:
    static void Queue(Framework::Action job);
    // Jobs queued and not yet ended (the running one included).
    static int Pending();
};

}  // namespace QuorScript::Host::Internal
