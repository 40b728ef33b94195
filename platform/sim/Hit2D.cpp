/*
 * Stores query hits inline until they outgrow the space, then in a heap vector, and sorts them by
 * distance.
 */
#include "platform/sim/Hit2D.h"

#include "platform/sim/internal/Collide2D.h"

namespace Lockstep {

HitCollection2D& HitCollection2D::operator=(const HitCollection2D& other) {
    // Without this test, Clear would empty the source before it is copied.
    if (this == &other) {
        return *this;
    }
    Clear();
    for (const Hit2D& hit : other) {
        Add(hit);
    }
    return *this;
}

void HitCollection2D::Clear() {
    _count = 0;
    _spilled = false;
    _heap.clear();
}

void HitCollection2D::Add(const Hit2D& hit) {
    // The 17th hit first copies the 16 inline ones to the heap, keeping all hits contiguous.
    if (!_spilled && _count == InlineCapacity) {
        _heap.assign(_inline.Hits, _inline.Hits + InlineCapacity);
        _spilled = true;
    }
    if (_spilled) {
        _heap.push_back(hit);
    } else {
        _inline.Hits[_count] = hit;
    }
    ++_count;
}

void HitCollection2D::Sort(FPVector2 point) {
    StableSort([point](const Hit2D& a, const Hit2D& b) {
        return detail::RawSquare(a.Point - point) < detail::RawSquare(b.Point - point);
    });
}

}  // namespace Lockstep
