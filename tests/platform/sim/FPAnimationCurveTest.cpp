/*
 * Checks a curve of keys joined by cubic pieces, each shaped by the values and tangents of the two
 * keys around the requested time. Expected values are compared exactly, without a tolerance,
 * because the arithmetic is fixed-point.
 */
#include "platform/sim/FPAnimationCurve.h"

#include <gtest/gtest.h>

#include "tests/platform/sim/TestPrinters.h"

namespace Lockstep {
namespace {

FPAnimationCurveKey Key(FP time, FP value, FP in = FP::Zero, FP out = FP::Zero) { return {time, value, in, out}; }

TEST(FPAnimationCurve, IsClampedOutsideItsKeys) {
    const FPAnimationCurve curve({Key(FP::One, FP::FromInt(4)), Key(FP::FromInt(3), FP::FromInt(10))});
    EXPECT_EQ(curve.Evaluate(-FP::FromInt(100)), FP::FromInt(4));
    EXPECT_EQ(curve.Evaluate(FP::One), FP::FromInt(4));
    EXPECT_EQ(curve.Evaluate(FP::FromInt(3)), FP::FromInt(10));
    EXPECT_EQ(curve.Evaluate(FP::FromInt(100)), FP::FromInt(10));
}

TEST(FPAnimationCurve, EmptyIsZeroAndOneKeyIsConstant) {
    EXPECT_EQ(FPAnimationCurve().Evaluate(FP::One), FP::Zero);
    const FPAnimationCurve single({Key(FP::One, 2.5_FP)});
    EXPECT_EQ(single.Evaluate(FP::Zero), 2.5_FP);
    EXPECT_EQ(single.Evaluate(FP::FromInt(9)), 2.5_FP);
}

TEST(FPAnimationCurve, TangentsEqualToTheSlopeGiveAStraightLine) {
    // From (0, 0) to (2, 4): slope 2.
    const FPAnimationCurve line({Key(FP::Zero, FP::Zero, FP::Two, FP::Two), Key(FP::Two, FP::FromInt(4), FP::Two, FP::Two)});
    EXPECT_EQ(line.Evaluate(FP::One), FP::Two);
    // This point shows that tangents are scaled by the key distance of 2. At s = 0.25 the value
    // adds 0.625 and the tangents 0.375, which makes 1; unscaled tangents would give 0.8125.
    EXPECT_EQ(line.Evaluate(0.5_FP), FP::One);
    EXPECT_EQ(line.Evaluate(1.5_FP), FP::FromInt(3));
}

TEST(FPAnimationCurve, FlatTangentsGiveTheSmoothstepShape) {
    // h01(s) = 3s^2 - 2s^3: 0.15625 at s = 0.25, 0.5 at s = 0.5.
    const FPAnimationCurve ease({Key(FP::Zero, FP::Zero), Key(FP::One, FP::One)});
    EXPECT_EQ(ease.Evaluate(0.5_FP), 0.5_FP);
    EXPECT_EQ(ease.Evaluate(0.25_FP), 0.15625_FP);
    // Uses the second key's In tangent and the first key's Out tangent only.
    const FPAnimationCurve outIn({Key(FP::Zero, FP::Zero, FP::FromInt(50), FP::One), Key(FP::One, FP::One, FP::One, FP::FromInt(-50))});
    // At s = 0.5 the two tangents weigh 0.125 and -0.125, so the ones in use, both 1, cancel out.
    // Reading a 50 instead would move the result far from 0.5.
    EXPECT_EQ(outIn.Evaluate(0.5_FP), 0.5_FP);
}

TEST(FPAnimationCurve, KeysOutOfOrderFailTheAssertion) {
    EXPECT_THROW(FPAnimationCurve({Key(FP::One, FP::Zero), Key(FP::Zero, FP::Zero)}), AssertionFailed);
}

}  // namespace
}  // namespace Lockstep
