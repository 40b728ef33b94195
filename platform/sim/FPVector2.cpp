/*
 * Computes lengths, directions and angles of fixed-point vectors on the raw integers. Length and
 * normalisation start from one exact 128-bit sum of squares and take an integer root; the angle
 * functions form exact cross and dot products and pass them to a shared arctangent. Rounding to FP
 * is thus left to the last step.
 */
#include "platform/sim/FPVector2.h"

#include "platform/sim/FPMath.h"
#include "platform/sim/internal/IntegerMath.h"

namespace Lockstep {
namespace {

// X.raw^2 + Y.raw^2 exactly (Q32).
UInt128 RawSquareSum(FPVector2 v) {
    // Widened before multiplying: 50000.0 has raw 3276800000, whose square already exceeds
    // int64_t.
    const Int128 x = v.X.RawValue;
    const Int128 y = v.Y.RawValue;
    // Unsigned, because two squares of the lowest raw value add up to 2^127, one more than Int128
    // holds.
    return static_cast<UInt128>(x * x) + static_cast<UInt128>(y * y);
}

}  // namespace

std::string FPVector2::ToString() const {
    std::string text = "(";
    text.append(X.ToString());
    text.append(", ");
    text.append(Y.ToString());
    text.push_back(')');
    return text;
}

// The root of a Q32 sum is already a Q16 raw value: (3, 4) has raws 196608 and 262144, and the
// root 327680 is 5.0.
FP FPVector2::Magnitude() const {
    return FP::FromRaw(static_cast<int64_t>(detail::ISqrt128(RawSquareSum(*this))));
}

FPVector2 FPVector2::Normalized() const {
    const UInt128 sum = RawSquareSum(*this);
    if (sum == 0) {
        return Zero;
    }
    // The length with 16 + k fractional bits, k as large as the 128-bit arithmetic allows,
    // so that short vectors normalise as precisely as long ones.
    int width = 0;
    for (UInt128 v = sum; v != 0; v >>= 1) {
        ++width;
    }
    // Shifting the sum by 2k bits scales its root by 2^k. For raw (1, 0), width is 1 and k is
    // capped at 46, so the length is 2^46 and X becomes 2^62 / 2^46 = 65536, exactly one.
    int k = (126 - width) / 2;
    if (k > 46) {
        k = 46;
    }
    if (k < 0) {
        const FP length = Magnitude();
        return {X / length, Y / length};
    }
    const Int128 length = static_cast<Int128>(detail::ISqrt128(sum << (2 * k)));
    // The numerator carries the same 2^k as the length, so it cancels and leaves a Q16 quotient.
    return {FP::FromRaw(static_cast<int64_t>((static_cast<Int128>(X.RawValue) << (16 + k)) / length)),
            FP::FromRaw(static_cast<int64_t>((static_cast<Int128>(Y.RawValue) << (16 + k)) / length))};
}

FPVector2 FPVector2::Rotate(FPVector2 v, FP radians) {
    FP sin, cos;
    FPMath::SinCos(radians, sin, cos);
    return {v.X * cos - v.Y * sin, v.X * sin + v.Y * cos};
}

FP FPVector2::Angle(FPVector2 a, FPVector2 b) {
    if (a == Zero || b == Zero) {
        return FP::Zero;
    }
    // Both products carry the factor |a||b|, which cancels in the arctangent, so neither vector
    // need be normalised. Dropping the sign of cross folds the result into [0, pi].
    const Int128 cross = static_cast<Int128>(a.X.RawValue) * b.Y.RawValue - static_cast<Int128>(a.Y.RawValue) * b.X.RawValue;
    const Int128 dot = static_cast<Int128>(a.X.RawValue) * b.X.RawValue + static_cast<Int128>(a.Y.RawValue) * b.Y.RawValue;
    return detail::Q30ToFP(detail::Atan2Q30(cross < 0 ? -cross : cross, dot));
}

FP FPVector2::SignedAngle(FPVector2 from, FPVector2 to) {
    if (from == Zero || to == Zero) {
        return FP::Zero;
    }
    // The sign of cross gives the turn: Right to Up has cross > 0 and dot 0, so +pi/2; Up to Right
    // gives -pi/2.
    const Int128 cross = static_cast<Int128>(from.X.RawValue) * to.Y.RawValue - static_cast<Int128>(from.Y.RawValue) * to.X.RawValue;
    const Int128 dot = static_cast<Int128>(from.X.RawValue) * to.X.RawValue + static_cast<Int128>(from.Y.RawValue) * to.Y.RawValue;
    return detail::Q30ToFP(detail::Atan2Q30(cross, dot));
}

}  // namespace Lockstep
