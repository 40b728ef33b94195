// Frame pump costs against plain baselines: per-behaviour Update against a loop of virtual
// calls, routine resumption, handle resolution against a raw pointer, profiler samples.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Profiler.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Waits.h"

namespace {

class Counter : public Engine::Behaviour {
public:
    long updates = 0;

protected:
    void Update() override { ++updates; }
};

struct PlainBase {
    // Needed because the baseline deletes its PlainCounters through unique_ptr<PlainBase>.
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainCounter final : PlainBase {
    long updates = 0;
    void Update() override { ++updates; }
};

// Nothing here advances the manual clock, so frames run without time passing between them.
void FreshRuntime() {
    Engine::Runtime::Reset();
    Engine::Runtime::SetClock(std::make_shared<Engine::ManualClock>());
    Engine::Runtime::SetGuiPasses(0);
}

void BM_RunFrameUpdates(benchmark::State& state) {
    FreshRuntime();
    for (int i = 0; i < state.range(0); ++i) Engine::GameObject::Create("c")->AddComponent<Counter>();
    for (auto _ : state) Engine::Runtime::RunFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Runtime::Reset();
}
BENCHMARK(BM_RunFrameUpdates)->Arg(10)->Arg(1000);

void BM_BaselineVirtualUpdates(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> items;
    for (int i = 0; i < state.range(0); ++i) items.push_back(std::make_unique<PlainCounter>());
    for (auto _ : state)
        for (auto& item : items) item->Update();
    benchmark::DoNotOptimize(items.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BaselineVirtualUpdates)->Arg(10)->Arg(1000);

// Never finishes by itself. The wait comes before the count, so a step is added only once the
// routine is resumed, and steps must outlive the routine.
Engine::Routine EveryFrame(long* steps) {
    for (;;) {
        co_await Engine::NextFrame{};
        ++*steps;
    }
}

void BM_RunFrameRoutines(benchmark::State& state) {
    FreshRuntime();
    // The host is itself a Counter, so each frame also runs its one Update besides the routines.
    auto* host = Engine::GameObject::Create("host")->AddComponent<Counter>();
    long steps = 0;
    for (int i = 0; i < state.range(0); ++i) host->StartCoroutine(EveryFrame(&steps));
    for (auto _ : state) Engine::Runtime::RunFrame();
    benchmark::DoNotOptimize(steps);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The routines hold the address of the local steps, so no frame may resume them after this
    // function returns.
    Engine::Runtime::Reset();
}
BENCHMARK(BM_RunFrameRoutines)->Arg(10)->Arg(1000);

void BM_HandleGet(benchmark::State& state) {
    FreshRuntime();
    Engine::Handle<Counter> handle(Engine::GameObject::Create("c")->AddComponent<Counter>());
    // The object lives through the whole loop, so only the lookup of a live target is measured.
    for (auto _ : state) benchmark::DoNotOptimize(handle.Get());
    Engine::Runtime::Reset();
}
BENCHMARK(BM_HandleGet);

void BM_BaselineRawPointer(benchmark::State& state) {
    PlainCounter counter;
    // The pointer itself is volatile, which forces a fresh load on every pass instead of an
    // address kept in a register.
    PlainCounter* volatile pointer = &counter;
    for (auto _ : state) benchmark::DoNotOptimize(pointer);
}
BENCHMARK(BM_BaselineRawPointer);

void BM_ProfilerSample(benchmark::State& state) {
    Engine::Profiler::Clear();
    for (auto _ : state) {
        Engine::Profiler::BeginSample("SystemUpdater");
        Engine::Profiler::EndSample();
    }
}
BENCHMARK(BM_ProfilerSample);

}  // namespace
