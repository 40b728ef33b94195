// Compiled QuorScript programs running the loops the language is measured by, each a
// program's runScript(n) called once per benchmark iteration, reported per loop iteration
// ("time_per_loop") with heap allocations per loop iteration ("allocs_per_loop"):
//  - a numeric loop, s = s + i % 7 (no allocation per iteration is the target);
//  - 200,000 texts "item" + i added to a list and joined with "," (the runner's ScriptHost);
//  - 5,000,000 pairs of a registered object's property setter and getter (the runner's
//    Counter).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "apps/script/ScriptHost.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "testing/CountingAllocator.h"

namespace {

using Framework::Any;
using QuorScript::QuorScriptProgram;

// The runner's host members, registered before the first benchmark.
const bool hostRegistered = (ScriptApp::RegisterScriptHost(), true);

const char* const kNumericLoop = R"(
int runScript(int n) {
    int s = 0;
    for (int i = 0; i < n; i++) { s = s + i % 7; }
    return s;
}
)";

const char* const kTextLoop = R"(
string runScript(int n) {
    List<string> items = new List<string>();
    for (int i = 0; i < n; i++) { items.Add("item" + i); }
    return ScriptHost.Join(",", items);
}
)";

const char* const kPropertyLoop = R"(
int runScript(int n) {
    Counter c = new Counter();
    int s = 0;
    for (int i = 0; i < n; i++) { c.Value = i; s = c.Value; }
    return s;
}
)";

void RunLoop(benchmark::State& state, const char* text, int loops) {
    (void)hostRegistered;
    QuorScriptProgram program(text);
    const std::vector<Any> arguments{Any(loops)};
    program.CallMethod("runScript", arguments);  // warm
    const std::uint64_t before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) benchmark::DoNotOptimize(program.CallMethod("runScript", arguments));
    const double total = static_cast<double>(state.iterations()) * loops;
    state.counters["allocs_per_loop"] =
        static_cast<double>(Testing::CountingAllocator::Allocations() - before) / total;
    state.counters["time_per_loop"] = benchmark::Counter(total, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_NumericLoop(benchmark::State& state) { RunLoop(state, kNumericLoop, 1'000'000); }
BENCHMARK(BM_NumericLoop)->Unit(benchmark::kMillisecond);

void BM_JoinTexts(benchmark::State& state) { RunLoop(state, kTextLoop, 200'000); }
BENCHMARK(BM_JoinTexts)->Unit(benchmark::kMillisecond);

void BM_SetterGetterPairs(benchmark::State& state) { RunLoop(state, kPropertyLoop, 5'000'000); }
BENCHMARK(BM_SetterGetterPairs)->Unit(benchmark::kMillisecond);

}  // namespace
