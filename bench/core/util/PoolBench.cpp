// Object pools on hot paths: a Get and Dispose cycle against making the object anew, and
// the change report of an observable dictionary, whose key and value records come from its
// own pool.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/ObservableDictionary.h"
#include "core/util/Pool.h"

namespace {

// A download-request-sized record.
struct Request {
    std::string url;
    std::vector<std::string> headers;
    int retries = 0;
};

void BM_MakeNewRequest(benchmark::State& state) {
    for (auto _ : state) {
        auto request = std::make_shared<Request>();
        benchmark::DoNotOptimize(request.get());
    }
}
BENCHMARK(BM_MakeNewRequest);

void BM_PoolGetDispose(benchmark::State& state) {
    Framework::Pool<Request> pool(2);
    for (auto _ : state) {
        auto request = pool.Get();
        benchmark::DoNotOptimize(request.get());
        pool.Dispose(request);
    }
}
BENCHMARK(BM_PoolGetDispose);

void BM_ObservableDictionaryReplaceReported(benchmark::State& state) {
    using Framework::Collections::NotifyCollectionChangedEventArgs;
    Framework::Collections::ObservableDictionary<std::string, int> map;
    int seen = 0;
    map.CollectionChanged().Add([&](const Framework::Any&, const NotifyCollectionChangedEventArgs&) { ++seen; });
    map.Set("key", 0);
    int value = 0;
    for (auto _ : state) map.Set("key", ++value);
    benchmark::DoNotOptimize(seen);
}
BENCHMARK(BM_ObservableDictionaryReplaceReported);

}  // namespace
