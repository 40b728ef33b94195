// Compiled QuorScript programs running the loops the language is measured by, each a
// program's runScript(n) called once per benchmark iteration, reported per loop iteration
// ("time_per_loop") with heap allocations per loop iteration ("allocs_per_loop"):
//  - a numeric loop, s = s + i % 7 (no allocation per iteration is the target);
//  - loops of each primitive kind, compiled to the typed form (no allocation per iteration is
//    the target; the arrays are made once per call): a double accumulator, a long accumulator
//    (wrapping), a bool flag state machine, a sieve over a bool[] (per number), an int[] filled
//    and summed (per element, both loops), and a loop calling a script function of two ints;
//  - 200,000 texts "item" + i added to a list and joined with "," (the runner's ScriptHost);
//  - 5,000,000 pairs of a registered object's property setter and getter (the runner's
//    Counter).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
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

const char* const kDoubleLoop = R"(
double runScript(int n) {
    double s = 0;
    for (int i = 0; i < n; i++) { s = s + i * 0.5; }
    return s;
}
)";

const char* const kLongLoop = R"(
long runScript(int n) {
    long s = 0;
    for (int i = 0; i < n; i++) { s = s * 3 + i; }
    return s;
}
)";

const char* const kFlagLoop = R"(
int runScript(int n) {
    bool on = false;
    int c = 0;
    for (int i = 0; i < n; i++) {
        if (on) { c++; }
        if (i % 3 == 0) { on = !on; }
    }
    return c;
}
)";

const char* const kSieveLoop = R"(
int runScript(int n) {
    bool[] composite = new bool[n + 1];
    int count = 0;
    for (int i = 2; i <= n; i++) {
        if (!composite[i]) {
            count++;
            for (int j = i * 2; j <= n; j += i) { composite[j] = true; }
        }
    }
    return count;
}
)";

const char* const kArrayLoop = R"(
int runScript(int n) {
    int[] a = new int[n];
    for (int i = 0; i < n; i++) { a[i] = i * 2; }
    int s = 0;
    for (int i = 0; i < a.Length; i++) { s = s + a[i]; }
    return s;
}
)";

const char* const kCallLoop = R"(
int Add(int a, int b) { return a + b; }
int runScript(int n) {
    int s = 0;
    for (int i = 0; i < n; i++) { s = Add(s, i) % 1000; }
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

// The loops of the primitive kinds, a million iterations a call.
const bool kindLoopsRegistered = [] {
    const std::pair<const char*, const char*> loops[] = {
        {"BM_DoubleAccumulator", kDoubleLoop}, {"BM_LongAccumulator", kLongLoop},
        {"BM_BoolFlagStateMachine", kFlagLoop}, {"BM_BoolArraySieve", kSieveLoop},
        {"BM_IntArrayFillAndSum", kArrayLoop},  {"BM_ScriptFunctionCalls", kCallLoop},
    };
    for (const auto& [name, text] : loops) {
        benchmark::RegisterBenchmark(name, [text = text](benchmark::State& state) { RunLoop(state, text, 1'000'000); })
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

void BM_JoinTexts(benchmark::State& state) { RunLoop(state, kTextLoop, 200'000); }
BENCHMARK(BM_JoinTexts)->Unit(benchmark::kMillisecond);

void BM_SetterGetterPairs(benchmark::State& state) { RunLoop(state, kPropertyLoop, 5'000'000); }
BENCHMARK(BM_SetterGetterPairs)->Unit(benchmark::kMillisecond);

}  // namespace
