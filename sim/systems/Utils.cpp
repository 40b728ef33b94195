/*
 * Implements the fixed-point geometry helpers, all free of stored state. Rotate and both rectangle
 * tests share Turn, and the circle test doubles as the early rejection of the circle-rectangle
 * test.
 */
#include "sim/systems/Utils.h"

#include "platform/sim/Assert.h"
#include "platform/sim/FPMath.h"

namespace Match {
namespace {

using Lockstep::FPMath;

// (x cos a - y sin a, x sin a + y cos a).
FPVector2 Turn(FPVector2 v, FP radians) {
    FP sin;
    FP cos;
    FPMath::SinCos(radians, sin, cos);
    return {v.X * cos - v.Y * sin, v.X * sin + v.Y * cos};
}

}  // namespace

// Truncation leaves turns slightly short: 90 degrees becomes raw 102870, about 1.5697 radians
// instead of 1.5708.
FP Utils::Deg2Rad() { return FP::FromRaw(FP::PiTimes2.RawValue / 360); }

FPVector2 Utils::Rotate(FPVector2 v, FP degrees) { return Turn(v, Deg2Rad() * degrees); }

// This is (0, 1) turned by the rotation: 0 faces along +Y, a quarter turn along -X.
FPVector2 Utils::Facing(FP rotation) { return {-FPMath::Sin(rotation), FPMath::Cos(rotation)}; }

bool Utils::CheckCollisionCircles(FPVector2 center1, FP radius1, FPVector2 center2, FP radius2) {
    return FPVector2::Distance(center1, center2) < radius1 + radius2;
}

bool Utils::CheckCollisionCircleRect(FPVector2 circleCenter, FP circleRadius, FPVector2 rectCenter, FP width, FP height,
                                     FP angle) {
    // Cannot reject a real overlap, as the corners lie at most about 0.71 times the longer side
    // from the centre.
    if (!CheckCollisionCircles(circleCenter, circleRadius, rectCenter, FPMath::Max(width, height))) {
        return false;
    }
    const FPVector2 q = rectCenter + Turn(circleCenter - rectCenter, angle);
    const FP left = rectCenter.X - width / 2;
    const FP right = left + width;
    const FP bottom = rectCenter.Y - height / 2;
    const FP top = bottom + height;
    // A q inside the rectangle is its own closest point, at distance 0, so any positive radius
    // overlaps. With a 4 by 2 rectangle at the origin and q at (3, 0), the closest point is (2, 0)
    // and the radius must exceed 1.
    FPVector2 closest = q;
    if (q.X < left) {
        closest.X = left;
    } else if (q.X > right) {
        closest.X = right;
    }
    if (q.Y < bottom) {
        closest.Y = bottom;
    } else if (q.Y > top) {
        closest.Y = top;
    }
    return FPVector2::Distance(q, closest) < circleRadius;
}

bool Utils::CheckPointInRectangle(FPVector2 point, FPVector2 rectCenter, FPVector2 halfExtents, FP angle) {
    const FPVector2 q = rectCenter + Turn(point - rectCenter, -angle);
    return rectCenter.X - halfExtents.X <= q.X && q.X <= rectCenter.X + halfExtents.X &&
           rectCenter.Y - halfExtents.Y <= q.Y && q.Y <= rectCenter.Y + halfExtents.Y;
}

FPVector2 Utils::ClosestPointOnLine(FPVector2 start, FPVector2 end, FPVector2 point) {
    const FPVector2 d = end - start;
    const FP lengthSquared = d.X * d.X + d.Y * d.Y;
    // Distinct points can fail too: an offset of 1/1024 squares to less than the smallest
    // fixed-point step and becomes zero.
    Lockstep::Assert(lengthSquared != FP::Zero,
                     "Utils::ClosestPointOnLine: the line's start and end are the same point (or too close to tell apart)");
    // From (0, 0) to (4, 0) with the point (1, 3), t is 4 / 16 = 0.25 and the result (1, 0).
    const FP t = FPVector2::Dot(point - start, d) / lengthSquared;
    if (t <= FP::Zero) {
        return start;
    }
    if (t >= FP::One) {
        return end;
    }
    return start + d * t;
}

FP Utils::RemapClamped(FP value, FP fromMin, FP fromMax, FP toMin, FP toMax) {
    if (fromMin == fromMax || toMin == toMax) {
        return toMin;
    }
    // The target range may descend: 2.5 from [0, 10] to [100, 0] gives t = 0.25 and 75.
    const FP clamped = FPMath::Clamp(value, fromMin, fromMax);
    const FP t = (clamped - fromMin) / (fromMax - fromMin);
    return toMin + t * (toMax - toMin);
}

}  // namespace Match
