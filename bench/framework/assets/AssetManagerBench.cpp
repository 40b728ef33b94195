// The asset manager's cache hits (GetAsset and TryGetAsset of a cached id), with the heap
// allocations per call counted by the counting allocator (the goal is 0 once warm),
// and the latency of an uncached synchronous GetAsset of a streaming file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "framework/assets/AssetManager.h"
#include "framework/assets/DefaultProcessor.h"
#include "framework/assets/TextProcessor.h"
#include "platform/base/File.h"
#include "platform/engine/Application.h"
#include "testing/CountingAllocator.h"

namespace {

using namespace Framework::AssetManagement;

// One manager over a streaming folder holding "Config/settings.txt".
AssetManager& Manager() {
    static AssetManager* manager = [] {
        const auto folder = std::filesystem::temp_directory_path() / "cellblock-assets-bench";
        std::filesystem::create_directories(folder / "Config");
        Base::File::WriteAllText((folder / "Config/settings.txt").string(), std::string(256, 'x'));
        Engine::Application::SetStreamingAssetsPath(folder.string());
        Engine::Application::SetPersistentDataPath((folder / "persistent").string());
        return AssetManager::Instantiate({std::make_shared<DefaultProcessor>(), std::make_shared<TextProcessor>()});
    }();
    return *manager;
}

const std::string id = "Config/settings.txt";

template <class Read>
void CachedRead(benchmark::State& state, Read read) {
    AssetManager& manager = Manager();
    for (int i = 0; i < 8; ++i) read(manager);  // warm the pools and the cache
    const auto before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) benchmark::DoNotOptimize(read(manager));
    state.counters["allocs/call"] = static_cast<double>(Testing::CountingAllocator::Allocations() - before) /
                                    static_cast<double>(state.iterations());
}

void CachedGetAsset(benchmark::State& state) {
    CachedRead(state, [](AssetManager& m) { return m.GetAsset(id); });
}
BENCHMARK(CachedGetAsset);

void CachedTryGetAsset(benchmark::State& state) {
    CachedRead(state, [](AssetManager& m) { return m.TryGetAsset(id); });
}
BENCHMARK(CachedTryGetAsset);

void UncachedGetAsset(benchmark::State& state) {
    AssetManager& manager = Manager();
    manager.GetAsset(id);
    for (auto _ : state) {
        state.PauseTiming();
        manager.DestroyAsset(id);
        state.ResumeTiming();
        benchmark::DoNotOptimize(manager.GetAsset(id));
    }
}
BENCHMARK(UncachedGetAsset)->Unit(benchmark::kMicrosecond);

}  // namespace
