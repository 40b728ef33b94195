// Once a match is warm (its first second played), the runner, the systems, the physics,
// the navigation, the bots, the event pools and the polled input's way through the runner
// reuse what they hold or made ready at the start: no tick after the first second
// allocates. A 16-player and a 32-player bots match are each played for a few seconds as
// cellblock-match plays them, with every allocation of the program counted by the counting
// allocator.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "apps/match/MatchPlay.h"
#include "testing/CountingAllocator.h"
#include "tests/apps/match/DefaultMatchData.h"

namespace MatchApp {
namespace {

using ::Testing::CountingAllocator;

class MatchAllocations : public ::testing::TestWithParam<int32_t> {};

TEST_P(MatchAllocations, NoTickAfterTheFirstSecondAllocates) {
    constexpr int32_t WarmUpTicks = TicksPerSecond;
    const MatchData& data = MatchApp::Testing::DefaultMatchData();
    const MatchOptions options = MatchApp::Testing::ShortMatch(2, 6 * TicksPerSecond, GetParam(), 0);
    uint64_t before = 0;
    int32_t watched = 0;
    // The ticks that allocated, with how many allocations each made.
    std::vector<std::pair<int32_t, uint64_t>> allocating;
    allocating.reserve(static_cast<size_t>(*options.Ticks));
    const ProgressCallback watch = [&](const MatchProgress& progress) {
        const uint64_t made = CountingAllocator::Allocations() - before;
        if (progress.Tick > WarmUpTicks) {
            ++watched;
            if (made != 0) {
                allocating.emplace_back(progress.Tick, made);
            }
        }
        before = CountingAllocator::Allocations();
    };
    const MatchResult result = PlayMatch(data, options, watch);
    EXPECT_EQ(result.Ticks, *options.Ticks);
    EXPECT_GT(watched, 4 * TicksPerSecond);
    std::string ticks;
    for (size_t i = 0; i < allocating.size() && i < 10; ++i) {
        ticks += " " + std::to_string(allocating[i].first) + " (" + std::to_string(allocating[i].second) + ")";
    }
    EXPECT_TRUE(allocating.empty()) << allocating.size() << " ticks allocated, first ones:" << ticks;
}

INSTANTIATE_TEST_SUITE_P(Players, MatchAllocations, ::testing::Values(16, 32),
                         [](const auto& info) { return std::to_string(info.param) + "Players"; });

}  // namespace
}  // namespace MatchApp
