// Member lookup and invocation by name through the type registry (the script interpreter's
// hot path), against the plain baselines: a hash-map lookup by name and a direct call.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <unordered_map>

#include "core/util/Registration.h"

namespace {

using Framework::Any;
using Framework::BindingFlags;
using Framework::TypeOf;

// The reflected target. The benchmarks reach its members by the strings given in Reflect, so
// renaming one there means renaming it in the lookups below. The field "hits" and the property
// "Hits" differ only in case.
class Body {
public:
    double x = 1.5;
    double y = 2.5;
    int hits = 0;
    double Dot(double a, double b) const { return x * a + y * b; }
    int Hits() const { return hits; }
    void Hit(int n) { hits += n; }

    // Ties each name to a member pointer. Dot is registered without defaults, so its callers pass
    // both arguments, while Hit has a default of 1 for n, which BM_InvokeWithDefault relies on.
    static void Reflect(Framework::TypeBuilder<Body>& t) {
        t.Name("Bench", "Body")
            .Field("x", &Body::x)
            .Field("y", &Body::y)
            .Field("hits", &Body::hits)
            .Property("Hits", &Body::Hits)
            .Method("Dot", &Body::Dot, {"a", "b"})
            .Method("Hit", &Body::Hit, {"n"}, {Any(1)});
    }
};

constexpr BindingFlags kFlags = BindingFlags::Instance | BindingFlags::Public;

void BM_BaselineMapLookup(benchmark::State& state) {
    // Holds the same six names that Body registers, so both lookups search among equally many.
    std::unordered_map<std::string, int> names{{"x", 0}, {"y", 1}, {"hits", 2}, {"Hits", 3}, {"Dot", 4}, {"Hit", 5}};
    // Built once outside the loop, so no pass pays for making a std::string.
    const std::string key = "Dot";
    for (auto _ : state) benchmark::DoNotOptimize(names.find(key));
}
BENCHMARK(BM_BaselineMapLookup);

void BM_FindMemberByName(benchmark::State& state) {
    const auto* type = TypeOf<Body>();
    for (auto _ : state) benchmark::DoNotOptimize(type->FindMember("Dot", kFlags));
}
BENCHMARK(BM_FindMemberByName);

void BM_BaselineDirectCall(benchmark::State& state) {
    Body body;
    // Calls through std::function, so the baseline still includes one indirect call. The result is
    // 1.5 * 2 + 2.5 * 3 = 10.5.
    std::function<double(const Body&, double, double)> f = &Body::Dot;
    double a = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(body, a, 3.0));
        // Makes the compiler assume memory has changed, so it can't simply carry values read from
        // memory over to the next pass.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BaselineDirectCall);

void BM_InvokeByName(benchmark::State& state) {
    const auto* type = TypeOf<Body>();
    Any body(std::make_shared<Body>());
    // In the order of Dot's parameters a and b, and already doubles. They are the numbers of the
    // direct call, so the result is again 10.5.
    const Any args[] = {Any(2.0), Any(3.0)};
    for (auto _ : state) {
        // The lookup is repeated in every pass. BM_InvokeBound does it once before its loop, so
        // the difference between the two times is the cost of finding the method.
        const auto* m = type->GetMethod("Dot", kFlags);
        benchmark::DoNotOptimize(m->Invoke(body, args));
    }
}
BENCHMARK(BM_InvokeByName);

void BM_InvokeBound(benchmark::State& state) {
    const auto* m = TypeOf<Body>()->GetMethod("Dot", kFlags);
    Any body(std::make_shared<Body>());
    const Any args[] = {Any(2.0), Any(3.0)};
    for (auto _ : state) benchmark::DoNotOptimize(m->Invoke(body, args));
}
BENCHMARK(BM_InvokeBound);

void BM_InvokeWithDefault(benchmark::State& state) {
    const auto* m = TypeOf<Body>()->GetMethod("Hit", kFlags);
    Any body(std::make_shared<Body>());
    // The empty span leaves n to its registered default, so each call adds 1 to hits on the same
    // object.
    for (auto _ : state) benchmark::DoNotOptimize(m->Invoke(body, std::span<const Any>()));
}
BENCHMARK(BM_InvokeWithDefault);

void BM_FieldGetByName(benchmark::State& state) {
    const auto* type = TypeOf<Body>();
    Any body(std::make_shared<Body>());
    // Times the field lookup and the read together, as the set and property benchmarks below also
    // do for theirs.
    for (auto _ : state) benchmark::DoNotOptimize(type->GetField("y", kFlags)->GetValue(body));
}
BENCHMARK(BM_FieldGetByName);

void BM_FieldSetByName(benchmark::State& state) {
    const auto* type = TypeOf<Body>();
    Any body(std::make_shared<Body>());
    // A double, the type of the field x, and boxed before the loop so that making the Any is not
    // timed.
    const Any value(4.0);
    for (auto _ : state) type->GetField("x", kFlags)->SetValue(body, value);
}
BENCHMARK(BM_FieldSetByName);

void BM_PropertyGetByName(benchmark::State& state) {
    const auto* type = TypeOf<Body>();
    Any body(std::make_shared<Body>());
    for (auto _ : state) benchmark::DoNotOptimize(type->GetProperty("Hits", kFlags)->GetValue(body));
}
BENCHMARK(BM_PropertyGetByName);

void BM_TypeByFullName(benchmark::State& state) {
    // The result is dropped; what matters is that the type has been asked for before the registry
    // is searched by name.
    TypeOf<Body>();
    auto& registry = Framework::TypeRegistry::Instance();
    // The full name is the two parts passed to Name in Reflect, joined by a dot.
    for (auto _ : state) benchmark::DoNotOptimize(registry.GetType("Bench.Body"));
}
BENCHMARK(BM_TypeByFullName);

}  // namespace
