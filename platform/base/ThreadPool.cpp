/*
 * Runs queued jobs on a fixed set of threads that share one deque, guarded by a mutex and
 * signalled by a condition variable. The pool is a function-local static: the first use starts the
 * workers, and its destruction at exit joins them.
 */
#include "platform/base/ThreadPool.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Base {
namespace {

constexpr int kMinWorkers = 16;

class Pool {
public:
    Pool() {
        // hardware_concurrency may return 0 when the count is unknown, which gives 16; 32 cores
        // give 32.
        const int count = std::max(kMinWorkers, static_cast<int>(std::thread::hardware_concurrency()));
        _workers.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) _workers.emplace_back([this] { Run(); });
    }

    ~Pool() {
        {
            std::lock_guard lock(_lock);
            // Set under the lock, so a worker cannot miss it between testing the condition and
            // going to sleep.
            _stopping = true;
            _jobs.clear();
        }
        _wake.notify_all();
        for (std::thread& t : _workers) t.join();
    }

    void Queue(std::function<void()> job) {
        {
            std::lock_guard lock(_lock);
            // A job queued once shutdown has begun is dropped silently.
            if (_stopping) return;
            _jobs.push_back(std::move(job));
        }
        _wake.notify_one();
    }

    int Count() const { return static_cast<int>(_workers.size()); }

private:
    void Run() {
        while (true) {
            // Declared inside the loop, so what a job captured is released before the worker waits
            // again.
            std::function<void()> job;
            {
                std::unique_lock lock(_lock);
                _wake.wait(lock, [&] { return _stopping || !_jobs.empty(); });
                if (_stopping) return;
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
            // The job runs with the lock released, so it may queue others. An exception leaving
            // the thread's function would end the process, hence the catch-all.
            try {
                if (job) job();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "Unhandled exception in a thread pool job: %s\n", e.what());
            } catch (...) {
                std::fprintf(stderr, "Unhandled exception in a thread pool job\n");
            }
        }
    }

    std::mutex _lock;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _workers;
};

Pool& Instance() {
    static Pool pool;
    return pool;
}

}  // namespace

void ThreadPool::Queue(std::function<void()> job) { Instance().Queue(std::move(job)); }

int ThreadPool::WorkerCount() { return Instance().Count(); }

}  // namespace Base
