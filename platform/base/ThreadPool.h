#pragma once
// The process-wide pool of worker threads. The workers start on first use; there is a fixed
// number of them (at least 16, more on machines with more cores), so that a caller may keep
// a handful of jobs blocked at once. Jobs run in the order queued, on whichever worker is
// free. A job that throws is reported on stderr and the worker goes on with the next job.
// At the end of the process the workers finish the job in hand and are joined; jobs still
// queued then are dropped.

#include <functional>

namespace Base {

class ThreadPool {
public:
    static void Queue(std::function<void()> job);
    static int WorkerCount();
};

}  // namespace Base
