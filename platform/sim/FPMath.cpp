#include "platform/sim/FPMath.h"

#include "platform/sim/internal/IntegerMath.h"

namespace Lockstep {
namespace {

constexpr int64_t One30 = int64_t{1} << 30;
constexpr int64_t QuarterTurnQ47 = 221069929750889;  // round(pi / 2 * 2^47)
constexpr int64_t FullTurnQ47 = 4 * QuarterTurnQ47;

// sin and cos of x in [-pi/4, pi/4], Q30 in and out, by their Taylor series to x^9 and
// x^10 (truncation error below 2^-28).
void SinCosKernel(int64_t x, int64_t& sin, int64_t& cos) {
    const int64_t x2 = (x * x) >> 30;
    int64_t s = One30 - x2 / 72;
    s = One30 - ((x2 * s) >> 30) / 42;
    s = One30 - ((x2 * s) >> 30) / 20;
    s = One30 - ((x2 * s) >> 30) / 6;
    sin = (x * s) >> 30;
    int64_t c = One30 - x2 / 90;
    c = One30 - ((x2 * c) >> 30) / 56;
    c = One30 - ((x2 * c) >> 30) / 30;
    c = One30 - ((x2 * c) >> 30) / 12;
    cos = One30 - ((x2 * c) >> 30) / 2;
}

// Reduces the angle to x in [-pi/4, pi/4] (Q30) and a quadrant q, angle = x + q * pi/2
// modulo 2 pi.
void Reduce(FP radians, int64_t& x, int& quadrant) {
    int64_t rest;
    constexpr int64_t limit = int64_t{1} << 32;
    if (radians.RawValue > -limit && radians.RawValue < limit) {
        rest = (radians.RawValue * (int64_t{1} << 31)) % FullTurnQ47;
    } else {
        rest = static_cast<int64_t>((static_cast<Int128>(radians.RawValue) << 31) % FullTurnQ47);
    }
    if (rest < 0) {
        rest += FullTurnQ47;
    }
    const int64_t k = (rest + QuarterTurnQ47 / 2) / QuarterTurnQ47;
    const int64_t offset = rest - k * QuarterTurnQ47;
    quadrant = static_cast<int>(k & 3);
    x = (offset + (int64_t{1} << 16)) >> 17;
}

}  // namespace

FP FPMath::Sqrt(FP value) {
    Assert(value.RawValue >= 0, "square root of a negative number");
    const uint64_t raw = static_cast<uint64_t>(value.RawValue);
    if ((raw >> 48) == 0) {
        return FP::FromRaw(static_cast<int64_t>(detail::ISqrt64(raw << 16)));
    }
    return FP::FromRaw(static_cast<int64_t>(detail::ISqrt128(static_cast<UInt128>(raw) << 16)));
}

void FPMath::SinCos(FP radians, FP& sin, FP& cos) {
    int64_t x;
    int quadrant;
    Reduce(radians, x, quadrant);
    int64_t s, c;
    SinCosKernel(x, s, c);
    int64_t sinQ30 = 0, cosQ30 = 0;
    switch (quadrant) {
        case 0: sinQ30 = s; cosQ30 = c; break;
        case 1: sinQ30 = c; cosQ30 = -s; break;
        case 2: sinQ30 = -s; cosQ30 = -c; break;
        default: sinQ30 = -c; cosQ30 = s; break;
    }
    sin = detail::Q30ToFP(sinQ30);
    cos = detail::Q30ToFP(cosQ30);
}

FP FPMath::Sin(FP radians) {
    FP sin, cos;
    SinCos(radians, sin, cos);
    return sin;
}

FP FPMath::Cos(FP radians) {
    FP sin, cos;
    SinCos(radians, sin, cos);
    return cos;
}

FP FPMath::Atan2(FP y, FP x) {
    return detail::Q30ToFP(detail::Atan2Q30(y.RawValue, x.RawValue));
}

FP FPMath::Acos(FP value) {
    const int64_t x = Clamp(value, -FP::One, FP::One).RawValue;
    // sin of the angle, sqrt(1 - x^2), exactly in Q32 and rooted to Q30.
    const uint64_t oneMinusSquare = (uint64_t{1} << 32) - static_cast<uint64_t>(x * x);
    const int64_t y = static_cast<int64_t>(detail::ISqrt64(oneMinusSquare << 28));
    return detail::Q30ToFP(detail::Atan2Q30(y, x * (int64_t{1} << 14)));
}

}  // namespace Lockstep
