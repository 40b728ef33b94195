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

class HitCollection2D {
public:
    int32_t Count() const { return static_cast<int32_t>(_hits.size()); }
    bool Empty() const { return _hits.empty(); }
    const Hit2D& operator[](int32_t index) const { return _hits[static_cast<size_t>(index)]; }
    Hit2D& operator[](int32_t index) { return _hits[static_cast<size_t>(index)]; }
    std::vector<Hit2D>::const_iterator begin() const { return _hits.begin(); }
    std::vector<Hit2D>::const_iterator end() const { return _hits.end(); }

    // Orders the hits by the distance of their Point from `point`, nearest first (exact
    // squared distances); hits at equal distances keep the order the query gave them.
    void Sort(FPVector2 point);

    void Clear() { _hits.clear(); }
    void Add(const Hit2D& hit) { _hits.push_back(hit); }

private:
    std::vector<Hit2D> _hits;
};

}  // namespace Lockstep
