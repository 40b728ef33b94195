// The update loop with 10,000 pending delayed actions (half counted in frames, half in
// seconds, none due): the cost of a frame, and the cost per action queued, run, cancelled or
// run early. The baselines are a frame with nothing pending and a plain walk counting down
// 10,000 integers in a std::vector.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/SystemUpdater.h"
#include "core/SystemUpdaterComponent.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Profiler.h"
#include "platform/engine/Runtime.h"

namespace {

using Framework::SystemUpdater;

constexpr int kPending = 10000;

struct Loop {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    std::vector<std::int64_t> ids;

    explicit Loop(int pending) {
        Engine::Runtime::Reset();
        Engine::Runtime::SetClock(clock);
        Engine::Runtime::SetGuiPasses(0);
        SystemUpdater::Initialize(nullptr);
        // Never due within a benchmark: 2^30 frames or seconds away.
        for (int i = 0; i < pending; ++i)
            ids.push_back(i % 2 == 0 ? SystemUpdater::CallDelayedFrames(1 << 30, [] {})
                                     : SystemUpdater::CallDelayed(1e9f, [] {}));
        Frame();
    }
    ~Loop() { Engine::Runtime::Reset(); }

    void Frame() {
        clock->Advance(1.0 / 60.0);
        Engine::Runtime::RunFrame();
    }
};

void FrameWithPendingActions(benchmark::State& state) {
    Loop loop(static_cast<int>(state.range(0)));
    for (auto _ : state) loop.Frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Profiler::Clear();
}
BENCHMARK(FrameWithPendingActions)->Arg(0)->Arg(kPending);

// What the walks do at least: visit every entry and count it down.
void PlainCountdownWalk(benchmark::State& state) {
    std::vector<int> framesLeft(static_cast<std::size_t>(state.range(0)), 1 << 30);
    for (auto _ : state) {
        for (std::size_t i = framesLeft.size(); i-- > 0;) --framesLeft[i];
        benchmark::DoNotOptimize(framesLeft.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PlainCountdownWalk)->Arg(kPending);

// Per scheduled action: queue a batch due next frame on top of the pending ones, then run the
// frame that runs them.
void QueueAndRunActions(benchmark::State& state) {
    Loop loop(kPending);
    const int batch = static_cast<int>(state.range(0));
    std::int64_t runs = 0;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i) SystemUpdater::CallDelayedFrames(1, [&runs] { ++runs; });
        loop.Frame();
    }
    benchmark::DoNotOptimize(runs);
    state.SetItemsProcessed(state.iterations() * batch);
    Engine::Profiler::Clear();
}
BENCHMARK(QueueAndRunActions)->Arg(1)->Arg(1000);

// Cancelling searches the pending lists by id: the cost grows with what is pending.
void QueueAndCancelAction(benchmark::State& state) {
    Loop loop(kPending);
    for (auto _ : state) {
        const std::int64_t id = SystemUpdater::CallDelayed(5.0f, [] {});
        benchmark::DoNotOptimize(SystemUpdater::CancelDelayedAction(id));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(QueueAndCancelAction);

void QueueAndExecuteNow(benchmark::State& state) {
    Loop loop(kPending);
    std::int64_t runs = 0;
    for (auto _ : state) {
        const std::int64_t id = SystemUpdater::CallDelayedFrames(5, [&runs] { ++runs; });
        benchmark::DoNotOptimize(SystemUpdater::ExecuteDelayedActionNow(id));
    }
    benchmark::DoNotOptimize(runs);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(QueueAndExecuteNow);

}  // namespace
