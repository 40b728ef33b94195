// Throughput of the fixed-point operations a tick is made of, and of the frame checksum's
// CRC-64 (aim: at least 2 GB/s over 1 MiB).

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/sim/Crc64.h"
#include "platform/sim/FPMath.h"
#include "platform/sim/FPVector2.h"
#include "platform/sim/RNGSession.h"

namespace Lockstep {
namespace {

// Times single fixed-point operations over arrays of prepared operands, and the CRC-64 forms over
// one block of bytes. Operands are drawn before the timed loop, and each result goes to
// DoNotOptimize so that the work cannot be dropped as unused. The generator restarts from the same
// seed on every call, so equal arguments give equal values from run to run. The arithmetic
// benchmarks report items per second, the checksum bytes per second.
std::vector<FP> Operands(size_t count, int64_t low, int64_t high) {
    RNGSession rng(77);
    std::vector<FP> values(count);
    for (FP& value : values) {
        // The bounds are raw representations, not whole numbers, so callers scale them before
        // passing them in.
        value = rng.Next(FP::FromRaw(low), FP::FromRaw(high));
    }
    return values;
}

void BM_FPMultiply(benchmark::State& state) {
    const auto a = Operands(1024, -100 * 65536, 100 * 65536);
    const auto b = Operands(1024, -100 * 65536, 100 * 65536);
    for (auto _ : state) {
        for (size_t i = 0; i < a.size(); ++i) {
            benchmark::DoNotOptimize(a[i] * b[i]);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(a.size()));
}
BENCHMARK(BM_FPMultiply);

void BM_FPDivide(benchmark::State& state) {
    const auto a = Operands(1024, -100 * 65536, 100 * 65536);
    // The divisors start at raw 65536, which keeps them positive and rules out a division by zero.
    const auto b = Operands(1024, 65536, 50 * 65536);
    for (auto _ : state) {
        for (size_t i = 0; i < a.size(); ++i) {
            benchmark::DoNotOptimize(a[i] / b[i]);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(a.size()));
}
BENCHMARK(BM_FPDivide);

void BM_FPSqrt(benchmark::State& state) {
    // Starts at 0 so that no negative value reaches the root. The upper bound is multiplied as an
    // int before it widens: 10000 * 65536 = 655,360,000 fits, but a factor of 32768 would
    // overflow.
    const auto a = Operands(1024, 0, 10000 * 65536);
    for (auto _ : state) {
        for (FP value : a) {
            benchmark::DoNotOptimize(FPMath::Sqrt(value));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(a.size()));
}
BENCHMARK(BM_FPSqrt);

void BM_FPSin(benchmark::State& state) {
    const auto a = Operands(1024, -1000 * 65536, 1000 * 65536);
    for (auto _ : state) {
        for (FP value : a) {
            benchmark::DoNotOptimize(FPMath::Sin(value));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(a.size()));
}
BENCHMARK(BM_FPSin);

void BM_FPAtan2(benchmark::State& state) {
    const auto a = Operands(1024, -100 * 65536, 100 * 65536);
    const auto b = Operands(1024, -100 * 65536, 100 * 65536);
    for (auto _ : state) {
        for (size_t i = 0; i < a.size(); ++i) {
            benchmark::DoNotOptimize(FPMath::Atan2(a[i], b[i]));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(a.size()));
}
BENCHMARK(BM_FPAtan2);

void BM_FPVector2Normalized(benchmark::State& state) {
    const auto a = Operands(1024, -100 * 65536, 100 * 65536);
    for (auto _ : state) {
        // Neighbouring values form overlapping vectors, (a[0], a[1]), then (a[1], a[2]), so 1,024
        // values give 1,023 vectors. The item count below subtracts one to match.
        for (size_t i = 0; i + 1 < a.size(); ++i) {
            benchmark::DoNotOptimize(FPVector2(a[i], a[i + 1]).Normalized());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(a.size() - 1));
}
BENCHMARK(BM_FPVector2Normalized);

// The checksum as the frames use it (form 0: the widest form the processor has), and each
// form on its own: 1 the table form, 2 the folding form, 3 the wide folding form.
void BM_Crc64OneMiB(benchmark::State& state) {
    std::vector<uint8_t> bytes(1 << 20);
    RNGSession rng(5);
    for (auto& b : bytes) {
        b = static_cast<uint8_t>(rng.NextUInt64());
    }
    using Form = uint64_t (*)(const void*, size_t, uint64_t);
    // Indexed by the benchmark's argument, as is the availability list below; both must keep the
    // same order and cover the whole registered range.
    const Form forms[] = {&Crc64::Compute, &Crc64::ComputeTable, &Crc64::ComputeFolding, &Crc64::ComputeWideFolding};
    // The first two entries need no processor check; the folding forms are asked for at run time.
    const bool has[] = {true, true, Crc64::HasFolding(), Crc64::HasWideFolding()};
    const auto form = static_cast<size_t>(state.range(0));
    // Checked before the loop, so a form the processor lacks is never called; its run is reported
    // as skipped with an error.
    if (!has[form]) {
        state.SkipWithError("this processor has no such form");
        return;
    }
    for (auto _ : state) {
        // Every call starts from 0 over the same bytes, so iterations do not feed into one
        // another.
        benchmark::DoNotOptimize(forms[form](bytes.data(), bytes.size(), 0));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
// DenseRange includes both ends, giving four runs, 0 to 3. A new form needs an entry in both
// arrays before this range grows.
BENCHMARK(BM_Crc64OneMiB)->ArgName("form")->DenseRange(0, 3);

}  // namespace
}  // namespace Lockstep
