// The expiring cache's lookups (linear over insertion-ordered lists) at the sizes the backend
// client keeps, the last-use dictionary's refreshing reads, and the JSON form of a backup.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "framework/util/JsonUtils.h"
#include "framework/util/MaxSizedDictionary.h"
#include "framework/util/TempCache.h"

namespace {

// Fills a container outside the timed loop, then times one lookup, or one whole serialization, per
// pass. Both lookup loops walk the keys with a fixed stride and ask only for keys that were put
// in, and the results go to DoNotOptimize so the compiler cannot drop the work.
void TempCacheTryGet(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Framework::TempCache<std::int64_t, int> cache(60);
    for (int i = 0; i < n; ++i) cache.Put(i, i);
    std::int64_t key = 0;
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.TryGet(key, value));
        // The stride 7 shares no factor with 32 or 256, so all n keys come up before one repeats:
        // for n = 32 the walk is 0, 7, 14, 21, 28, 3. n must not be 0.
        key = (key + 7) % n;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TempCacheTryGet)->Arg(32)->Arg(256);

void MaxSizedDictionaryRefreshingGet(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Framework::MaxSizedDictionary<int, int> dictionary;
    for (int i = 0; i < n; ++i) dictionary.Put(i, i);
    int key = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dictionary.Get(key));
        key = (key + 7) % n;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MaxSizedDictionaryRefreshingGet)->Arg(32)->Arg(100);

void BackupTreeSerialize(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Framework::Json tree = Framework::Json::object();
    for (int i = 0; i < n; ++i) tree[std::to_string(i)] = {{"expirationSeconds", 1.7e9 + i}, {"value", i}};
    for (auto _ : state) benchmark::DoNotOptimize(Framework::JsonUtils::Serialize(tree));
    // Counts entries, not trees: one pass at n = 1000 adds 1000 items.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BackupTreeSerialize)->Arg(32)->Arg(1000);

}  // namespace
