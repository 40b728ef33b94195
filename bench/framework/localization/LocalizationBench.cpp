// Text lookups and placeholder substitutions of the localization manager, through the forms
// that allocate nothing (GetView, GetIndexedInto) and through the copying ones (Get,
// GetIndexed). Lookups: 1,000,000 per iteration over 5,000 keys, half of them in the current
// table, 30 % only in the fallback table, 20 % in neither. Substitutions: 100,000 per iteration
// on 80-character texts with three placeholders. Reported per call: the time (time/call) and the
// heap allocations counted by the counting allocator (allocs/call; a hit through GetView
// must make none).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationProviderOptimized.h"
#include "testing/CountingAllocator.h"

namespace {

using Framework::Localization::Language;
using Framework::Localization::LocalizationManager;
using Framework::Localization::LocalizationProviderOptimized;

// The other counts are whole multiples of the table sizes: 1,000,000 lookups are 200 passes over
// the 5,000 keys, and 100,000 substitutions are 100 passes over the 1,000 texts. Changing one of
// them alone can upset the exact mix of hits and misses.
constexpr int kBenchKeyCount = 5000;
constexpr int kBenchLookups = 1000000;
constexpr int kBenchSubstitutions = 100000;
constexpr int kBenchTexts = 1000;

// The entry number makes the key unique, while the section repeats every 50 entries: 57 gives
// "Menu.Section7.Entry57".
std::string BenchKey(int n) { return "Menu.Section" + std::to_string(n % 50) + ".Entry" + std::to_string(n); }

// An 80-character text with "{0}", "{1}" and "{2}".
std::string BenchText(int n) {
    // With a one-digit number this is 56 characters, so 24 dots are added. With three digits it is
    // 58, and 22 are added. Padding never shortens, so a longer sentence would break the fixed
    // length.
    std::string text = "Text " + std::to_string(n) + ": {0} found {1} keys in the {2} cells of the block";
    while (text.size() < 80) text += '.';
    return text;
}

// The manager is built on the provider member, so both must live equally long and the struct must
// stay where it was made. Tables() ensures this by handing out references to a single instance.
struct BenchTables {
    LocalizationProviderOptimized provider;
    LocalizationManager* manager = nullptr;
    // Step i holds entry (i * 2903) % 5000, which gives 0, 2903, 806, 3709 and so on. 2903 shares
    // no factor with 5000, so each entry comes up exactly once, and neighbouring lookups switch
    // between the tables.
    std::vector<std::string> keys;      // looked up in this order
    std::vector<std::string> textKeys;  // keys of the texts with placeholders

    BenchTables() {
        LocalizationManager::Table current;
        LocalizationManager::Table fallback;
        for (int i = 0; i < kBenchKeyCount; ++i) {
            // Entries 0 to 2499 go to the current table and 2500 to 3999 to the fallback. Entries
            // 4000 to 4999 are stored nowhere and become the misses.
            if (i < kBenchKeyCount / 2) {
                current.emplace(BenchKey(i), "Current text of entry " + std::to_string(i));
            } else if (i < kBenchKeyCount * 8 / 10) {
                fallback.emplace(BenchKey(i), "Fallback text of entry " + std::to_string(i));
            }
        }
        // The placeholder texts go to the current table only, so substitutions need no fallback.
        // Their "Format." prefix keeps them apart from the menu keys and leaves the lookup mix
        // unchanged.
        for (int i = 0; i < kBenchTexts; ++i) {
            textKeys.push_back("Format." + std::to_string(i));
            current.emplace(textKeys.back(), BenchText(i));
        }
        manager = new LocalizationManager(provider);
        provider.SetTable(Language::ENGLISH, std::move(current));
        provider.SetTable(LocalizationManager::Language_GD, std::move(fallback));
        // A spread-out order that visits every key equally often.
        for (int i = 0; i < kBenchKeyCount; ++i) keys.push_back(BenchKey((i * 2903) % kBenchKeyCount));
    }
};

// Built on the first call and deliberately kept until the process ends. Each benchmark calls this
// before it reads the allocation counter, so building the tables is not counted.
BenchTables& Tables() {
    static BenchTables* tables = new BenchTables();
    return *tables;
}

// Divides by all calls of the run: 3 iterations of 1,000,000 calls with 1,500,000 allocations give
// 0.5 per call. For the time, kIsRate makes calls per second and kInvert turns that into seconds
// per call.
void ReportPerCall(benchmark::State& state, std::uint64_t allocations, std::int64_t callsPerIteration) {
    const double calls = static_cast<double>(state.iterations()) * static_cast<double>(callsPerIteration);
    state.counters["allocs/call"] = static_cast<double>(allocations) / calls;
    // Seconds per call, shown with its prefix ("77.6n" s is 77.6 ns).
    state.counters["time/call"] = benchmark::Counter(calls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void LookupView(benchmark::State& state) {
    BenchTables& t = Tables();
    // One pass over every key, so that anything done only on the first lookup of a key happens
    // before the count.
    for (const std::string& key : t.keys) benchmark::DoNotOptimize(t.manager->GetView(key));
    const auto before = Testing::CountingAllocator::Allocations();
    for (auto _ : state)
        for (int i = 0; i < kBenchLookups; ++i) benchmark::DoNotOptimize(t.manager->GetView(t.keys[i % kBenchKeyCount]));
    ReportPerCall(state, Testing::CountingAllocator::Allocations() - before, kBenchLookups);
}
BENCHMARK(LookupView)->Unit(benchmark::kMillisecond);

void LookupViewHitsOnly(benchmark::State& state) {
    BenchTables& t = Tables();
    // Entry 7 lies in the current table, so each lookup is a direct hit. The key is built before
    // the counter is read.
    const std::string hit = BenchKey(7);
    const auto before = Testing::CountingAllocator::Allocations();
    for (auto _ : state)
        for (int i = 0; i < kBenchLookups; ++i) benchmark::DoNotOptimize(t.manager->GetView(hit));
    ReportPerCall(state, Testing::CountingAllocator::Allocations() - before, kBenchLookups);
}
BENCHMARK(LookupViewHitsOnly)->Unit(benchmark::kMillisecond);

void LookupCopy(benchmark::State& state) {
    BenchTables& t = Tables();
    const auto before = Testing::CountingAllocator::Allocations();
    for (auto _ : state)
        for (int i = 0; i < kBenchLookups; ++i) benchmark::DoNotOptimize(t.manager->Get(t.keys[i % kBenchKeyCount]));
    ReportPerCall(state, Testing::CountingAllocator::Allocations() - before, kBenchLookups);
}
BENCHMARK(LookupCopy)->Unit(benchmark::kMillisecond);

void SubstituteInto(benchmark::State& state) {
    BenchTables& t = Tables();
    const std::string_view values[] = {"Someone", "12", "eighty-one"};
    // Kept outside the loops so that its buffer is reused. The pass over all texts below grows it
    // to the longest result, 90 characters: 80 less 9 for the placeholders plus 19 for the values.
    std::string out;
    for (const std::string& key : t.textKeys) t.manager->GetIndexedInto(out, key, values);
    const auto before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) {
        for (int i = 0; i < kBenchSubstitutions; ++i) {
            t.manager->GetIndexedInto(out, t.textKeys[i % kBenchTexts], values);
            benchmark::DoNotOptimize(out.data());
        }
    }
    ReportPerCall(state, Testing::CountingAllocator::Allocations() - before, kBenchSubstitutions);
}
BENCHMARK(SubstituteInto)->Unit(benchmark::kMillisecond);

void SubstituteCopy(benchmark::State& state) {
    BenchTables& t = Tables();
    // Built once before the count, so that the figure shows the allocations of GetIndexed and not
    // those of its arguments.
    const std::string a = "Someone", b = "12", c = "eighty-one";
    const auto before = Testing::CountingAllocator::Allocations();
    for (auto _ : state)
        for (int i = 0; i < kBenchSubstitutions; ++i) benchmark::DoNotOptimize(t.manager->GetIndexed(t.textKeys[i % kBenchTexts], a, b, c));
    ReportPerCall(state, Testing::CountingAllocator::Allocations() - before, kBenchSubstitutions);
}
BENCHMARK(SubstituteCopy)->Unit(benchmark::kMillisecond);

void SubstituteMap(benchmark::State& state) {
    BenchTables& t = Tables();
    // The keys are the names between the braces, so "1" supplies the value for "{1}". The map is
    // also built before the count.
    const LocalizationManager::Values values = {{"0", "Someone"}, {"1", "12"}, {"2", "eighty-one"}};
    const auto before = Testing::CountingAllocator::Allocations();
    for (auto _ : state)
        for (int i = 0; i < kBenchSubstitutions; ++i) benchmark::DoNotOptimize(t.manager->Get(t.textKeys[i % kBenchTexts], values));
    ReportPerCall(state, Testing::CountingAllocator::Allocations() - before, kBenchSubstitutions);
}
BENCHMARK(SubstituteMap)->Unit(benchmark::kMillisecond);

}  // namespace
