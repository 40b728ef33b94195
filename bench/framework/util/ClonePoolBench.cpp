// Taking a clone out of a pool and recycling it (one re-parenting each way) in pools that
// hold other clones, and scheduling then firing delayed calls of an invoker.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "framework/util/GameObjectClonePoolManager.h"
#include "framework/util/Invoker.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Runtime.h"

namespace {

using Engine::GameObject;
using Framework::GameObjectClonePoolManager;

void ClonePoolTakeOutAndRecycle(benchmark::State& state) {
    Engine::Runtime::Reset();
    const int idle = static_cast<int>(state.range(0));
    GameObject* prefab = GameObject::CreateTemplate("Spark");
    GameObject* other = GameObject::CreateTemplate("Smoke");
    Engine::Transform* stage = GameObject::Create("stage")->transform();
    // Clones of another template, half idle and half in use, which every lookup walks past.
    std::vector<GameObject*> others;
    for (int i = 0; i < 2 * idle; ++i)
        others.push_back(GameObjectClonePoolManager::Clone(other, "fx", stage, false, 2 * idle + 10, ""));
    for (int i = 0; i < idle; ++i)
        GameObjectClonePoolManager::Recycle(others[static_cast<std::size_t>(i)], "fx", 0, 2 * idle + 10);
    for (auto _ : state) {
        GameObject* clone = GameObjectClonePoolManager::Clone(prefab, "fx", stage, false, 2 * idle + 10, "");
        GameObjectClonePoolManager::Recycle(clone, "fx", 0, 2 * idle + 10);
        benchmark::DoNotOptimize(clone);
    }
    state.SetItemsProcessed(state.iterations());
    Engine::Runtime::Reset();
}
BENCHMARK(ClonePoolTakeOutAndRecycle)->Arg(0)->Arg(20)->Arg(200);

void InvokerScheduleAndFire(benchmark::State& state) {
    Engine::Runtime::Reset();
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Runtime::SetClock(clock);
    const int calls = static_cast<int>(state.range(0));
    Framework::Game::Invoker invoker;
    int fired = 0;
    for (auto _ : state) {
        for (int i = 0; i < calls; ++i) invoker.Invoke(0.01f, [&fired] { ++fired; });
        clock->Advance(0.02);
        Engine::Runtime::RunFrame();
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * calls);
    Engine::Runtime::Reset();
}
BENCHMARK(InvokerScheduleAndFire)->Arg(1)->Arg(100);

}  // namespace
