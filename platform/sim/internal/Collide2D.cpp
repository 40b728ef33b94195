/*
 * Answers geometric questions about circles and rotated boxes in fixed point: whether two shapes
 * touch and how, the closest point of a shape, and where a segment hits it. MakeCircle, MakeBox
 * and PlaceShape produce a WorldShape2D with its centre, axes and bounds, which the queries read
 * and do not change. Queries on a box mostly work in its own axes, where it is unrotated, and turn
 * the result back to world space. Collide rejects by type and bounds, then picks the test for the
 * pair; its normal points from a towards b.
 */
#include "platform/sim/internal/Collide2D.h"

#include "platform/sim/FPMath.h"

namespace Lockstep::detail {
namespace {

// Two raw units of slack on each side, for rounding in the bounds: bounds slightly too small could
// make Collide reject shapes that touch.
constexpr FP BoundsMargin = FP::FromRaw(2);

// The inverse of World, as the axes are perpendicular and of unit length. For a box at (2, 0)
// turned by 90 degrees, AxisX is (0, 1), so the point (2, 3) becomes (3, 0).
FPVector2 Local(const WorldShape2D& box, FPVector2 p) {
    const FPVector2 d = p - box.Center;
    return {FPVector2::Dot(d, box.AxisX), FPVector2::Dot(d, box.AxisY)};
}

FPVector2 World(const WorldShape2D& box, FPVector2 local) {
    return box.Center + box.AxisX * local.X + box.AxisY * local.Y;
}

// Leaves out the centre, since it turns an offset and not a position.
FPVector2 WorldDirection(const WorldShape2D& box, FPVector2 local) {
    return box.AxisX * local.X + box.AxisY * local.Y;
}

// A point inside (or on) a box: the normal of the nearest side and the point on it.
void NearestSide(const WorldShape2D& box, FPVector2 local, FPVector2& sidePoint, FPVector2& normal, FP& depth) {
    // Distances to the nearer side on each axis. With extents (3, 2) and the local point (2, 0.5),
    // dx is 1 and dy is 1.5, so the +X side is taken. A tie goes to X and a zero coordinate to the
    // positive side, so the result is always defined.
    const FP dx = box.Extents.X - FPMath::Abs(local.X);
    const FP dy = box.Extents.Y - FPMath::Abs(local.Y);
    if (dx <= dy) {
        const FP sign = local.X < FP::Zero ? -FP::One : FP::One;
        normal = box.AxisX * sign;
        sidePoint = World(box, {box.Extents.X * sign, local.Y});
        depth = dx;
    } else {
        const FP sign = local.Y < FP::Zero ? -FP::One : FP::One;
        normal = box.AxisY * sign;
        sidePoint = World(box, {local.X, box.Extents.Y * sign});
        depth = dy;
    }
}

// A box against a circle: the normal from the box towards the circle, the point on the box.
bool BoxCircle(const WorldShape2D& box, FPVector2 center, FP radius, Contact2D& contact) {
    const FPVector2 local = Local(box, center);
    const FPVector2 clamped{FPMath::Clamp(local.X, -box.Extents.X, box.Extents.X),
                            FPMath::Clamp(local.Y, -box.Extents.Y, box.Extents.Y)};
    // Clamping moves the centre only when it is outside the box. The clamped point is then the
    // closest one on the box, and offset leads from it to the centre.
    if (clamped != local) {
        const FPVector2 offset = WorldDirection(box, local - clamped);
        if (RawSquare(offset) > RawSquare(radius)) {
            return false;
        }
        contact.Point = World(box, clamped);
        contact.Normal = offset.Normalized();
        if (contact.Normal == FPVector2::Zero) {
            contact.Normal = WorldDirection(box, local - clamped).Normalized();
        }
        // The comparison above is exact but Magnitude is rounded, so a bare touch could otherwise
        // come out slightly negative.
        contact.Penetration = FPMath::Max(FP::Zero, radius - offset.Magnitude());
        return true;
    }
    FP depth;
    NearestSide(box, local, contact.Point, contact.Normal, depth);
    // The circle has to move its centre out to the side and then clear it by its radius: radius 1
    // at depth 0.5 gives 1.5.
    contact.Penetration = radius + depth;
    return true;
}

// Half the length of the box's projection on the axis, which must be of unit length.
FP ProjectedRadius(const WorldShape2D& box, FPVector2 axis) {
    return box.Extents.X * FPMath::Abs(FPVector2::Dot(box.AxisX, axis)) +
           box.Extents.Y * FPMath::Abs(FPVector2::Dot(box.AxisY, axis));
}

// Separating axis test: two boxes are apart exactly when a gap shows along one of their four side
// directions. Otherwise the axis of least overlap gives the normal and the depth. Unrotated boxes
// with extents (1, 1) at (0, 0) and (1.5, 0.5) overlap by 0.5 along X and 1.5 along Y, so the
// normal is +X and the penetration 0.5.
bool BoxBox(const WorldShape2D& a, const WorldShape2D& b, Contact2D& contact) {
    const FPVector2 d = b.Center - a.Center;
    const FPVector2 axes[4] = {a.AxisX, a.AxisY, b.AxisX, b.AxisY};
    FP best = FP::MaxValue;
    FPVector2 normal = FPVector2::Up;
    for (const FPVector2& axis : axes) {
        const FP distance = FPVector2::Dot(d, axis);
        const FP overlap = ProjectedRadius(a, axis) + ProjectedRadius(b, axis) - FPMath::Abs(distance);
        if (overlap < FP::Zero) {
            return false;
        }
        // Strictly less, so on a tie the earlier axis stays and a's axes win over equal ones of b.
        if (overlap < best) {
            best = overlap;
            normal = distance < FP::Zero ? -axis : axis;
        }
    }
    // The corner of b that reaches deepest into a.
    const FP signs[4][2] = {{-FP::One, -FP::One}, {FP::One, -FP::One}, {FP::One, FP::One}, {-FP::One, FP::One}};
    FPVector2 deepest;
    FP deepestDot = FP::MaxValue;
    for (const auto& sign : signs) {
        const FPVector2 corner = World(b, {b.Extents.X * sign[0], b.Extents.Y * sign[1]});
        const FP dot = FPVector2::Dot(corner, normal);
        // The normal points from a to b, so the deepest corner of b has the smallest projection on
        // it. When two corners tie, as with parallel sides, the first in the table is kept.
        if (dot < deepestDot) {
            deepestDot = dot;
            deepest = corner;
        }
    }
    contact.Point = deepest;
    contact.Normal = normal;
    contact.Penetration = best;
    return true;
}

}  // namespace

// Widens to 128 bits before multiplying and does not scale back to FP, so comparisons are free of
// rounding. The result is in squared raw units and compares only with another RawSquare.
UInt128 RawSquare(FPVector2 v) {
    const Int128 x = v.X.RawValue;
    const Int128 y = v.Y.RawValue;
    return static_cast<UInt128>(x * x) + static_cast<UInt128>(y * y);
}

UInt128 RawSquare(FP r) {
    const Int128 x = r.RawValue;
    return static_cast<UInt128>(x * x);
}

WorldShape2D MakeCircle(FPVector2 center, FP radius) {
    WorldShape2D shape;
    shape.Type = Shape2DType::Circle;
    shape.Center = center;
    shape.Radius = FPMath::Abs(radius);
    const FPVector2 half{shape.Radius + BoundsMargin, shape.Radius + BoundsMargin};
    shape.Min = center - half;
    shape.Max = center + half;
    return shape;
}

WorldShape2D MakeBox(FPVector2 center, FPVector2 extents, FP rotation) {
    WorldShape2D shape;
    shape.Type = Shape2DType::Box;
    shape.Center = center;
    shape.Extents = {FPMath::Abs(extents.X), FPMath::Abs(extents.Y)};
    FP sin, cos;
    FPMath::SinCos(rotation, sin, cos);
    shape.AxisX = {cos, sin};
    // This is the direction a Transform2D with the same rotation faces.
    shape.AxisY = {-sin, cos};
    const FP absSin = FPMath::Abs(sin);
    const FP absCos = FPMath::Abs(cos);
    // Half the size of the upright rectangle around the turned box: extents (2, 1) at 90 degrees
    // give (1, 2) plus the margin.
    const FPVector2 half{shape.Extents.X * absCos + shape.Extents.Y * absSin + BoundsMargin,
                         shape.Extents.X * absSin + shape.Extents.Y * absCos + BoundsMargin};
    shape.Min = center - half;
    shape.Max = center + half;
    return shape;
}

WorldShape2D PlaceShape(const Shape2DConfig& shape, const Transform2D& transform) {
    switch (shape.ShapeType) {
        case Shape2DType::Circle:
            return MakeCircle(transform.Position, shape.CircleRadius);
        case Shape2DType::Box:
            return MakeBox(transform.Position, shape.BoxExtents, transform.Rotation);
        case Shape2DType::None:
            break;
    }
    WorldShape2D none;
    none.Center = transform.Position;
    none.Min = transform.Position;
    none.Max = transform.Position;
    return none;
}

bool Collide(const WorldShape2D& a, const WorldShape2D& b, Contact2D& contact) {
    if (a.Type == Shape2DType::None || b.Type == Shape2DType::None || !BoundsOverlap(a, b)) {
        return false;
    }
    if (a.Type == Shape2DType::Circle && b.Type == Shape2DType::Circle) {
        const FPVector2 d = b.Center - a.Center;
        const FP reach = a.Radius + b.Radius;
        if (RawSquare(d) > RawSquare(reach)) {
            return false;
        }
        const FP distance = d.Magnitude();
        // Circles with the same centre have no direction between them, so Up is used and the
        // penetration is the full reach: 3 for radii 1 and 2.
        contact.Normal = distance > FP::Zero ? d.Normalized() : FPVector2::Up;
        contact.Point = a.Center + contact.Normal * a.Radius;
        contact.Penetration = FPMath::Max(FP::Zero, reach - distance);
        return true;
    }
    if (a.Type == Shape2DType::Box && b.Type == Shape2DType::Circle) {
        return BoxCircle(a, b.Center, b.Radius, contact);
    }
    if (a.Type == Shape2DType::Circle && b.Type == Shape2DType::Box) {
        if (!BoxCircle(b, a.Center, a.Radius, contact)) {
            return false;
        }
        // BoxCircle gives the normal from the box to the circle, but here the circle is a. The
        // contact point stays on the box.
        contact.Normal = -contact.Normal;
        return true;
    }
    return BoxBox(a, b, contact);
}

void ClosestPoint(const WorldShape2D& shape, FPVector2 p, FPVector2& point, FPVector2& normal) {
    if (shape.Type == Shape2DType::Circle) {
        const FPVector2 d = p - shape.Center;
        if (RawSquare(d) <= RawSquare(shape.Radius)) {
            // A point inside is its own closest point; the normal still leads outwards. Outside, a
            // circle of radius 2 at the origin and p (0, 5) give the point (0, 2).
            point = p;
            normal = d == FPVector2::Zero ? FPVector2::Up : d.Normalized();
            return;
        }
        normal = d.Normalized();
        point = shape.Center + normal * shape.Radius;
        return;
    }
    if (shape.Type == Shape2DType::Box) {
        const FPVector2 local = Local(shape, p);
        const FPVector2 clamped{FPMath::Clamp(local.X, -shape.Extents.X, shape.Extents.X),
                                FPMath::Clamp(local.Y, -shape.Extents.Y, shape.Extents.Y)};
        if (clamped != local) {
            point = World(shape, clamped);
            normal = WorldDirection(shape, local - clamped).Normalized();
            return;
        }
        FPVector2 sidePoint;
        FP depth;
        // Only the normal is wanted here; the point on the side and the depth are dropped.
        NearestSide(shape, local, sidePoint, normal, depth);
        point = p;
        return;
    }
    point = shape.Center;
    normal = FPVector2::Up;
}

// The direction must be of unit length: the circle's solution does not divide by its square, and
// the distances are compared with length. A start inside the shape hits at distance 0 with the
// normal facing back along the cast. The hit is written only when the result is true.
bool CastSegment(const WorldShape2D& shape, FPVector2 start, FPVector2 direction, FP length, CastHit2D& hit) {
    if (shape.Type == Shape2DType::Circle) {
        const FPVector2 f = start - shape.Center;
        if (RawSquare(f) <= RawSquare(shape.Radius)) {
            hit = {FP::Zero, start, -direction};
            return true;
        }
        // The distance along the ray to the point nearest the centre. The start is outside here,
        // so a negative value means the circle lies behind it.
        const FP along = -FPVector2::Dot(f, direction);
        if (along < FP::Zero) {
            return false;
        }
        // The squared distance from the centre to the ray's line, by Pythagoras. For a unit circle
        // at the origin, a start at (-3, 0) and direction (1, 0), along is 3 and this is 0, so the
        // hit is at distance 3 - 1 = 2.
        const FP perpendicular = f.SqrMagnitude() - along * along;
        const FP radiusSquared = shape.Radius * shape.Radius;
        if (perpendicular > radiusSquared) {
            return false;
        }
        FP distance = along - FPMath::Sqrt(radiusSquared - perpendicular);
        if (distance < FP::Zero) {
            distance = FP::Zero;
        }
        if (distance > length) {
            return false;
        }
        hit.Distance = distance;
        hit.Point = start + direction * distance;
        hit.Normal = (hit.Point - shape.Center).Normalized();
        if (hit.Normal == FPVector2::Zero) {
            hit.Normal = -direction;
        }
        return true;
    }
    if (shape.Type != Shape2DType::Box) {
        return false;
    }
    const FPVector2 origin = Local(shape, start);
    const FPVector2 dir{FPVector2::Dot(direction, shape.AxisX), FPVector2::Dot(direction, shape.AxisY)};
    if (FPMath::Abs(origin.X) <= shape.Extents.X && FPMath::Abs(origin.Y) <= shape.Extents.Y) {
        hit = {FP::Zero, start, -direction};
        return true;
    }
    const FP o[2] = {origin.X, origin.Y};
    const FP u[2] = {dir.X, dir.Y};
    const FP e[2] = {shape.Extents.X, shape.Extents.Y};
    FP enter = FP::UseableMin;
    FP leave = FP::UseableMax;
    int enterAxis = -1;
    // Each axis limits the ray to the stretch between two opposite sides; the box is hit where
    // both stretches overlap. For extents (1, 1), a local start (-3, 0.5) and direction (1, 0), X
    // gives 2 to 4 and Y sets no limit, so the ray enters at 2 through the -X side.
    for (int k = 0; k < 2; ++k) {
        // Parallel to these sides, where the division below would be by zero: the ray is either
        // outside them for good or not limited by them.
        if (u[k] == FP::Zero) {
            if (FPMath::Abs(o[k]) > e[k]) {
                return false;
            }
            continue;
        }
        FP t1 = (-e[k] - o[k]) / u[k];
        FP t2 = (e[k] - o[k]) / u[k];
        // A ray running towards the negative side meets the positive side first.
        if (t1 > t2) {
            const FP swap = t1;
            t1 = t2;
            t2 = swap;
        }
        if (t1 > enter) {
            enter = t1;
            enterAxis = k;
        }
        if (t2 < leave) {
            leave = t2;
        }
    }
    // Misses when no side is entered, when one stretch ends before the other begins, when the box
    // is behind the start, or when it is beyond the segment's end.
    if (enterAxis < 0 || enter > leave || enter < FP::Zero || enter > length) {
        return false;
    }
    hit.Distance = enter;
    hit.Point = start + direction * enter;
    const FPVector2 axis = enterAxis == 0 ? shape.AxisX : shape.AxisY;
    // The side entered faces against the ray's movement on that axis.
    hit.Normal = u[enterAxis] > FP::Zero ? -axis : axis;
    return true;
}

}  // namespace Lockstep::detail
