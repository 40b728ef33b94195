/*
 * Measures time as a banked total plus the stretch since the last start, read from one tick source
 * that every stopwatch shares.
 */
#include "platform/base/Stopwatch.h"

#include <atomic>
#include <chrono>

namespace Base {
namespace {

std::atomic<Stopwatch::TickSource>& SharedTickSource() {
    static std::atomic<Stopwatch::TickSource> source{nullptr};
    return source;
}

}  // namespace

std::int64_t Stopwatch::GetTimestamp() {
    if (const TickSource source = SharedTickSource().load(std::memory_order_acquire)) return source();
    using namespace std::chrono;
    // A tick is 100 ns and the cast cuts the rest off: a clock reading of 1,234,567 ns gives
    // 12,345 ticks.
    return duration_cast<duration<std::int64_t, std::ratio<1, 10000000>>>(steady_clock::now().time_since_epoch()).count();
}

void Stopwatch::SetTickSource(TickSource source) { SharedTickSource().store(source, std::memory_order_release); }

Stopwatch Stopwatch::StartNew() {
    Stopwatch watch;
    watch.Start();
    return watch;
}

void Stopwatch::Start() {
    // A second Start keeps the first starting point, so the stretch already running still counts.
    if (_running) return;
    _startedAt = GetTimestamp();
    _running = true;
}

void Stopwatch::Stop() {
    if (!_running) return;
    _elapsed += GetTimestamp() - _startedAt;
    _running = false;
}

void Stopwatch::Reset() {
    _elapsed = 0;
    _running = false;
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

std::int64_t Stopwatch::ElapsedTicks() const { return _running ? _elapsed + (GetTimestamp() - _startedAt) : _elapsed; }

}  // namespace Base
