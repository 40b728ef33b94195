// Once a match is warm (its first second played), the runner, the systems, the physics,
// the navigation, the bots and the polled input's way through the runner reuse what they
// hold. What still allocates is, now and then, a list growing past its largest size so far;
// so for now the ticks after the first second may allocate at most MaxAllocationsPerTick on
// average, which keeps the per-tick allocations of the queries, assertions, rule lists and
// input path (about 80 a tick before) from coming back. A 16-player bots match
// is played for a few seconds as cellblock-match plays it, with every allocation of the
// program counted by the counting allocator.

#include <gtest/gtest.h>

#include <cstdint>

#include "apps/match/MatchPlay.h"
#include "testing/CountingAllocator.h"
#include "tests/apps/match/DefaultMatchData.h"

namespace MatchApp {
namespace {

using ::Testing::CountingAllocator;

TEST(MatchAllocations, AfterTheFirstSecondATickAllocatesOnlyNowAndThenOnAverage) {
    constexpr int32_t WarmUpTicks = TicksPerSecond;
    constexpr double MaxAllocationsPerTick = 2.0;
    const MatchData& data = MatchApp::Testing::DefaultMatchData();
    const MatchOptions options = MatchApp::Testing::ShortMatch(2, 6 * TicksPerSecond, 16, 0);
    uint64_t before = 0;
    uint64_t allocations = 0;
    int32_t ticks = 0;
    const ProgressCallback watch = [&](const MatchProgress& progress) {
        const uint64_t now = CountingAllocator::Allocations();
        if (progress.Tick > WarmUpTicks) {
            allocations += now - before;
            ++ticks;
        }
        before = CountingAllocator::Allocations();
    };
    const MatchResult result = PlayMatch(data, options, watch);
    EXPECT_EQ(result.Ticks, *options.Ticks);
    ASSERT_GT(ticks, 0);
    const double perTick = static_cast<double>(allocations) / static_cast<double>(ticks);
    EXPECT_LE(perTick, MaxAllocationsPerTick) << allocations << " allocations in " << ticks << " ticks";
}

}  // namespace
}  // namespace MatchApp
