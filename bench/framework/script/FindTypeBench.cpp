// The compiler's type-name search over a registry of 2,000 more host types (BenchTypes.h): a cold lookup
// (the cache reset, so the name is found by scanning the modules; the searched type is the last
// one registered), a lookup answered from the cache, and a miss (always a full scan). Heap
// allocations per lookup are reported as "allocs".

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/framework/script/BenchTypes.h"
#include "framework/script/compiler/QuorScriptCompiler.h"
#include "testing/CountingAllocator.h"

namespace {

using QuorScript::QuorScriptCompiler;

constexpr int kTypes = BenchTypes::kTypes;

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs"] = benchmark::Counter(
        static_cast<double>(Testing::CountingAllocator::Allocations() - before), benchmark::Counter::kAvgIterations);
}

void BM_FindTypeCold(benchmark::State& state) {
    const std::string name = "Type" + std::to_string(kTypes - 1);
    const std::uint64_t before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) {
        QuorScriptCompiler::ResolvedTypes().erase(name);
        benchmark::DoNotOptimize(QuorScriptCompiler::FindType(name, 0, false));
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_FindTypeCold);

void BM_FindTypeCached(benchmark::State& state) {
    const std::string name = "Type" + std::to_string(kTypes - 1);
    QuorScriptCompiler::FindType(name, 0, false);
    const std::uint64_t before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) benchmark::DoNotOptimize(QuorScriptCompiler::FindType(name, 0, false));
    ReportAllocations(state, before);
}
BENCHMARK(BM_FindTypeCached);

void BM_FindTypeMissWithNested(benchmark::State& state) {
    const std::uint64_t before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) benchmark::DoNotOptimize(QuorScriptCompiler::FindType("NoSuchType", 0, true));
    ReportAllocations(state, before);
}
BENCHMARK(BM_FindTypeMissWithNested);

}  // namespace
