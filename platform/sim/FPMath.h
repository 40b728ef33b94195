#pragma once
// Fixed-point maths. Everything is integer arithmetic (the trigonometric functions reduce
// and evaluate in 30 or 47 fractional bits, then round to FP), so results are bit-identical
// on every machine.
//
// Accuracy, checked against double precision over sweeps in the tests, with e the raw unit
// 1/65536 and the exact function taken at the exact value of the FP argument:
//   Sqrt(x)       floor(sqrt(x.raw * 2^16)): below the exact root by less than 1 e.
//   Sin, Cos      within 1 e, for any argument (the argument is reduced modulo 2 pi
//                 with a 47-bit 2 pi, so rotations may accumulate without bound).
//   Atan2(y, x)   within 1 e, result in (-pi, pi]; Atan2(0, 0) is 0.
//   Acos(x)       within 1 e, result in [0, pi]; x is clamped to [-1, 1] first.
// Angles are radians. Pi is FP::Pi (raw 205887); Atan2(0, -1) and Acos(-1) give it exactly.

#include "platform/sim/FP.h"

namespace Lockstep {

class FPMath {
public:
    static constexpr FP Abs(FP value) { return value.RawValue < 0 ? -value : value; }
    static constexpr FP Min(FP a, FP b) { return b < a ? b : a; }
    static constexpr FP Max(FP a, FP b) { return a < b ? b : a; }
    static constexpr FP Clamp(FP value, FP min, FP max) {
        if (value < min) {
            return min;
        }
        if (value > max) {
            return max;
        }
        return value;
    }
    static constexpr FP Clamp01(FP value) { return Clamp(value, FP::Zero, FP::One); }
    // a + (b - a) * t with t clamped to [0, 1].
    static constexpr FP Lerp(FP a, FP b, FP t) { return a + (b - a) * Clamp01(t); }
    // -1, 0 or 1.
    static constexpr int32_t Sign(FP value) { return value.RawValue > 0 ? 1 : (value.RawValue < 0 ? -1 : 0); }

    // Fails the assertion for a negative value.
    static FP Sqrt(FP value);
    static FP Sin(FP radians);
    static FP Cos(FP radians);
    // Both at once (one range reduction).
    static void SinCos(FP radians, FP& sin, FP& cos);
    static FP Atan2(FP y, FP x);
    static FP Acos(FP value);
};

}  // namespace Lockstep
