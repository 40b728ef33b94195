#include "platform/sim/internal/UniformGrid2D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Lockstep::detail {
namespace {

FPVector2 Raw(int64_t x, int64_t y) { return {FP::FromRaw(x), FP::FromRaw(y)}; }

constexpr int64_t Lowest = INT64_MIN;
constexpr int64_t Highest = INT64_MAX;

TEST(UniformGrid2D, ExtentsAcrossTheWholeRangeAreFiledAndFoundWithoutOverflow) {
    // Bounds as far apart as the numbers go (a snapshot may hold any), next to a unit box.
    const std::vector<GridItem> items = {
        {Raw(Lowest, Lowest), Raw(Highest, Highest)},          // 0: everything
        {Raw(0, 0), Raw(FP::One.RawValue, FP::One.RawValue)},  // 1: a unit box
        {Raw(Lowest, Lowest), Raw(Lowest + 10, Lowest + 10)},  // 2: at the low corner
        {Raw(Highest - 10, Highest - 10), Raw(Highest, Highest)},  // 3: at the high corner
        {Raw(Highest, Lowest), Raw(Lowest, Highest)},          // 4: inside out, never found
    };
    UniformGrid2D grid;
    grid.Build(items, FP::One);
    EXPECT_LE(grid.Width(), UniformGrid2D::MaxCellsPerAxis);
    EXPECT_LE(grid.Height(), UniformGrid2D::MaxCellsPerAxis);

    const struct {
        FPVector2 Min;
        FPVector2 Max;
        std::vector<int32_t> Found;
    } queries[] = {
        {Raw(0, 0), Raw(1, 1), {0, 1}},
        {Raw(Lowest, Lowest), Raw(Lowest, Lowest), {0, 2}},
        {Raw(Highest, Highest), Raw(Highest, Highest), {0, 3}},
        {Raw(Lowest, Lowest), Raw(Highest, Highest), {0, 1, 2, 3}},
        {Raw(Highest, Highest), Raw(Lowest, Lowest), {}},
    };
    std::vector<int32_t> found;
    for (const auto& query : queries) {
        grid.Query(query.Min, query.Max, found);
        EXPECT_EQ(found, query.Found);
    }

    // The cell of a point at either end of the range is a cell of the grid.
    for (const FPVector2 p : {Raw(Lowest, Lowest), Raw(Highest, Highest)}) {
        int64_t x = -1, y = -1;
        grid.CellOf(p, x, y);
        EXPECT_GE(x, 0);
        EXPECT_LT(x, grid.Width());
        EXPECT_GE(y, 0);
        EXPECT_LT(y, grid.Height());
        EXPECT_FALSE(grid.Cell(x, y).empty());
    }
}

TEST(UniformGrid2D, APointFarOutsideASmallGridHasACellFarAwayThatHoldsNothing) {
    // One cell of one raw unit, just below zero: the ends of the range lie about 2^63 cells
    // away, further than their distance from the grid's origin fits 64 bits.
    const std::vector<GridItem> items = {{Raw(-1, -1), Raw(-1, -1)}};
    UniformGrid2D grid;
    grid.Build(items, FP::FromRaw(1));
    EXPECT_EQ(grid.Width(), 1);
    for (const FPVector2 p : {Raw(Lowest, Highest), Raw(Highest, Lowest)}) {
        int64_t x = 0, y = 0;
        grid.CellOf(p, x, y);
        EXPECT_TRUE(x < 0 || x >= grid.Width());
        EXPECT_TRUE(y < 0 || y >= grid.Height());
        // Room left for a caller's sums of a cell coordinate and a cell count.
        EXPECT_LT(x, INT64_MAX / 4);
        EXPECT_GT(x, INT64_MIN / 4);
        EXPECT_TRUE(grid.Cell(x, y).empty());
    }
    std::vector<int32_t> found;
    grid.Query(Raw(Lowest, Lowest), Raw(Highest, Highest), found);
    EXPECT_EQ(found, std::vector<int32_t>{0});
}

// Cell coordinates are floor((p - origin) / size) on either side of the origin, whether the
// cell size is a power of two (worked out by shifting) or not (by dividing).
TEST(UniformGrid2D, CellsAreTheFloorOfTheOffsetOverTheCellSizeForEverySize) {
    const int64_t origin = -3 * FP::RawOne;
    const std::vector<GridItem> items = {{Raw(origin, origin), Raw(5 * FP::RawOne, 5 * FP::RawOne)}};
    for (const int64_t size : {int64_t{1}, int64_t{2} * FP::RawOne, int64_t{3} * FP::RawOne, FP::RawOne / 2, FP::RawOne / 2 + 1}) {
        UniformGrid2D grid;
        grid.Build(items, FP::FromRaw(size));
        const int64_t cell = grid.CellSize().RawValue;  // larger than asked when the grid would be too wide
        for (int64_t offset = -7 * FP::RawOne; offset <= 7 * FP::RawOne; offset += FP::RawOne / 4 + 1) {
            int64_t x = 0, y = 0;
            grid.CellOf(Raw(origin + offset, origin - offset), x, y);
            const auto floorDiv = [](int64_t a, int64_t b) { return a / b - ((a % b != 0 && a < 0) ? 1 : 0); };
            ASSERT_EQ(x, floorDiv(offset, cell)) << cell << " " << offset;
            ASSERT_EQ(y, floorDiv(-offset, cell)) << cell << " " << offset;
        }
    }
}

}  // namespace
}  // namespace Lockstep::detail
