// The running average and the running median: their windows, when the average is computed,
// and which values the median reads.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/diagnostics/profiling/AverageOf.h"
#include "framework/diagnostics/profiling/MedianOf.h"

namespace Framework::Diagnostics {
namespace {

TEST(RunningStatisticsTest, TheAverageCountsItsWindowAndIsComputedAtEveryFeedOnlyWithAutoUpdate) {
    const struct {
        std::int32_t range;
        bool autoUpdate;
        std::vector<float> fed;
        float beforeProcess;
        float afterProcess;
    } cases[] = {
        {3, true, {1, 2, 3, 4}, 3, 3},          // the window holds 2, 3, 4
        {3, false, {1, 2, 3, 4}, 0, 3},         // 0 until computed
        {-1, true, {1, 2, 3, 4}, 2.5f, 2.5f},   // unbounded
        {0, false, {10, 20}, 0, 15},            // zero is unbounded too
        {1, true, {5, 7, 9}, 9, 9},
        {2, true, {1, 2, 3, 4, 5, 6, 7}, 6.5f, 6.5f},  // the window goes round more than once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        AverageOf average(c.range, c.autoUpdate);
        for (float v : c.fed) average.Feed(v);
        EXPECT_FLOAT_EQ(average.Average(), c.beforeProcess);
        average.ProcessAverage();
        EXPECT_FLOAT_EQ(average.Average(), c.afterProcess);
    }
    AverageOf never(true);
    EXPECT_EQ(never.Average(), 0);
    never.ProcessAverage();
    EXPECT_TRUE(std::isnan(never.Average()));
}

TEST(RunningStatisticsTest, TheMedianReadsTheMiddleValueAndFromFourValuesItsNeighbours) {
    const struct {
        std::int32_t range;
        std::vector<float> fed;
        float median;
    } cases[] = {
        {-1, {4}, 4},
        {-1, {7, 3}, 7},
        {-1, {9, 1, 5}, 5},               // three values: the middle one
        {-1, {4, 2, 3, 1}, 3},            // index 2 and its neighbours: (2 + 3 + 4) / 3
        {-1, {1, 2, 3, 4, 5}, 3},
        {-1, {7, 1, 6, 2, 5, 3, 4}, 4},   // seven: index 3, (3 + 4 + 5) / 3
        {-1, {2, 2, 2, 8, 8}, 4},         // equal values
        {3, {100, 1, 2, 3}, 2},           // bounded: 100 came first and leaves
        {3, {1, 2, 3, 100, 200}, 100},    // 3, 100, 200 kept
        {2, {5, 5, 1, 5}, 5},             // 1, 5 kept after 5, 5 left
    };
    for (const auto& c : cases) {
        MedianOf median = c.range > 0 ? MedianOf(c.range) : MedianOf();
        EXPECT_EQ(median.Median(), 0);
        for (float v : c.fed) median.Feed(v);
        EXPECT_FLOAT_EQ(median.Median(), c.median) << c.fed.size() << " values, range " << c.range;
    }
}

}  // namespace
}  // namespace Framework::Diagnostics
