// Path searches on the grid test map (a dozen rooms joined by doorways): 10,000 searches
// between random points of random rooms per iteration, each with one doorway closed. The
// baseline is the same number of straight-line distances between the same points.

#include <benchmark/benchmark.h>

#include "platform/sim/NavMesh.h"
#include "platform/sim/NavMeshPathfinder.h"
#include "platform/sim/RNGSession.h"
#include "tests/platform/sim/GridTestMap.h"

namespace Lockstep {
namespace {

using namespace Testing;

struct Trip {
    FPVector2 From;
    FPVector2 To;
    uint64_t Closed;
};

std::vector<Trip> Trips(size_t count) {
    RNGSession rng(99);
    std::vector<Trip> trips(count);
    for (Trip& trip : trips) {
        const int32_t a = rng.Next(0, 12);
        const int32_t b = rng.Next(0, 12);
        const FPVector2 offsetA{rng.Next(-FP::FromInt(4), FP::FromInt(4)), rng.Next(-FP::FromInt(4), FP::FromInt(4))};
        const FPVector2 offsetB{rng.Next(-FP::FromInt(4), FP::FromInt(4)), rng.Next(-FP::FromInt(4), FP::FromInt(4))};
        trip = {GridRoomCenter(a % 4, a / 4) + offsetA, GridRoomCenter(b % 4, b / 4) + offsetB, uint64_t{1} << rng.Next(0, 17)};
    }
    return trips;
}

void BM_NavMesh10000PathSearches(benchmark::State& state) {
    NavMesh mesh;
    BuildGridNavMesh(mesh, 4, 3);
    NavMeshPathfinder finder;
    const std::vector<Trip> trips = Trips(10000);
    std::vector<FPVector2> corners;
    for (auto _ : state) {
        size_t found = 0;
        for (const Trip& trip : trips) {
            found += finder.FindPath(mesh, trip.From, trip.To, trip.Closed, corners) ? corners.size() : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(trips.size()));
}
BENCHMARK(BM_NavMesh10000PathSearches)->Unit(benchmark::kMillisecond);

void BM_Baseline10000StraightDistances(benchmark::State& state) {
    const std::vector<Trip> trips = Trips(10000);
    for (auto _ : state) {
        FP total;
        for (const Trip& trip : trips) {
            total += FPVector2::Distance(trip.From, trip.To);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(trips.size()));
}
BENCHMARK(BM_Baseline10000StraightDistances)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Lockstep
