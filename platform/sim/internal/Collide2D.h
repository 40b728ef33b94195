#pragma once
// The geometry of the 2D physics: shapes placed in the world, overlap tests with contact
// data, the closest point of a shape, and segment casts. Fixed point only; squared lengths
// are compared exactly on the raw values (128-bit), so "touching" means exactly touching.

#include <cstdint>

#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "platform/sim/Shape2DConfig.h"
#include "platform/sim/Transform2D.h"

namespace Lockstep::detail {

// A shape at its place: a circle (Center, Radius) or an oriented box (Center, Extents along
// AxisX and AxisY, the owner's local axes: AxisX = (cos r, sin r), AxisY = (-sin r, cos r)).
// Min and Max bound it (an axis-aligned box, a little larger than the shape).
struct WorldShape2D {
    Shape2DType Type = Shape2DType::None;
    FPVector2 Center;
    FP Radius;
    FPVector2 Extents;
    FPVector2 AxisX{FP::One, FP::Zero};
    FPVector2 AxisY{FP::Zero, FP::One};
    FPVector2 Min;
    FPVector2 Max;
};

WorldShape2D PlaceShape(const Shape2DConfig& shape, const Transform2D& transform);
WorldShape2D MakeCircle(FPVector2 center, FP radius);
WorldShape2D MakeBox(FPVector2 center, FPVector2 extents, FP rotation);

inline bool BoundsOverlap(const WorldShape2D& a, const WorldShape2D& b) {
    return a.Min.X <= b.Max.X && b.Min.X <= a.Max.X && a.Min.Y <= b.Max.Y && b.Min.Y <= a.Max.Y;
}

// Exact |v|^2 of the raw components (Q32).
UInt128 RawSquare(FPVector2 v);
// Exact r^2 of a raw value (Q32).
UInt128 RawSquare(FP r);

// Exact cross((a - o), (b - o)) and dot((a - o), (b - o)) on the raw values (Q32): the sign
// tells on which side of the line o->a the point b lies, with no rounding.
inline Int128 ExactCross(FPVector2 o, FPVector2 a, FPVector2 b) {
    const Int128 ax = Int128{a.X.RawValue} - o.X.RawValue, ay = Int128{a.Y.RawValue} - o.Y.RawValue;
    const Int128 bx = Int128{b.X.RawValue} - o.X.RawValue, by = Int128{b.Y.RawValue} - o.Y.RawValue;
    return ax * by - ay * bx;
}
inline Int128 ExactDot(FPVector2 o, FPVector2 a, FPVector2 b) {
    const Int128 ax = Int128{a.X.RawValue} - o.X.RawValue, ay = Int128{a.Y.RawValue} - o.Y.RawValue;
    const Int128 bx = Int128{b.X.RawValue} - o.X.RawValue, by = Int128{b.Y.RawValue} - o.Y.RawValue;
    return ax * bx + ay * by;
}

struct Contact2D {
    FPVector2 Point;
    // From shape a towards shape b.
    FPVector2 Normal;
    FP Penetration;
};

// Whether the shapes overlap or touch; when they do, the contact: Normal separates them
// (from a towards b), Point lies where they meet, Penetration is the overlap depth.
bool Collide(const WorldShape2D& a, const WorldShape2D& b, Contact2D& contact);

// The point of the shape nearest to p (p itself when p is inside or on it) and the outward
// direction there (from the point towards p; from inside, the normal of the nearest side,
// or of the circle towards p; Up for the very centre of a circle).
void ClosestPoint(const WorldShape2D& shape, FPVector2 p, FPVector2& point, FPVector2& normal);

struct CastHit2D {
    // Distance from the start along the direction.
    FP Distance;
    FPVector2 Point;
    FPVector2 Normal;
};

// The first point of the shape met by the segment from `start` along the unit vector
// `direction` for `length`. A start inside the shape hits at once (distance 0, normal
// against the direction).
bool CastSegment(const WorldShape2D& shape, FPVector2 start, FPVector2 direction, FP length, CastHit2D& hit);

}  // namespace Lockstep::detail
