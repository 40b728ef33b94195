#pragma once
// The ground world's index of its moving bodies' bounds (raw fixed point, both ends in): a
// uniform grid of 32 by 32 cells over the box that held every body when the bounds were
// last laid out, each cell listing the bodies whose bounds reach into it. A body that has
// since left that box counts in the nearest edge cells, so the grid misses none however far
// it went; a body over many cells (or with bounds the wrong way round) is listed apart and
// is a candidate of every query.
//
// Reaching answers what a walk over every body answers: the bodies whose bounds reach the
// query's, each by the same four comparisons, in ascending slot order. It looks only at the
// bodies listed in the query's cells, or at all of them for a query over many cells. Set
// moves a body between cells only when the cells its bounds reach change. The cells' lists
// are linked through room kept per body, so nothing allocates but a Reset to more bodies.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine::Internal {

class BodyGrid {
public:
    struct Bounds {
        std::int64_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    };

    // `count` bodies, none of them in yet; they are listed once Set (and laid out).
    void Reset(std::size_t count);
    // The body is in with these bounds: moved between cells at once when laid out.
    void Set(std::uint32_t slot, const Bounds& bounds);
    // The grid's box made again to hold every body that is in, and all listed anew.
    void Layout();
    // The bodies whose bounds reach the query's, in ascending slot order (kept until the next
    // call).
    const std::vector<std::uint32_t>& Reaching(const Bounds& query);

private:
    static constexpr int Side = 32;
    // A body over more cells than this is listed apart.
    static constexpr int MostCells = 16;
    // A query over more cells than this looks at every body.
    static constexpr int MostQueryCells = 64;

    struct Range {
        std::int16_t x0 = 0, x1 = -1, y0 = 0, y1 = -1;  // in no cell while x1 < x0
        bool apart = false;

        bool None() const { return !apart && x1 < x0; }
        int Cells() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
        friend bool operator==(const Range&, const Range&) = default;
    };
    struct Body {
        Bounds bounds;
        bool in = false;
    };

    static bool Reaches(const Bounds& body, const Bounds& query) {
        // Combined without branching: most bodies lie away from the query, and one
        // well-foreseen branch per body costs less than four ill-foreseen ones.
        return (body.minX <= query.maxX) & (query.minX <= body.maxX) & (body.minY <= query.maxY) &
               (query.minY <= body.maxY);
    }
    static int Cell(std::int64_t at, std::int64_t origin, std::int64_t size);
    static std::size_t CellAt(int x, int y) { return static_cast<std::size_t>(y * Side + x); }
    Range RangeOf(const Bounds& bounds) const;
    void List(std::uint32_t slot, const Range& range);
    void Unlist(std::uint32_t slot, const Range& range);

    std::vector<Body> _bodies;
    // Per body: the cells it is listed in (none until laid out).
    std::vector<Range> _ranges;
    bool _laidOut = false;
    std::int64_t _originX = 0, _originY = 0;
    std::int64_t _cellX = 1, _cellY = 1;
    // Per cell: the first link of its list, or -1. A body's links are its MostCells places
    // from slot * MostCells on, the k-th one in the k-th cell of its range (row by row).
    std::vector<std::int32_t> _first = std::vector<std::int32_t>(Side * Side, -1);
    std::vector<std::int32_t> _next, _previous;
    std::vector<std::uint32_t> _apart;
    std::vector<std::uint32_t> _found;
};

}  // namespace Engine::Internal
