#pragma once
// A 2D vector of FP. Products and quotients by a number act on each component with FP's
// rules. Magnitude and Distance take the exact integer square root of the exact sum of the
// squared raw components (so they do not lose the fractional bits of the squares), and
// Normalized divides by a 24-fractional-bit magnitude; a vector too short to have a length
// (zero included) normalises to zero.
//
// Angles are radians. Rotate turns counter-clockwise for a positive angle. A rotation r
// faces (-sin r, cos r) (rotation 0 faces Up); SignedAngle(Up, d) is the rotation that
// faces d.

#include <cstdint>

#include "platform/sim/FP.h"

namespace Lockstep {

struct FPVector2 {
    FP X;
    FP Y;

    constexpr FPVector2() = default;
    constexpr FPVector2(FP x, FP y) : X(x), Y(y) {}

    static const FPVector2 Zero;
    static const FPVector2 One;
    static const FPVector2 Right;  // (1, 0)
    static const FPVector2 Left;   // (-1, 0)
    static const FPVector2 Up;     // (0, 1)
    static const FPVector2 Down;   // (0, -1)

    // X * X + Y * Y with FP products.
    constexpr FP SqrMagnitude() const { return X * X + Y * Y; }
    FP Magnitude() const;
    FPVector2 Normalized() const;

    static constexpr FP Dot(FPVector2 a, FPVector2 b) { return a.X * b.X + a.Y * b.Y; }
    // The z of the 3D cross product, a.X * b.Y - a.Y * b.X.
    static constexpr FP Cross(FPVector2 a, FPVector2 b) { return a.X * b.Y - a.Y * b.X; }
    static FP Distance(FPVector2 a, FPVector2 b) { return (a - b).Magnitude(); }
    // (x cos a - y sin a, x sin a + y cos a).
    static FPVector2 Rotate(FPVector2 v, FP radians);
    // The unsigned angle between the two directions, in [0, pi]; 0 when either is zero.
    static FP Angle(FPVector2 a, FPVector2 b);
    // The angle that turns `from` onto `to`, counter-clockwise positive, in (-pi, pi];
    // SignedAngle(Up, d) = atan2(-d.X, d.Y). 0 when either is zero.
    static FP SignedAngle(FPVector2 from, FPVector2 to);

    // 16337 + 31 * hash(X) + hash(Y), wrapping 32-bit.
    constexpr int32_t GetHashCode() const {
        const uint32_t h = 16337u + 31u * static_cast<uint32_t>(X.GetHashCode()) + static_cast<uint32_t>(Y.GetHashCode());
        return static_cast<int32_t>(h);
    }

    constexpr FPVector2 operator-() const { return {-X, -Y}; }
    friend constexpr FPVector2 operator+(FPVector2 a, FPVector2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr FPVector2 operator-(FPVector2 a, FPVector2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr FPVector2 operator*(FPVector2 v, FP s) { return {v.X * s, v.Y * s}; }
    friend constexpr FPVector2 operator*(FP s, FPVector2 v) { return {v.X * s, v.Y * s}; }
    friend constexpr FPVector2 operator/(FPVector2 v, FP s) { return {v.X / s, v.Y / s}; }
    template <detail::PlainInteger I>
    friend constexpr FPVector2 operator*(FPVector2 v, I n) { return {v.X * n, v.Y * n}; }
    template <detail::PlainInteger I>
    friend constexpr FPVector2 operator*(I n, FPVector2 v) { return {v.X * n, v.Y * n}; }
    template <detail::PlainInteger I>
    friend constexpr FPVector2 operator/(FPVector2 v, I n) { return {v.X / n, v.Y / n}; }
    constexpr FPVector2& operator+=(FPVector2 b) { return *this = *this + b; }
    constexpr FPVector2& operator-=(FPVector2 b) { return *this = *this - b; }
    constexpr FPVector2& operator*=(FP s) { return *this = *this * s; }
    constexpr FPVector2& operator/=(FP s) { return *this = *this / s; }

    friend constexpr bool operator==(FPVector2 a, FPVector2 b) = default;

    // "(x, y)" with the exact decimals of FP::ToString.
    std::string ToString() const;
};

static_assert(std::has_unique_object_representations_v<FPVector2>);

inline constexpr FPVector2 FPVector2::Zero{FP::Zero, FP::Zero};
inline constexpr FPVector2 FPVector2::One{FP::One, FP::One};
inline constexpr FPVector2 FPVector2::Right{FP::One, FP::Zero};
inline constexpr FPVector2 FPVector2::Left{-FP::One, FP::Zero};
inline constexpr FPVector2 FPVector2::Up{FP::Zero, FP::One};
inline constexpr FPVector2 FPVector2::Down{FP::Zero, -FP::One};

}  // namespace Lockstep
