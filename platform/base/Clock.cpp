#include "platform/base/Clock.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace Base {
namespace {

struct SourceSlot {
    std::atomic<bool> set{false};  // the clocks are read often; the lock is only taken in tests
    std::mutex lock;
    Clock::Source source;
};

SourceSlot& SharedSourceSlot() {
    static SourceSlot slot;
    return slot;
}

Clock::Source Current() {
    SourceSlot& slot = SharedSourceSlot();
    if (!slot.set.load(std::memory_order_acquire)) return nullptr;
    std::lock_guard guard(slot.lock);
    return slot.source;
}

}  // namespace

std::int64_t Clock::UtcNowMs() {
    if (const Source source = Current()) return source();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

DateTime Clock::UtcNow() {
    if (const Source source = Current()) return DateTime::FromUnixMs(source());
    using namespace std::chrono;
    const auto ticks = duration_cast<duration<std::int64_t, std::ratio<1, 10000000>>>(system_clock::now().time_since_epoch());
    return DateTime(DateTime::kUnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

DateTime Clock::Now() { return UtcNow().ToLocalTime(); }

std::int64_t Clock::TickCountMs() {
    if (const Source source = Current()) return source();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Clock::SetSource(Source utcUnixMs) {
    SourceSlot& slot = SharedSourceSlot();
    std::lock_guard guard(slot.lock);
    slot.source = std::move(utcUnixMs);
    slot.set.store(static_cast<bool>(slot.source), std::memory_order_release);
}

void Clock::ResetSource() { SetSource(nullptr); }

}  // namespace Base
