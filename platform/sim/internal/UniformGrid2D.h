#pragma once
// UniformGrid2D: the broad phase of the 2D physics and the point lookup of the navigation
// mesh. Items (given by their bounding boxes) are filed into the square cells of a uniform
// fixed-point grid laid over their common bounds. A query lists the items whose filed
// bounds overlap a box, each once (an item is taken only in the cell holding the low corner
// of its overlap with the box), in ascending index order, so results never depend on
// addresses. A built grid is read-only (one grid of a shared map asset may serve several
// worlds); it keeps its buffers between builds.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"

namespace Lockstep::detail {

struct GridItem {
    FPVector2 Min;
    FPVector2 Max;
    // Items left out are never returned.
    bool Include = true;
};

class UniformGrid2D {
public:
    // At most this many cells along each axis; a larger area gets larger cells.
    static constexpr int32_t MaxCellsPerAxis = 256;

    void Build(std::span<const GridItem> items, FP cellSize);
    void Clear();

    // Replaces `out` with the indices, ascending, of the included items whose bounds overlap
    // (or touch) the box [min, max]. When `out` has to grow it is given room for every
    // entry the grid has room for, so it grows again only with the grid.
    void Query(FPVector2 min, FPVector2 max, std::vector<int32_t>& out) const;

    // The cell holding p, in cell coordinates that may lie outside the grid (which then has
    // no such cell).
    void CellOf(FPVector2 p, int64_t& x, int64_t& y) const;
    // An item as a cell holds it: its index, its bounds and the cell of its low corner.
    struct Entry {
        int32_t Item;
        int32_t LowX;
        int32_t LowY;
        int32_t _padding;
        FPVector2 Min;
        FPVector2 Max;
    };
    // The items filed in cell (x, y), ascending; empty outside the grid.
    std::span<const Entry> Cell(int64_t x, int64_t y) const;

    int32_t Width() const { return _width; }
    int32_t Height() const { return _height; }
    FP CellSize() const { return _cellSize; }

private:
    // The position of cell (x, y), inside the grid, in the row-major cell lists.
    size_t CellIndex(int64_t x, int64_t y) const;
    int32_t CellX(FP x) const;
    int32_t CellY(FP y) const;

    FPVector2 _origin;
    FP _cellSize = FP::One;
    // log2 of the cell size's raw value when it is a power of two, else -1.
    int32_t _cellShift = -1;
    int32_t _width = 0;
    int32_t _height = 0;
    std::vector<int32_t> _cellStart;
    std::vector<int32_t> _cellFill;
    std::vector<Entry> _entries;
    // The cells of each item of the build under way.
    struct CellRange {
        int32_t X0, X1, Y0, Y1;
    };
    std::vector<CellRange> _ranges;
};

}  // namespace Lockstep::detail
