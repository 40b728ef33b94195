/*
 * Keeps each body's bounds and, once laid out, lists the body in the grid cells they reach, so
 * that a query tests only nearby bodies. Reset comes first, then Set for the bodies, then Layout;
 * until Layout has run, Set only stores bounds and Reaching walks every body. RangeOf turns bounds
 * into cells for bodies and queries alike, and List and Unlist keep the linked lists in step with
 * the stored ranges.
 */
#include "platform/engine/physics/BodyGrid.h"

#include <algorithm>
#include <limits>

#include "platform/sim/FP.h"

namespace Engine::Internal {

void BodyGrid::Reset(std::size_t count) {
    _bodies.assign(count, Body{});
    _ranges.assign(count, Range{});
    _laidOut = false;
    std::fill(_first.begin(), _first.end(), -1);
    _next.assign(count * MostCells, -1);
    _previous.assign(count * MostCells, -1);
    _apart.clear();
    // A slot stands at most once in either list, so room for count entries is enough for both.
    _apart.reserve(count);
    _found.reserve(count);
}

void BodyGrid::Set(std::uint32_t slot, const Bounds& bounds) {
    if (slot >= _bodies.size()) return;
    _bodies[slot] = {bounds, true};
    if (!_laidOut) return;
    const Range range = RangeOf(bounds);
    // The links still hold; the new bounds are already stored, and Reaching compares against
    // those.
    if (range == _ranges[slot]) return;
    // Must get the old range, which tells where the links are. A body not in before has an empty
    // range, so nothing is unlinked.
    Unlist(slot, _ranges[slot]);
    List(slot, range);
    _ranges[slot] = range;
}

void BodyGrid::Layout() {
    std::fill(_first.begin(), _first.end(), -1);
    _apart.clear();
    std::int64_t minX = std::numeric_limits<std::int64_t>::max(), minY = minX;
    std::int64_t maxX = std::numeric_limits<std::int64_t>::min(), maxY = maxX;
    for (const Body& body : _bodies) {
        if (!body.in || body.bounds.minX > body.bounds.maxX || body.bounds.minY > body.bounds.maxY) continue;
        minX = std::min(minX, body.bounds.minX);
        maxX = std::max(maxX, body.bounds.maxX);
        minY = std::min(minY, body.bounds.minY);
        maxY = std::max(maxY, body.bounds.maxY);
    }
    // Cells that together cover the box (at least one raw unit each).
    auto cellSize = [](std::int64_t low, std::int64_t high) -> std::int64_t {
        // No body gave an extent: any positive size will do, and 1 keeps Cell from dividing by
        // zero.
        if (low > high) return 1;
        // The extent of two 64-bit ends may not fit in 64 bits. Rounded up, an extent of 100 gives
        // cells of 4, and 32 of them cover 128.
        const Lockstep::Int128 extent = Lockstep::Int128{high} - low + 1;
        return static_cast<std::int64_t>((extent + Side - 1) / Side);
    };
    _originX = minX <= maxX ? minX : 0;
    _originY = minY <= maxY ? minY : 0;
    _cellX = cellSize(minX, maxX);
    _cellY = cellSize(minY, maxY);
    _laidOut = true;
    for (std::size_t slot = 0; slot < _bodies.size(); ++slot) {
        const auto at = static_cast<std::uint32_t>(slot);
        _ranges[slot] = _bodies[slot].in ? RangeOf(_bodies[slot].bounds) : Range{};
        List(at, _ranges[slot]);
    }
}

const std::vector<std::uint32_t>& BodyGrid::Reaching(const Bounds& query) {
    _found.clear();
    const Range range = _laidOut ? RangeOf(query) : Range{};
    // A query of 8 by 8 cells still uses the grid; one of 9 by 8 walks all bodies, which are then
    // found in slot order without sorting.
    if (!_laidOut || range.apart || range.Cells() > MostQueryCells) {
        for (std::size_t slot = 0; slot < _bodies.size(); ++slot)
            if (_bodies[slot].in & Reaches(_bodies[slot].bounds, query)) _found.push_back(static_cast<std::uint32_t>(slot));
        return _found;
    }
    for (int y = range.y0; y <= range.y1; ++y)
        for (int x = range.x0; x <= range.x1; ++x)
            for (std::int32_t link = _first[CellAt(x, y)]; link >= 0; link = _next[static_cast<std::size_t>(link)]) {
                // A body owns 16 links in a row, so link 35 belongs to slot 2.
                const auto slot = static_cast<std::uint32_t>(link / MostCells);
                // A body over several of the query's cells is taken in the first of them only.
                const Range& in = _ranges[slot];
                // With the body in columns 3 to 5 and the query in 4 to 8, only column 4 passes;
                // rows work the same way.
                if (x != std::max(in.x0, range.x0) || y != std::max(in.y0, range.y0)) continue;
                if (Reaches(_bodies[slot].bounds, query)) _found.push_back(slot);
            }
    for (const std::uint32_t slot : _apart)
        if (Reaches(_bodies[slot].bounds, query)) _found.push_back(slot);
    // The cells' lists run from the latest listed body back, so the order has to be restored here.
    std::sort(_found.begin(), _found.end());
    return _found;
}

// Clamping keeps the order of positions, so bounds that overlap share a cell even outside the box.
// With origin 0 and size 4, 99 falls in cell 24, and 500 in cell 31 instead of 125.
int BodyGrid::Cell(std::int64_t at, std::int64_t origin, std::int64_t size) {
    if (at <= origin) return 0;
    const Lockstep::Int128 cell = (Lockstep::Int128{at} - origin) / size;
    return cell >= Side ? Side - 1 : static_cast<int>(cell);
}

BodyGrid::Range BodyGrid::RangeOf(const Bounds& bounds) const {
    Range range;
    // Bounds the wrong way round still meet some queries: such a body is every query's
    // candidate.
    if (bounds.minX > bounds.maxX || bounds.minY > bounds.maxY) {
        range.apart = true;
        return range;
    }
    range.x0 = static_cast<std::int16_t>(Cell(bounds.minX, _originX, _cellX));
    range.x1 = static_cast<std::int16_t>(Cell(bounds.maxX, _originX, _cellX));
    range.y0 = static_cast<std::int16_t>(Cell(bounds.minY, _originY, _cellY));
    range.y1 = static_cast<std::int16_t>(Cell(bounds.maxY, _originY, _cellY));
    // A body has only MostCells links: 4 by 4 cells fit, while 5 by 4 would run into the next
    // slot's links.
    if (range.Cells() > MostCells) range = Range{.apart = true};
    return range;
}

void BodyGrid::List(std::uint32_t slot, const Range& range) {
    if (range.apart) {
        _apart.push_back(slot);
        return;
    }
    std::size_t link = static_cast<std::size_t>(slot) * MostCells;
    for (int y = range.y0; y <= range.y1; ++y)
        for (int x = range.x0; x <= range.x1; ++x, ++link) {
            std::int32_t& first = _first[CellAt(x, y)];
            _previous[link] = -1;
            // The body goes in at the head, so listing never walks the cell.
            _next[link] = first;
            if (first >= 0) _previous[static_cast<std::size_t>(first)] = static_cast<std::int32_t>(link);
            first = static_cast<std::int32_t>(link);
        }
}

void BodyGrid::Unlist(std::uint32_t slot, const Range& range) {
    if (range.apart) {
        const auto at = std::find(_apart.begin(), _apart.end(), slot);
        if (at == _apart.end()) return;
        *at = _apart.back();
        _apart.pop_back();
        return;
    }
    // Walks the range in the same order as List, so each link meets the cell it was put in.
    std::size_t link = static_cast<std::size_t>(slot) * MostCells;
    for (int y = range.y0; y <= range.y1; ++y)
        for (int x = range.x0; x <= range.x1; ++x, ++link) {
            const std::int32_t previous = _previous[link], next = _next[link];
            // A link with nothing before it is its cell's head, so the cell itself must point past
            // it.
            if (previous >= 0)
                _next[static_cast<std::size_t>(previous)] = next;
            else
                _first[CellAt(x, y)] = next;
            if (next >= 0) _previous[static_cast<std::size_t>(next)] = previous;
        }
}

}  // namespace Engine::Internal
