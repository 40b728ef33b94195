#pragma once
// FPAnimationCurve: a curve of fixed-point values over fixed-point time, for data such as
// cop counts against match progress. Keys hold a time, a value and the tangents (slopes)
// on their left (In) and right (Out). Between two keys the curve is the cubic Hermite
// spline of their values and of the first key's Out and the second key's In tangent;
// before the first key it is the first value and after the last key the last value. An
// empty curve is 0. Evaluate uses FP arithmetic only.

#include <span>
#include <vector>

#include "platform/sim/FP.h"

namespace Lockstep {

struct FPAnimationCurveKey {
    FP Time;
    FP Value;
    FP InTangent;
    FP OutTangent;

    friend constexpr bool operator==(const FPAnimationCurveKey&, const FPAnimationCurveKey&) = default;
};

class FPAnimationCurve {
public:
    FPAnimationCurve() = default;
    // Keys in increasing time order (two keys may share a time: a step); otherwise the
    // assertion fails.
    explicit FPAnimationCurve(std::vector<FPAnimationCurveKey> keys);

    // True when the keys are in non-decreasing time order.
    static bool KeysAreOrdered(std::span<const FPAnimationCurveKey> keys);

    const std::vector<FPAnimationCurveKey>& Keys() const { return _keys; }
    FP Evaluate(FP time) const;

    friend bool operator==(const FPAnimationCurve&, const FPAnimationCurve&) = default;

private:
    std::vector<FPAnimationCurveKey> _keys;
};

}  // namespace Lockstep
