// The interpreter's inner calls through the registry: Invoke of a bound operator function of
// two ints, and an instance property's setter then getter. Each reports the heap allocations
// per call ("allocs"), counted by the shared counting allocator.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/util/Registration.h"
#include "framework/script/runtime/MethodResolution.h"
#include "framework/script/runtime/OperatorImplementations.h"
#include "framework/script/runtime/RuntimeTypes.h"
#include "testing/CountingAllocator.h"

namespace {

using Framework::Any;
using Framework::TypeOf;

// The property is reached through two lambdas, so invoking its accessors from the registry ends in
// a plain read or write of the float.
struct Counter {
    float value = 0;
    static void Reflect(Framework::TypeBuilder<Counter>& t) {
        t.Name("BenchScript", "Counter").Property(
            "Value", [](const Counter& c) { return c.value; }, [](Counter& c, float v) { c.value = v; });
    }
};

void ReportInvokeAllocations(benchmark::State& state, std::uint64_t before) {
    // kAvgIterations divides by the iteration count, so 2,000 allocations over 1,000 iterations
    // report 2. The counter is read here, so call this straight after the loop.
    state.counters["allocs"] = benchmark::Counter(
        static_cast<double>(Testing::CountingAllocator::Allocations() - before), benchmark::Counter::kAvgIterations);
}

void BM_InvokeOperatorPlusInts(benchmark::State& state) {
    QuorScript::RegisterRuntimeTypes();
    // The argument types select the overload taking two ints. Resolution happens once, before the
    // counter is read, so the loop measures Invoke alone.
    std::vector<const Framework::TypeInfo*> types = {TypeOf<std::int32_t>(), TypeOf<std::int32_t>()};
    const Framework::MethodInfo* plus = QuorScript::MethodResolution::Get(
        TypeOf<QuorScript::OperatorImplementations>(), true, "operator_plus", types, nullptr, nullptr);
    // The arguments are boxed ahead of the loop and reused; the result, 42, is a new Any in each
    // iteration and is part of the measured cost.
    Any args[2] = {Any(std::int32_t{20}), Any(std::int32_t{22})};
    // The operator is a static function, so an empty Any fills the target position.
    const Any none;
    const std::uint64_t before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) {
        Any r = plus->Invoke(none, std::span<const Any>(args, 2));
        benchmark::DoNotOptimize(r);
    }
    ReportInvokeAllocations(state, before);
}
BENCHMARK(BM_InvokeOperatorPlusInts);

// The plain C++ call the registry stands in front of.
void BM_DirectOperatorPlusInts(benchmark::State& state) {
    std::int32_t a = 20;
    std::int32_t b = 22;
    for (auto _ : state) {
        // Passing a as a modifiable lvalue makes the compiler assume it may have changed, so the
        // sum cannot be folded to a constant 42.
        benchmark::DoNotOptimize(a);
        std::int32_t r = QuorScript::OperatorImplementations::operator_plus(a, b);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_DirectOperatorPlusInts);

void BM_InvokeSetterThenGetter(benchmark::State& state) {
    const Framework::PropertyInfo* value = TypeOf<Counter>()->GetProperty("Value");
    const Framework::MethodInfo* set = value->GetSetMethod();
    const Framework::MethodInfo* get = value->GetGetMethod();
    // Setter and getter act on the same shared Counter, so each iteration writes 1.5 and then
    // reads it back.
    const Any target = Any::Shared(std::make_shared<Counter>());
    Any arg(1.5f);
    const std::uint64_t before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) {
        set->Invoke(target, std::span<const Any>(&arg, 1));
        Any r = get->Invoke(target, std::span<const Any>());
        benchmark::DoNotOptimize(r);
    }
    ReportInvokeAllocations(state, before);
}
BENCHMARK(BM_InvokeSetterThenGetter);

}  // namespace
