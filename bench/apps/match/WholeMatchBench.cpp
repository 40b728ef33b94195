// Whole matches of bots only with full pools: the most players a match takes (every one a
// bot) and the cop waves they bring, in the timed mode (the ordinary match, which always
// ends when the helicopter leaves), played on the default data from the first tick to game
// over on the local runner, as cellblock-match plays them; each iteration has its own seed. Reported: the ticks simulated
// per second of wall time ("ticks_per_second") and the ticks a match lasted
// ("ticks_per_match").

#include <benchmark/benchmark.h>

#include <cstdint>

#include "apps/match/MatchData.h"
#include "apps/match/MatchOptions.h"
#include "apps/match/MatchPlay.h"
#include "bench/apps/match/DefaultData.h"

namespace {

void BM_WholeBotMatch(benchmark::State& state) {
    const MatchApp::MatchData& data = MatchApp::Bench::DefaultData();
    MatchApp::MatchOptions options;
    options.Players = MatchApp::MatchOptions::MaxPlayers;
    int64_t ticks = 0;
    int64_t matches = 0;
    for (auto _ : state) {
        options.Seed = static_cast<int32_t>(1 + matches);
        const MatchApp::MatchResult result = MatchApp::PlayMatch(data, options);
        if (result.End == MatchApp::MatchEnd::TickLimit) {
            state.SkipWithError("a match ran to its tick limit without ending");
            break;
        }
        ticks += result.Ticks;
        ++matches;
        benchmark::DoNotOptimize(result.Checksum);
    }
    state.counters["ticks_per_second"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
    if (matches > 0) {
        state.counters["ticks_per_match"] = benchmark::Counter(static_cast<double>(ticks) / static_cast<double>(matches));
    }
}

BENCHMARK(BM_WholeBotMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
