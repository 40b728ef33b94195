// The trusted clock's Now, read every frame by every timer: 1,000,000 calls in a running
// session, with an online offset and a server sample (argument 1) and without either
// (argument 0, every answer kept for the later desync check): time per call, heap
// allocations per call once warm, and the length of the kept-answer list afterwards.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "framework/app/TrustedClock.h"
#include "platform/base/Clock.h"
#include "testing/CountingAllocator.h"

namespace {

using Framework::TrustedClock;

void TrustedClockNow(benchmark::State& state) {
    const bool online = state.range(0) != 0;
    TrustedClock* clock = TrustedClock::Instance();  // no server-time service: the check ends at once
    clock->onlineTimeOffset.reset();
    clock->lastOnlineUtcNow.reset();
    if (online) {
        clock->onlineTimeOffset = 42;
        clock->lastOnlineUtcNow = Base::Clock::UtcNow();
    }
    for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(clock->Now());  // warm
    const std::uint64_t before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) benchmark::DoNotOptimize(clock->Now());
    const std::uint64_t allocations = Testing::CountingAllocator::Allocations() - before;
    state.counters["allocations_per_call"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["kept_answers"] = clock->NonSynchronizedUsageCount();
}
BENCHMARK(TrustedClockNow)->Arg(1)->Arg(0)->Iterations(1000000)->Unit(benchmark::kNanosecond);

}  // namespace
