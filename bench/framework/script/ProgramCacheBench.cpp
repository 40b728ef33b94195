// Hits of the script services' program cache (ScriptUtils::GetProgramForScript) with 64,
// 1,000 and 5,000 distinct texts cached: each iteration looks up the next of the cached
// texts in turn. The cache is never emptied, so the runs fill it in increasing order. Heap
// allocations per hit are reported as "allocs".

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/script/host/ScriptUtils.h"
#include "framework/script/program/ProgramModule.h"
#include "testing/CountingAllocator.h"

namespace {

using QuorScript::Host::ScriptUtils;

// A text of a typical element script's size, distinct for each number.
std::string Text(int i) {
    return "int clicks" + std::to_string(i) + " = 0;\nvoid OnClick(object e) { clicks" + std::to_string(i) +
           " = clicks" + std::to_string(i) + " + 1; }";
}

void BM_GetProgramForScriptHit(benchmark::State& state) {
    QuorScript::RegisterProgramModule();
    const int count = static_cast<int>(state.range(0));
    std::vector<std::string> texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i) {
        texts.push_back(Text(i));
        ScriptUtils::GetProgramForScript(texts.back());
    }
    std::size_t next = 0;
    const std::uint64_t before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ScriptUtils::GetProgramForScript(texts[next]));
        if (++next == texts.size()) next = 0;
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(Testing::CountingAllocator::Allocations() - before),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GetProgramForScriptHit)->Arg(64)->Arg(1000)->Arg(5000);

}  // namespace
