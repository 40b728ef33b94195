#pragma once
// A fixed set of worker threads taking actions from one shared queue, first in first out.
// Actions run outside the lock, up to workerCount at a time, started in queue order; they
// must not touch engine objects (main thread only). An action that throws is logged and its
// worker goes on with the next one.
//
//   ThreadWorkerQueue queue(3);
//   queue.EnqueueItem([] { Compress(file); });
//   queue.Shutdown(true);    // runs what is queued, then joins the workers
//
// An empty action is the stop signal of one worker. The destructor stops and joins workers
// that are still running (after the actions queued before it).

#include <deque>
#include <thread>
#include <vector>

#include "core/Action.h"
#include "platform/base/Monitor.h"

namespace Framework {

class ThreadWorkerQueue {
public:
    // Starts workerCount threads on the worker loop.
    explicit ThreadWorkerQueue(int workerCount);
    ~ThreadWorkerQueue();
    ThreadWorkerQueue(const ThreadWorkerQueue&) = delete;
    ThreadWorkerQueue& operator=(const ThreadWorkerQueue&) = delete;

    // Appends the action and wakes one waiting worker.
    void EnqueueItem(Action item);
    // Queues one stop signal per worker; with waitForWorkers, then waits until every worker
    // has ended. Actions queued after it stay unrun.
    void Shutdown(bool waitForWorkers);
    // Whether the queue is empty (a worker may still be running its last action).
    bool IsFinished();

private:
    void Consume();

    Base::Monitor _locker;
    std::vector<std::thread> _workers;
    std::deque<Action> _itemQ;
    bool _stopped = false;
};

}  // namespace Framework
