/*
 * Wraps sleeping and keeps two process-wide facts in atomics: the next thread number and the main
 * thread's id.
 */
#include "platform/base/Thread.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace Base {
namespace {

std::atomic<std::thread::id>& MainId() {
    static std::atomic<std::thread::id> id{};
    return id;
}

}  // namespace

void SleepMs(int ms) {
    if (ms <= 0) {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int CurrentThreadId() {
    static std::atomic<int> next{1};
    // Initialised once per thread, at its first call, so each thread draws a single number.
    thread_local const int id = next.fetch_add(1, std::memory_order_relaxed);
    return id;
}

void MainThread::Set() { MainId().store(std::this_thread::get_id(), std::memory_order_release); }

bool MainThread::IsCurrent() {
    const std::thread::id main = MainId().load(std::memory_order_acquire);
    // A default id belongs to no running thread and means that Set has not been called.
    return main != std::thread::id{} && main == std::this_thread::get_id();
}

}  // namespace Base
