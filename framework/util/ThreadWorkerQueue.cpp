/*
 * Runs actions on threads that share one deque guarded by one monitor. Enqueuing and shutdown add
 * at its back and Consume takes from its front. A worker leaves its loop on taking an empty
 * action, so stopping does not overtake work queued earlier.
 */
#include "framework/util/ThreadWorkerQueue.h"

#include <exception>
#include <utility>

#include "core/Log.h"

namespace Framework {

ThreadWorkerQueue::ThreadWorkerQueue(int workerCount) {
    _workers.reserve(workerCount > 0 ? static_cast<std::size_t>(workerCount) : 0);
    for (int i = 0; i < workerCount; ++i) _workers.emplace_back([this] { Consume(); });
}

ThreadWorkerQueue::~ThreadWorkerQueue() {
    bool stopped = false;
    {
        Base::MonitorLock lock(_locker);
        stopped = _stopped;
    }
    // After an earlier Shutdown the stop signals are already queued, so only the joining remains.
    if (!stopped) Shutdown(false);
    for (std::thread& worker : _workers)
        if (worker.joinable()) worker.join();
}

void ThreadWorkerQueue::EnqueueItem(Action item) {
    Base::MonitorLock lock(_locker);
    _itemQ.push_back(std::move(item));
    _locker.Pulse();
}

void ThreadWorkerQueue::Shutdown(bool waitForWorkers) {
    {
        Base::MonitorLock lock(_locker);
        _stopped = true;
        for (std::size_t i = 0; i < _workers.size(); ++i) {
            // With 5 actions waiting and 3 workers, the signals take places 6 to 8, one for each
            // worker.
            _itemQ.emplace_back();
            _locker.Pulse();
        }
    }
    if (!waitForWorkers) return;
    for (std::thread& worker : _workers)
        if (worker.joinable()) worker.join();
}

bool ThreadWorkerQueue::IsFinished() {
    Base::MonitorLock lock(_locker);
    return _itemQ.empty();
}

void ThreadWorkerQueue::Consume() {
    for (;;) {
        Action item;
        {
            Base::MonitorLock lock(_locker);
            while (_itemQ.empty()) _locker.Wait();
            item = std::move(_itemQ.front());
            _itemQ.pop_front();
        }
        if (!item) return;
        // An exception that left the thread's function would end the whole program.
        try {
            item();
        } catch (const std::exception& e) {
            Log::Exception(e, "An action of the worker queue failed");
        } catch (...) {
            Log::Error("An action of the worker queue failed with an unknown error");
        }
    }
}

}  // namespace Framework
