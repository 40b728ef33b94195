#include "platform/sim/internal/UniformGrid2D.h"

#include <algorithm>
#include <bit>

namespace Lockstep::detail {

void UniformGrid2D::Clear() {
    _width = 0;
    _height = 0;
    _cellStart.clear();
    _entries.clear();
}

size_t UniformGrid2D::CellIndex(int64_t x, int64_t y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x);
}

namespace {

// Cell coordinates are kept within this distance of the grid, so that a caller's sums of a
// coordinate and a cell count cannot overflow either.
constexpr int64_t CellLimit = int64_t{1} << 60;

template <class T>
T FloorDiv(T a, T b) {
    const T q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// floor((a - b) / size) for size > 0, clamped to +-CellLimit; `shift` is log2(size) when
// size is a power of two (the floor of the quotient is then an arithmetic shift), else -1.
// The difference of two coordinates may not fit 64 bits; it is then taken in 128.
int64_t CellOffset(int64_t a, int64_t b, int64_t size, int32_t shift) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) {
        const int64_t cell = shift >= 0 ? difference >> shift : FloorDiv(difference, size);
        return std::clamp(cell, -CellLimit, CellLimit);
    }
    const Int128 cell = FloorDiv<Int128>(Int128{a} - Int128{b}, size);
    return static_cast<int64_t>(std::clamp<Int128>(cell, -CellLimit, CellLimit));
}

// max - min for max >= min, which may not fit a signed 64-bit number.
uint64_t Span(int64_t min, int64_t max) { return static_cast<uint64_t>(max) - static_cast<uint64_t>(min); }

}  // namespace

int32_t UniformGrid2D::CellX(FP x) const {
    return static_cast<int32_t>(std::clamp<int64_t>(CellOffset(x.RawValue, _origin.X.RawValue, _cellSize.RawValue, _cellShift), 0, _width - 1));
}

int32_t UniformGrid2D::CellY(FP y) const {
    return static_cast<int32_t>(std::clamp<int64_t>(CellOffset(y.RawValue, _origin.Y.RawValue, _cellSize.RawValue, _cellShift), 0, _height - 1));
}

void UniformGrid2D::CellOf(FPVector2 p, int64_t& x, int64_t& y) const {
    x = CellOffset(p.X.RawValue, _origin.X.RawValue, _cellSize.RawValue, _cellShift);
    y = CellOffset(p.Y.RawValue, _origin.Y.RawValue, _cellSize.RawValue, _cellShift);
}

std::span<const UniformGrid2D::Entry> UniformGrid2D::Cell(int64_t x, int64_t y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return {};
    }
    const size_t cell = CellIndex(x, y);
    return std::span<const Entry>(_entries).subspan(static_cast<size_t>(_cellStart[cell]),
                                                    static_cast<size_t>(_cellStart[cell + 1] - _cellStart[cell]));
}

void UniformGrid2D::Build(std::span<const GridItem> items, FP cellSize) {
    bool any = false;
    FPVector2 min;
    FPVector2 max;
    for (const GridItem& item : items) {
        if (!item.Include) {
            continue;
        }
        if (!any) {
            min = item.Min;
            max = item.Max;
            any = true;
            continue;
        }
        min = {std::min(min.X, item.Min.X), std::min(min.Y, item.Min.Y)};
        max = {std::max(max.X, item.Max.X), std::max(max.Y, item.Max.Y)};
    }
    if (!any) {
        _width = 0;
        _height = 0;
        _cellStart.clear();
        return;
    }
    _origin = min;
    _cellSize = cellSize > FP::Zero ? cellSize : FP::One;
    // Unsigned: the bounds may lie further apart than a signed number holds. The cell size
    // that keeps the cells per axis within bounds then still fits one.
    const uint64_t spanX = Span(min.X.RawValue, max.X.RawValue);
    const uint64_t spanY = Span(min.Y.RawValue, max.Y.RawValue);
    const uint64_t widest = std::max(spanX, spanY);
    constexpr uint64_t maxCells = MaxCellsPerAxis;
    if (widest / static_cast<uint64_t>(_cellSize.RawValue) >= maxCells) {
        _cellSize = FP::FromRaw(static_cast<int64_t>(widest / (maxCells - 1) + 1));
    }
    const uint64_t size = static_cast<uint64_t>(_cellSize.RawValue);
    _cellShift = (size & (size - 1)) == 0 ? std::countr_zero(size) : -1;
    _width = static_cast<int32_t>(spanX / static_cast<uint64_t>(_cellSize.RawValue)) + 1;
    _height = static_cast<int32_t>(spanY / static_cast<uint64_t>(_cellSize.RawValue)) + 1;
    const size_t cells = static_cast<size_t>(_width) * static_cast<size_t>(_height);

    // Count, prefix sums, then fill in item order (so each cell lists its items ascending).
    _cellStart.assign(cells + 1, 0);
    // Each item's cells, worked out once for both passes.
    _ranges.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const GridItem& item = items[i];
        if (!item.Include) {
            continue;
        }
        const int32_t x0 = CellX(item.Min.X), x1 = CellX(item.Max.X);
        const int32_t y0 = CellY(item.Min.Y), y1 = CellY(item.Max.Y);
        _ranges[i] = {x0, x1, y0, y1};
        for (int32_t y = y0; y <= y1; ++y) {
            for (int32_t x = x0; x <= x1; ++x) {
                ++_cellStart[CellIndex(x, y) + 1];
            }
        }
    }
    for (size_t c = 0; c < cells; ++c) {
        _cellStart[c + 1] += _cellStart[c];
    }
    // The entry list only grows: every entry a cell lists is written below, so the ones past
    // the last cell's end are never read.
    const size_t entries = static_cast<size_t>(_cellStart[cells]);
    if (_entries.size() < entries) {
        _entries.resize(entries);
    }
    _cellFill.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (size_t i = 0; i < items.size(); ++i) {
        const GridItem& item = items[i];
        if (!item.Include) {
            continue;
        }
        const auto [x0, x1, y0, y1] = _ranges[i];
        for (int32_t y = y0; y <= y1; ++y) {
            for (int32_t x = x0; x <= x1; ++x) {
                const size_t cell = CellIndex(x, y);
                _entries[static_cast<size_t>(_cellFill[cell]++)] = {static_cast<int32_t>(i), x0, y0, 0, item.Min, item.Max};
            }
        }
    }
}

void UniformGrid2D::Query(FPVector2 min, FPVector2 max, std::vector<int32_t>& out) const {
    out.clear();
    if (_width == 0) {
        return;
    }
    const int32_t x0 = CellX(min.X), x1 = CellX(max.X);
    const int32_t y0 = CellY(min.Y), y1 = CellY(max.Y);
    // Room for every entry of the cells visited (a row's cells list theirs one after the
    // other), made once.
    size_t room = 0;
    for (int32_t y = y0; y <= y1; ++y) {
        room += static_cast<size_t>(_cellStart[CellIndex(x1, y) + 1] - _cellStart[CellIndex(x0, y)]);
    }
    if (out.capacity() < room) {
        out.reserve(std::max(room, _entries.capacity()));
    }
    out.resize(room);
    int32_t* slot = out.data();
    size_t count = 0;
    for (int32_t y = y0; y <= y1; ++y) {
        for (int32_t x = x0; x <= x1; ++x) {
            const size_t cell = CellIndex(x, y);
            const Entry* entry = _entries.data() + _cellStart[cell];
            const Entry* end = _entries.data() + _cellStart[cell + 1];
            // Branch-free: the comparisons of random bounds would mispredict.
            for (; entry != end; ++entry) {
                // Taken in one cell only: the one holding the low corner of the overlap.
                const bool take = (entry->Min.X <= max.X) & (entry->Max.X >= min.X) & (entry->Min.Y <= max.Y) &
                                  (entry->Max.Y >= min.Y) & ((entry->LowX > x0 ? entry->LowX : x0) == x) &
                                  ((entry->LowY > y0 ? entry->LowY : y0) == y);
                slot[count] = entry->Item;
                count += take ? 1 : 0;
            }
        }
    }
    out.resize(count);
    std::sort(out.begin(), out.end());
}

}  // namespace Lockstep::detail
