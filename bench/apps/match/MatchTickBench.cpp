// The cost of one tick of a whole match: bots-only matches of 16 and 32 players in the
// timed mode, played on the default data from the first tick to game over as
// cellblock-match plays them (seeds 1, 2, 3, one per iteration). Each tick is timed from the
// end of the previous one to its own end (the runner's whole Step: the frame copy, the
// systems, the event delivery, the checksum every second, and the program's watch of the
// frame), and its heap allocations are counted with the counting allocator this program
// links. Reported: microseconds per tick (median over the ticks of every match, and mean),
// allocations per tick after the first second of play, and in the first second.
//
// Beside them, on a mid-match frame of the 16-player match (tick 6000): the frame copy
// the runner makes every verified tick and the frame checksum, with a plain memcpy of the
// bytes the copy moves as the baseline.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "apps/match/MatchData.h"
#include "apps/match/MatchOptions.h"
#include "apps/match/MatchPlay.h"
#include "bench/apps/match/DefaultData.h"
#include "platform/sim/InputFlags.h"
#include "platform/sim/InputProvider.h"
#include "platform/sim/Runner.h"
#include "sim/state/Entities.h"
#include "sim/state/EntityKinds.h"
#include "sim/state/Frame.h"
#include "testing/CountingAllocator.h"

namespace {

using Clock = std::chrono::steady_clock;
using Testing::CountingAllocator;

constexpr int32_t WarmUpTicks = MatchApp::TicksPerSecond;

void BM_MatchTick(benchmark::State& state) {
    MatchApp::MatchOptions options;
    options.Players = static_cast<int32_t>(state.range(0));
    std::vector<double> micros;
    micros.reserve(3 * 20'000);
    uint64_t warmAllocations = 0;
    uint64_t steadyAllocations = 0;
    int64_t warmTicks = 0;
    int64_t steadyTicks = 0;
    int32_t matches = 0;
    for (auto _ : state) {
        options.Seed = 1 + matches;
        Clock::time_point last{};
        uint64_t lastCount = 0;
        const MatchApp::ProgressCallback watch = [&](const MatchApp::MatchProgress& progress) {
            const Clock::time_point now = Clock::now();
            const uint64_t count = CountingAllocator::Allocations();
            if (progress.Tick > 1) {
                micros.push_back(std::chrono::duration<double, std::micro>(now - last).count());
                const uint64_t made = count - lastCount;
                if (progress.Tick > WarmUpTicks) {
                    steadyAllocations += made;
                    ++steadyTicks;
                } else {
                    warmAllocations += made;
                    ++warmTicks;
                }
            }
            last = Clock::now();
            lastCount = CountingAllocator::Allocations();
        };
        const MatchApp::MatchResult result = MatchApp::PlayMatch(MatchApp::Bench::DefaultData(), options, watch);
        if (result.End == MatchApp::MatchEnd::TickLimit) {
            state.SkipWithError("a match ran to its tick limit without ending");
            break;
        }
        ++matches;
        benchmark::DoNotOptimize(result.Checksum);
    }
    if (micros.empty()) {
        return;
    }
    double sum = 0;
    for (const double m : micros) sum += m;
    std::nth_element(micros.begin(), micros.begin() + static_cast<std::ptrdiff_t>(micros.size() / 2), micros.end());
    state.counters["us_per_tick_median"] = micros[micros.size() / 2];
    state.counters["us_per_tick_mean"] = sum / static_cast<double>(micros.size());
    state.counters["allocs_per_tick"] =
        steadyTicks > 0 ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyTicks) : 0.0;
    state.counters["allocs_per_tick_first_second"] =
        warmTicks > 0 ? static_cast<double>(warmAllocations) / static_cast<double>(warmTicks) : 0.0;
    state.counters["ticks"] = static_cast<double>(micros.size() + static_cast<size_t>(matches));
}
BENCHMARK(BM_MatchTick)->ArgName("players")->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond)->Iterations(3);

// Polls the empty input: the bots play alone.
class NoInput final : public Lockstep::InputProvider {
public:
    void PollInput(int32_t player, Lockstep::PolledInput& polled) override {
        (void)player;
        polled.Bytes.clear();
        polled.Flags = Lockstep::InputFlags::Repeatable;
    }
};

// The 16-player match of seed 2 played to tick 6000 on the local runner.
struct MidMatch16 {
    MidMatch16() : setup(MatchApp::CreateSimulation(MatchApp::Bench::DefaultData(), Options())), runner(setup) {
        Lockstep::StartParams params;
        params.Mode = Lockstep::GameMode::Local;
        params.Config.SimulationRate = MatchApp::TicksPerSecond;
        params.Config.InputDelay = 0;
        params.Input = &input;
        runner.Start("bench", std::move(params));
        while (runner.VerifiedTick() < 6000) {
            runner.Step();
        }
    }
    ~MidMatch16() { runner.Shutdown(); }

    static MatchApp::MatchOptions Options() {
        MatchApp::MatchOptions options;
        options.Seed = 2;
        options.Players = 16;
        return options;
    }
    const Match::Frame& Frame() const { return static_cast<const Match::Frame&>(*runner.VerifiedFrame()); }
    std::unique_ptr<Lockstep::FrameBase> NewFrame() {
        return setup.CreateFrame(std::make_shared<Lockstep::EventDelivery>(setup.EventTypeCount));
    }
    // The bytes of the frame's blocks in use: the global record, the slots each pool has
    // handed out so far and the pool headers.
    int64_t LiveBytes() const {
        const Match::_entities_& store = *Frame().Entities();
        int64_t bytes = static_cast<int64_t>(sizeof(Match::_globals_));
#define MATCH_BENCH_LIVE_BYTES(Kind, Id, Capacity) \
    bytes += static_cast<int64_t>(store.Kind##Header.Count) * static_cast<int64_t>(sizeof(Match::Kind));
        MATCH_ENTITY_KINDS(MATCH_BENCH_LIVE_BYTES)
#undef MATCH_BENCH_LIVE_BYTES
        return bytes + static_cast<int64_t>(sizeof(Match::EntityCollectionHeader) * 11);
    }

    Lockstep::SimulationSetup setup;
    NoInput input;
    Lockstep::Runner runner;
};

MidMatch16& Mid() {
    static MidMatch16 match;
    return match;
}

int64_t WholeFrameBytes() { return static_cast<int64_t>(sizeof(Match::_globals_) + sizeof(Match::_entities_)); }

void BM_CopyFromMidMatch16(benchmark::State& state) {
    MidMatch16& match = Mid();
    std::unique_ptr<Lockstep::FrameBase> target = match.NewFrame();
    target->CopyFrom(match.Frame());
    for (auto _ : state) {
        target->CopyFrom(match.Frame());
        benchmark::DoNotOptimize(target.get());
        benchmark::ClobberMemory();
    }
    state.counters["live_bytes"] = static_cast<double>(match.LiveBytes());
    state.counters["frame_bytes"] = static_cast<double>(WholeFrameBytes());
    target->Reset();
    target->Free();
}
BENCHMARK(BM_CopyFromMidMatch16)->Unit(benchmark::kMicrosecond);

// The baselines: memcpy of the whole frame's bytes, and of the bytes in use.
void BM_MemcpyMidMatch16(benchmark::State& state) {
    const int64_t bytes = state.range(0) != 0 ? Mid().LiveBytes() : WholeFrameBytes();
    std::vector<unsigned char> from(static_cast<size_t>(bytes), 1);
    std::vector<unsigned char> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_MemcpyMidMatch16)->ArgName("live")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ChecksumMidMatch16(benchmark::State& state) {
    const Match::Frame& frame = Mid().Frame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(frame.CalculateChecksum());
    }
    state.SetBytesProcessed(state.iterations() * WholeFrameBytes());
}
BENCHMARK(BM_ChecksumMidMatch16)->Unit(benchmark::kMicrosecond);

}  // namespace
