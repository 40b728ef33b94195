// Bots on the default data: a match filled with 40 inmate bots (and the cop waves it
// brings) played for 3,600 ticks, one minute of match time, on the whole system list.
// Reported per tick: the time ("time_per_tick", the whole tick of every system) and the
// navigation path searches the bots' steering asked for ("path_searches_per_tick").

#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/sim/NavMeshAgent.h"
#include "tests/sim/systems/BotMatch.h"

namespace {

constexpr int32_t Bots = 40;
constexpr int32_t Ticks = 3600;

// The agents whose path the navigation system searches on the next tick: a new target (or
// a forced search), or the walked end of a path cut short.
int32_t SearchesDue(Match::Frame& f) {
    int32_t due = 0;
    Match::ActorIterator actors = f.GetAllActors(true);
    while (actors.Next()) {
        const Lockstep::NavMeshAgent& agent = actors.Current->NavMeshAgent;
        const bool truncatedEnd = agent.HasTarget && agent.HasPath && agent.PathTruncated &&
                                  agent.CurrentWaypoint >= agent.WaypointCount;
        if (agent.RepathRequested || truncatedEnd) {
            ++due;
        }
    }
    return due;
}

void BM_FortyBotsForAMinute(benchmark::State& state) {
    int64_t searches = 0;
    int64_t ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Match::Testing::BotMatch match(1, Bots);
        state.ResumeTiming();
        for (int32_t tick = 0; tick < Ticks; ++tick) {
            searches += SearchesDue(match.MatchFrame());
            match.Step();
        }
        ticks += Ticks;
        benchmark::DoNotOptimize(match.MatchFrame().Global()->elapsedTime);
    }
    state.counters["time_per_tick"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["path_searches_per_tick"] = benchmark::Counter(static_cast<double>(searches) / static_cast<double>(ticks));
}
BENCHMARK(BM_FortyBotsForAMinute)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
