// The buffer-keeping list and the string builder against the standard containers on the
// hot-path patterns they exist for: fill-and-clear every frame, and numbers appended to a
// reused text.

#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

#include "core/ListNotReleased.h"
#include "core/StringFast.h"

namespace {

// Times n appends and one Clear per pass on a list that lives across passes, so a buffer kept by
// Clear is reused from the second pass on. VectorPushBackClear runs the same steps on a
// std::vector; keep the two alike, or their times no longer compare.
void ListNotReleasedAddClear(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Framework::ListNotReleased<long long> list;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) list.Add(i);
        // Has to come before Clear: it makes the filled buffer count as used, so the appends can't
        // be dropped as dead stores.
        benchmark::DoNotOptimize(list.buffer.data());
        list.Clear();
    }
    // Counts elements, not passes, so the rates for 30 and 1000 can be compared.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(ListNotReleasedAddClear)->Arg(30)->Arg(1000);

void VectorPushBackClear(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // No reserve: the first pass pays for growth, and clear() leaves the capacity alone for the
    // later ones.
    std::vector<long long> list;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) list.push_back(i);
        benchmark::DoNotOptimize(list.data());
        list.clear();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(VectorPushBackClear)->Arg(30)->Arg(1000);

void StringFastIntegers(benchmark::State& state) {
    Framework::StringFast sb(256);
    for (auto _ : state) {
        sb.Clear();
        // Twenty values from -123450 to 111105, zero included, so signs and different lengths are
        // covered. The 20 in SetItemsProcessed must follow these bounds.
        for (int i = -10; i < 10; ++i) sb.Add(i * 12345).Sep();
        benchmark::DoNotOptimize(sb.ToString().data());
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(StringFastIntegers);

void StringToCharsIntegers(benchmark::State& state) {
    std::string text;
    // One pass writes 109 characters of numbers and 60 of separators, 169 in all, so the text
    // never outgrows this.
    text.reserve(256);
    char digits[16];
    for (auto _ : state) {
        text.clear();
        for (int i = -10; i < 10; ++i) {
            // to_chars writes no terminating zero, so the returned end is what bounds the append.
            // Its error code is not looked at, which holds because even the longest 32-bit int
            // takes 11 of the 16 characters.
            const auto end = std::to_chars(digits, digits + sizeof digits, i * 12345).ptr;
            text.append(digits, end).append(" | ");
        }
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(StringToCharsIntegers);

void StringFastFloats(benchmark::State& state) {
    Framework::StringFast sb(256);
    for (auto _ : state) {
        sb.Clear();
        for (int i = 0; i < 20; ++i) sb.Add(static_cast<float>(i) * 1.37f, 2).Sep();
        benchmark::DoNotOptimize(sb.ToString().data());
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(StringFastFloats);

void StringToCharsFloats(benchmark::State& state) {
    std::string text;
    text.reserve(256);
    // Enough for these values, the longest being 19 * 1.37 as "26.03". Fixed notation of a very
    // large float has up to 39 digits before the point and would not fit.
    char digits[32];
    for (auto _ : state) {
        text.clear();
        for (int i = 0; i < 20; ++i) {
            const auto end =
                std::to_chars(digits, digits + sizeof digits, static_cast<float>(i) * 1.37f, std::chars_format::fixed, 2).ptr;
            text.append(digits, end).append(" | ");
        }
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(StringToCharsFloats);

}  // namespace
