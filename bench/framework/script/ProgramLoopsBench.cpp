// Compiled QuorScript programs running the loops the language is measured by, each a
// program's runScript(n) called once per benchmark iteration, reported per loop iteration
// ("ns_per_loop") with heap allocations per loop iteration ("allocs_per_loop"):
//  - a numeric loop, s = s + i % 7 (no allocation per iteration is the target);
//  - 200,000 texts "item" + i added to a list and joined with "," (the runner's ScriptHost);
//  - 5,000,000 pairs of a registered object's property setter and getter (the runner's
//    Counter).
// And the compile of a 500-line script whose functions name types of a registry of 2,000
// more host types, with the type-name cache emptied before each compile.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "apps/script/ScriptHost.h"
#include "core/util/TypeRegistry.h"
#include "framework/script/compiler/QuorScriptCompiler.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "testing/CountingAllocator.h"

namespace {

using Framework::Any;
using QuorScript::QuorScriptProgram;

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
    ScriptApp::RegisterScriptHost();
    QuorScriptProgram program(text);
    const std::vector<Any> arguments{Any(loops)};
    program.CallMethod("runScript", arguments);  // warm
    const std::uint64_t before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) benchmark::DoNotOptimize(program.CallMethod("runScript", arguments));
    const double total = static_cast<double>(state.iterations()) * loops;
    state.counters["allocs_per_loop"] =
        static_cast<double>(Testing::CountingAllocator::Allocations() - before) / total;
    state.counters["ns_per_loop"] = benchmark::Counter(total * 1e-9, benchmark::Counter::kIsRate |
                                                                         benchmark::Counter::kInvert);
}

void BM_NumericLoop(benchmark::State& state) { RunLoop(state, kNumericLoop, 1'000'000); }
BENCHMARK(BM_NumericLoop)->Unit(benchmark::kMillisecond);

void BM_JoinTexts(benchmark::State& state) { RunLoop(state, kTextLoop, 200'000); }
BENCHMARK(BM_JoinTexts)->Unit(benchmark::kMillisecond);

void BM_SetterGetterPairs(benchmark::State& state) { RunLoop(state, kPropertyLoop, 5'000'000); }
BENCHMARK(BM_SetterGetterPairs)->Unit(benchmark::kMillisecond);

constexpr int kTypes = 2000;

void RegisterCompileTypes() {
    static bool done = [] {
        auto& registry = Framework::TypeRegistry::Instance();
        Framework::Module& m = registry.AddModule("BenchProgramTypes");
        for (int i = 0; i < kTypes; ++i)
            registry.DescribeByName(m, "Bench.Programs" + std::to_string(i / 100), "Kind" + std::to_string(i), 0);
        return true;
    }();
    (void)done;
}

// 100 functions of 5 lines, each naming one of the registered types.
std::string FiveHundredLines() {
    std::string text;
    for (int k = 0; k < 100; ++k) {
        const std::string n = std::to_string(k);
        text += "int f" + n + "(int a) {\n";
        text += "    Kind" + std::to_string(k * 20) + " t = null;\n";
        text += "    int b = a * " + n + " + 1;\n";
        text += "    if (b > 10) { b = b - 3; }\n";
        text += "    return b; }\n";
    }
    return text;
}

void BM_Compile500Lines(benchmark::State& state) {
    ScriptApp::RegisterScriptHost();
    RegisterCompileTypes();
    const std::string text = FiveHundredLines();
    const std::uint64_t before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) {
        QuorScript::QuorScriptCompiler::Reset();
        QuorScriptProgram program(text);
        benchmark::DoNotOptimize(program.expr());
    }
    state.counters["allocs"] = benchmark::Counter(
        static_cast<double>(Testing::CountingAllocator::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Compile500Lines)->Unit(benchmark::kMillisecond);

}  // namespace
