#pragma once
// UniformGrid2D: the broad phase of the 2D physics. Items (given by their bounding boxes) are
// filed into the square cells of a uniform fixed-point grid laid over their common bounds;
// a query lists the items filed in the cells a box touches. Cells hold their items in index
// order, and a query returns each item once in ascending index order, so results never
// depend on addresses. The grid keeps its buffers between builds (no allocation once they
// have grown). A built grid is read-only: queries keep their bookkeeping in the caller's
// GridQueryScratch, so one grid (of a shared map asset) may serve several worlds.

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

// The marks by which a query lists each item once.
struct GridQueryScratch {
    std::vector<uint32_t> Stamp;
    uint32_t Query = 0;
};

class UniformGrid2D {
public:
    // At most this many cells along each axis; a larger area gets larger cells.
    static constexpr int32_t MaxCellsPerAxis = 256;

    void Build(std::span<const GridItem> items, FP cellSize);
    void Clear();

    // Appends to `out` (after clearing it) the indices of the items filed in cells that the
    // box [min, max] touches, ascending, each once.
    void Query(FPVector2 min, FPVector2 max, std::vector<int32_t>& out, GridQueryScratch& scratch) const;

    size_t ItemCount() const { return _itemCount; }

    int32_t Width() const { return _width; }
    int32_t Height() const { return _height; }
    FP CellSize() const { return _cellSize; }

private:
    int32_t CellX(FP x) const;
    int32_t CellY(FP y) const;

    FPVector2 _origin;
    FP _cellSize = FP::One;
    int32_t _width = 0;
    int32_t _height = 0;
    std::vector<int32_t> _cellStart;
    std::vector<int32_t> _cellFill;
    std::vector<int32_t> _items;
    size_t _itemCount = 0;
};

}  // namespace Lockstep::detail
