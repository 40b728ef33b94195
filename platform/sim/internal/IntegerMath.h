#pragma once
// Integer square roots and the fixed-point trigonometric kernels shared by FPMath and
// FPVector2. Internal angles use 30 fractional bits (Q30) so that rounding to the 16 bits
// of FP at the end dominates the error.

#include <cstdint>

#include "platform/sim/FP.h"

namespace Lockstep::detail {

// floor(sqrt(n)).
uint64_t ISqrt64(uint64_t n);
uint64_t ISqrt128(UInt128 n);

// atan2(y, x) in radians, Q30, for any pair of integers on the same scale; 0 for (0, 0).
int64_t Atan2Q30(Int128 y, Int128 x);

// A Q30 value rounded to FP (16 fractional bits), halves up.
constexpr FP Q30ToFP(int64_t q30) { return FP::FromRaw((q30 + (int64_t{1} << 13)) >> 14); }

}  // namespace Lockstep::detail
