// The LRU cache's constant-time operations, and the MessagePack round trip of a packed cache
// (every read of the checked reader scans its item before decoding it).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/util/MessagePackReader.h"
#include "core/util/MessagePackWriter.h"
#include "core/util/PackableLruCache.h"

namespace {

using Varnok::Cache::PackableLruCache;
using Varnok::Serialization::MessagePackReader;
using Varnok::Serialization::MessagePackWriter;
using Varnok::Serialization::PackingOptions;

// The cached value for these benchmarks. Packing writes exactly one integer and unpacking reads
// exactly one; the two must stay in step, or the reader would be out of place for whatever
// follows.
struct Points {
    std::int64_t value = 0;
    void PackToMessage(MessagePackWriter& w, const PackingOptions&) const { w.PackInt64(value); }
    void UnpackFromMessage(MessagePackReader& r) { value = r.ReadInt64(); }
};

// Gives n distinct keys, "key-0" to "key-(n-1)", and an empty list for n of zero or less. Callers
// build them outside the timed loop.
std::vector<std::string> Keys(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back("key-" + std::to_string(i));
    return keys;
}

// Set and look up keys in a full cache: every Set of a new key evicts one.
void BM_LruSetAndGet(benchmark::State& state) {
    const int capacity = static_cast<int>(state.range(0));
    // Twice the capacity, walked in order, so a key has been pushed out by the time it returns.
    // With capacity 50, key-0 is stored by pass 1, evicted by pass 51 and stored anew by pass 101.
    const std::vector<std::string> keys = Keys(capacity * 2);
    PackableLruCache<Points> cache(capacity);
    std::size_t i = 0;
    Points out;
    for (auto _ : state) {
        // The increment happens here, so the value stored below is one more than the index used:
        // key-0 first gets 1.
        const std::string& key = keys[i++ % keys.size()];
        cache.Set(key, Points{static_cast<std::int64_t>(i)}, 60000);
        benchmark::DoNotOptimize(cache.TryGetValue(key, out));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LruSetAndGet)->Arg(50)->Arg(10000);

// Hands both packing benchmarks the same cache, which lives until the program ends. Only the first
// call's n counts: FilledCache(50) after FilledCache(1000) still returns the cache filled with
// 1000 entries.
PackableLruCache<Points>& FilledCache(int n) {
    static PackableLruCache<Points> cache(100000);
    // The initializer of a function-local static runs once, which is what keeps later calls from
    // filling again.
    static const bool filled = [n] {
        for (const std::string& k : Keys(n)) cache.Set(k, Points{42}, 600000);
        return true;
    }();
    (void)filled;
    return cache;
}

void BM_PackCache(benchmark::State& state) {
    const auto& cache = FilledCache(1000);
    for (auto _ : state) {
        // A new writer each pass, so growing its buffer is part of the measured time.
        MessagePackWriter w;
        cache.PackToMessage(w, PackingOptions{});
        benchmark::DoNotOptimize(w.Bytes().data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PackCache);

void BM_UnpackCache(benchmark::State& state) {
    MessagePackWriter w;
    FilledCache(1000).PackToMessage(w, PackingOptions{});
    const std::vector<std::uint8_t> bytes = w.TakeBytes();
    for (auto _ : state) {
        // The capacity equals the number of packed entries, so all of them have room. Building and
        // destroying this cache is timed too.
        PackableLruCache<Points> cache(1000);
        MessagePackReader r(bytes);
        cache.UnpackFromMessage(r);
        benchmark::DoNotOptimize(cache.Count());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_UnpackCache);

}  // namespace
