#pragma once
// Hit2D and HitCollection2D: what the physics queries find.
//
// A hit names either an entity's body (Entity, with its Transform and Body) or a static
// collider of the map (StaticCollider, its index and its id; Entity is none). Entity hits
// report StaticColliderId 0.
//
// Point and Normal:
//   overlaps  Point is the point of the found collider nearest to the centre of the query
//             shape (the centre itself when it lies inside the collider); Normal points from
//             the collider towards that centre (from inside: out through the nearest side).
//   casts     Point is where the segment first meets the collider and Normal the collider's
//             outward normal there; a segment that starts inside hits at its start, with the
//             normal against the cast direction. CastDistance is the distance from the start.
//
// QueryOptions choose the kinds of colliders a query may find; the default finds all of
// them, triggers included (the rules skip triggers where they must).

#include <algorithm>
#include <type_traits>
#include <cstdint>
#include <vector>

#include "platform/sim/EntityId.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"

namespace Lockstep {

struct DynamicBody;
struct StaticCollider2D;
struct Transform2D;

struct QueryOptions {
    bool HitStatics = true;
    bool HitKinematics = true;
    bool HitDynamics = true;
    bool HitTriggers = true;

    static QueryOptions Default() { return {}; }
    static QueryOptions WithoutTriggers() {
        QueryOptions options;
        options.HitTriggers = false;
        return options;
    }
};

struct Hit2D {
    EntityId Entity;
    Transform2D* Transform = nullptr;
    DynamicBody* Body = nullptr;
    const StaticCollider2D* StaticCollider = nullptr;
    int32_t StaticColliderIndex = -1;
    int32_t StaticColliderId = 0;
    bool IsTrigger = false;
    FPVector2 Point;
    FPVector2 Normal;
    FP CastDistance;

    bool IsStatic() const { return StaticCollider != nullptr; }
};

static_assert(std::is_trivially_copyable_v<Hit2D>);

// The hits of one query, in the query's order. The first InlineCapacity hits are kept inside
// the collection itself, so a query that finds no more than that allocates nothing; more
// hits move to the heap.
class HitCollection2D {
public:
    static constexpr int32_t InlineCapacity = 16;

    HitCollection2D() = default;
    HitCollection2D(const HitCollection2D& other) { *this = other; }
    HitCollection2D& operator=(const HitCollection2D& other);

    int32_t Count() const { return _count; }
    bool Empty() const { return _count == 0; }
    const Hit2D& operator[](int32_t index) const { return Data()[index]; }
    Hit2D& operator[](int32_t index) { return Data()[index]; }
    const Hit2D* begin() const { return Data(); }
    const Hit2D* end() const { return Data() + _count; }

    // Orders the hits by the distance of their Point from `point`, nearest first (exact
    // squared distances); hits at equal distances keep the order the query gave them.
    void Sort(FPVector2 point);
    // Orders the hits by `less`, keeping the order of hits neither is less than (a stable
    // insertion sort: queries find few hits, and it allocates nothing).
    template <class Less>
    void StableSort(Less less) {
        Hit2D* hits = Data();
        for (int32_t i = 1; i < _count; ++i) {
            const Hit2D hit = hits[i];
            int32_t j = i;
            for (; j > 0 && less(hit, hits[j - 1]); --j) {
                hits[j] = hits[j - 1];
            }
            hits[j] = hit;
        }
    }
    // Keeps the first `count` hits (nothing when there are no more).
    void Truncate(int32_t count) { _count = std::min(_count, std::max(count, 0)); }

    void Clear();
    void Add(const Hit2D& hit);

private:
    // Room for the inline hits that a new collection leaves unwritten.
    union InlineHits {
        InlineHits() {}
        Hit2D Hits[InlineCapacity];
    };

    Hit2D* Data() { return _spilled ? _heap.data() : _inline.Hits; }
    const Hit2D* Data() const { return _spilled ? _heap.data() : _inline.Hits; }

    int32_t _count = 0;
    bool _spilled = false;
    InlineHits _inline;
    std::vector<Hit2D> _heap;
};

}  // namespace Lockstep
