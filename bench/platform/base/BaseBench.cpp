// Costs of the base library's hot paths: composite formatting of log lines, number texts,
// and capturing the current stack (once its addresses are known).

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>

#include "platform/base/Culture.h"
#include "platform/base/Format.h"
#include "platform/base/StackTrace.h"

namespace {

// Times one text conversion or one stack capture per pass, on constant inputs. The library's
// formatter and snprintf build the same kind of log line, and the plain double text and to_chars
// both write 1.0 / 3.0, so each pair can be read as cost against baseline.
void BM_FormatLogLine(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Base::FormatV("{0} took {1:F2} ms ({2}%)", "Update", 3.14159, 42));
    }
}
BENCHMARK(BM_FormatLogLine);

void BM_SnprintfLogLine(benchmark::State& state) {
    char buf[128];
    for (auto _ : state) {
        // Writes "Update took 3.14 ms (42%)", 25 characters and the terminator, well inside the
        // 128 bytes; %% prints a single percent sign.
        std::snprintf(buf, sizeof buf, "%s took %.2f ms (%d%%)", "Update", 3.14159, 42);
        benchmark::DoNotOptimize(buf);
    }
}
BENCHMARK(BM_SnprintfLogLine);

void BM_DoublePlainText(benchmark::State& state) {
    // Built before the loop, so wrapping the double is not part of the measured time.
    const Base::FormatArg value(1.0 / 3.0);
    for (auto _ : state) benchmark::DoNotOptimize(value.ToString({}, Base::Culture::Invariant()));
}
BENCHMARK(BM_DoublePlainText);

void BM_DoubleFixed5(benchmark::State& state) {
    const Base::FormatArg value(1234.56789);
    for (auto _ : state) benchmark::DoNotOptimize(value.ToString("0.00000", Base::Culture::Invariant()));
}
BENCHMARK(BM_DoubleFixed5);

void BM_ToCharsShortest(benchmark::State& state) {
    char buf[64];
    for (auto _ : state) {
        // Without a format or precision, to_chars writes the shortest text that reads back as the
        // same double. It adds no terminator, so r.ptr is the only mark of the end.
        auto r = std::to_chars(buf, buf + sizeof buf, 1.0 / 3.0);
        benchmark::DoNotOptimize(r.ptr);
    }
}
BENCHMARK(BM_ToCharsShortest);

void BM_CaptureCurrent(benchmark::State& state) {
    benchmark::DoNotOptimize(Base::StackTrace::CaptureCurrent());  // resolves and caches the addresses
    for (auto _ : state) benchmark::DoNotOptimize(Base::StackTrace::CaptureCurrent());
}
BENCHMARK(BM_CaptureCurrent);

}  // namespace
