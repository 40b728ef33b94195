// Compiling a 500-line program against the registry of 2,000 more host types (BenchTypes.h):
// fifty functions with loops, conditions, text joins and declarations of registered types,
// each called from the top level. "Warm" keeps the compiler's type cache between compiles (as
// a running game does); "Cold" resets it first, so every type name is searched again. Heap
// allocations per compile are reported as "allocs".

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench/framework/script/BenchTypes.h"
#include "framework/script/compiler/QuorScriptCompiler.h"
#include "framework/script/runtime/Expression.h"
#include "framework/script/runtime/ParsingContext.h"
#include "framework/script/runtime/RuntimeTypes.h"
#include "testing/CountingAllocator.h"

namespace {

using QuorScript::QuorScriptCompiler;

constexpr int kFunctions = 50;  // ten lines each

std::string Script() {
    std::string text;
    for (int i = 0; i < kFunctions; ++i) {
        const std::string n = std::to_string(i);
        const std::string type = "Type" + std::to_string(i * (BenchTypes::kTypes / kFunctions));
        text += "int F" + n + "(int n) {\n";
        text += "    int s = " + n + ";\n";
        text += "    for (int k = 0; k < n; k++) {\n";
        text += "        if (k % 2 == 0) { s += k * 3; } else { s = s - 1; }\n";
        text += "    }\n";
        text += "    " + type + " holder = null;\n";
        text += "    string label = \"f\" + n + \":\" + s;\n";
        text += "    return s;\n";
        text += "}\n";
        text += "int r" + n + " = F" + n + "(" + std::to_string(i % 7) + ");\n";
    }
    return text;
}

void Compile(const std::string& text) {
    QuorScript::ParsingContext context;
    auto tree = QuorScriptCompiler::ParseExecExpression(text, &context);
    benchmark::DoNotOptimize(tree.get());
}

void Report(benchmark::State& state, std::uint64_t before, std::size_t lines) {
    state.counters["allocs"] = benchmark::Counter(
        static_cast<double>(Testing::CountingAllocator::Allocations() - before), benchmark::Counter::kAvgIterations);
    state.counters["lines"] = static_cast<double>(lines);
}

std::size_t Lines(const std::string& text) {
    std::size_t lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

void BM_Compile500LinesWarm(benchmark::State& state) {
    QuorScript::RegisterRuntimeTypes();
    const std::string text = Script();
    Compile(text);
    const std::uint64_t before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) Compile(text);
    Report(state, before, Lines(text));
}
BENCHMARK(BM_Compile500LinesWarm)->Unit(benchmark::kMillisecond);

void BM_Compile500LinesCold(benchmark::State& state) {
    QuorScript::RegisterRuntimeTypes();
    const std::string text = Script();
    const std::uint64_t before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) {
        QuorScriptCompiler::Reset();
        Compile(text);
    }
    Report(state, before, Lines(text));
}
BENCHMARK(BM_Compile500LinesCold)->Unit(benchmark::kMillisecond);

}  // namespace
