#pragma once
// A 3D vector of FP, for the few places that speak in 3D (the prediction area's centre,
// whose X and Z pair with a 2D position's X and Y).

#include <cstdint>

#include "platform/sim/FP.h"

namespace Lockstep {

struct FPVector3 {
    FP X;
    FP Y;
    FP Z;

    constexpr FPVector3() = default;
    constexpr FPVector3(FP x, FP y, FP z) : X(x), Y(y), Z(z) {}

    static const FPVector3 Zero;

    friend constexpr FPVector3 operator+(FPVector3 a, FPVector3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    friend constexpr FPVector3 operator-(FPVector3 a, FPVector3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    friend constexpr bool operator==(FPVector3 a, FPVector3 b) = default;
};

static_assert(std::has_unique_object_representations_v<FPVector3>);

inline constexpr FPVector3 FPVector3::Zero{FP::Zero, FP::Zero, FP::Zero};

}  // namespace Lockstep
