/*
 * Checks FPVector2 in raw fixed-point units of 1/65536. Results that fixed point can hold exactly
 * are compared with EXPECT_EQ, while results of square roots and trigonometry are mostly compared
 * with a double reference within a few raw units. V turns doubles into vectors, and the angle
 * tests hold Rotate and SignedAngle to the same convention, counter-clockwise positive.
 */
#include "platform/sim/FPVector2.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/sim/FPMath.h"
#include "tests/platform/sim/TestPrinters.h"

namespace Lockstep {
namespace {

FPVector2 V(double x, double y) {  // test-only construction from doubles, rounded to raw
    return {FP::FromRaw(std::llround(x * 65536)), FP::FromRaw(std::llround(y * 65536))};
}

TEST(FPVector2, ArithmeticActsOnEachComponent) {
    const FPVector2 a{FP::FromInt(3), FP::FromInt(-4)};
    EXPECT_EQ(a + FPVector2::One, (FPVector2{FP::FromInt(4), FP::FromInt(-3)}));
    EXPECT_EQ(a - FPVector2::Right, (FPVector2{FP::FromInt(2), FP::FromInt(-4)}));
    EXPECT_EQ(a * 0.5_FP, (FPVector2{1.5_FP, FP::FromInt(-2)}));
    EXPECT_EQ(a / FP::FromInt(2), (FPVector2{1.5_FP, FP::FromInt(-2)}));
    // Division by an int cuts toward zero in each component: -7 / 2 gives -3 raw, where an
    // arithmetic shift would give -4.
    EXPECT_EQ((FPVector2{FP::FromRaw(-7), FP::FromRaw(7)} / 2), (FPVector2{FP::FromRaw(-3), FP::FromRaw(3)}));
    EXPECT_EQ(-a, (FPVector2{FP::FromInt(-3), FP::FromInt(4)}));
    EXPECT_EQ(FPVector2::Dot(a, FPVector2::Up), FP::FromInt(-4));
    EXPECT_EQ(a.SqrMagnitude(), FP::FromInt(25));
    EXPECT_EQ(a.Magnitude(), FP::FromInt(5));
    EXPECT_EQ(FPVector2::Distance(a, FPVector2::Zero), FP::FromInt(5));
}

TEST(FPVector2, MagnitudeKeepsTheFractionalBitsOfTheSquares) {
    // (1, 1) raw: the FP squares are 0, the exact length is sqrt(2) raw.
    const FPVector2 tiny{FP::Epsilon, FP::Epsilon};
    EXPECT_EQ(tiny.SqrMagnitude(), FP::Zero);
    EXPECT_EQ(tiny.Magnitude().RawValue, 1);
    for (double x : {0.001, 0.37, 1.0, 12.5, 1000.25}) {
        const FPVector2 v = V(x, x / 3);
        // The reference length comes from v's stored components, so the rounding done by V does
        // not use up the one raw unit allowed here.
        EXPECT_NEAR(static_cast<double>(v.Magnitude().RawValue), std::hypot(v.X.ToDoubleForDisplay(), v.Y.ToDoubleForDisplay()) * 65536, 1.0);
    }
}

TEST(FPVector2, NormalizedHasUnitLengthAndZeroStaysZero) {
    EXPECT_EQ(FPVector2::Zero.Normalized(), FPVector2::Zero);
    EXPECT_EQ((FPVector2{FP::FromInt(-3), FP::Zero}).Normalized(), FPVector2::Left);
    // Dividing by the rounded length of 1 raw would give (1, 1); the expected 0.7071 needs the
    // length's fractional bits.
    const FPVector2 tiny = FPVector2{FP::Epsilon, FP::Epsilon}.Normalized();
    EXPECT_NEAR(tiny.X.ToDoubleForDisplay(), std::sqrt(0.5), 1.0 / 65536);
    for (double angle = 0; angle < 6.3; angle += 0.1) {
        const FPVector2 n = V(std::cos(angle) * 77.7, std::sin(angle) * 77.7).Normalized();
        EXPECT_NEAR(n.Magnitude().ToDoubleForDisplay(), 1.0, 3.0 / 65536) << angle;
    }
}

TEST(FPVector2, RotateTurnsCounterClockwise) {
    // Pi / 180 is 1143.8 raw. Cut to 1143 and multiplied by 90 it gives 102870, some 74 raw short
    // of a right angle, so X ends near 0.0011, inside the 0.002 allowed.
    const FPVector2 up = FPVector2::Rotate(FPVector2::Right, FP::FromInt(90) * FP::Deg2Rad);
    // The truncated Deg2Rad leaves the result a few raw units from (0, 1).
    EXPECT_NEAR(up.X.ToDoubleForDisplay(), 0.0, 0.002);
    EXPECT_NEAR(up.Y.ToDoubleForDisplay(), 1.0, 0.002);
    EXPECT_EQ(FPVector2::Rotate(FPVector2::Up, FP::Pi), (FPVector2{FP::Zero, -FP::One}));
}

TEST(FPVector2, SignedAngleFromUpIsTheRotationThatFacesTheDirection) {
    // Facing of a rotation r is (-sin r, cos r).
    for (int degrees = -179; degrees <= 180; degrees += 7) {
        // The result is compared with r itself, not with the ideal angle, so the error of Deg2Rad
        // cancels out.
        const FP r = FP::FromInt(degrees) * FP::Deg2Rad;
        const FPVector2 facing{-FPMath::Sin(r), FPMath::Cos(r)};
        const FP back = FPVector2::SignedAngle(FPVector2::Up, facing);
        EXPECT_NEAR(back.ToDoubleForDisplay(), r.ToDoubleForDisplay(), 3.0 / 65536) << degrees;
    }
    // atan2(-d.x, d.y): a target to the left (-X) is a positive (counter-clockwise) turn.
    EXPECT_EQ(FPVector2::SignedAngle(FPVector2::Up, FPVector2::Left).RawValue, 102944);
    // A quarter turn is pi / 2 * 65536 = 102943.7, rounded to 102944; the two sides differ in sign
    // only.
    EXPECT_EQ(FPVector2::SignedAngle(FPVector2::Up, FPVector2::Right).RawValue, -102944);
}

TEST(FPVector2, AngleIsUnsignedBetweenZeroAndPi) {
    EXPECT_EQ(FPVector2::Angle(FPVector2::Right, FPVector2::Left), FP::Pi);
    EXPECT_EQ(FPVector2::Angle(FPVector2::Right, FPVector2::Right), FP::Zero);
    EXPECT_EQ(FPVector2::Angle(FPVector2::Up, FPVector2::Right), FPVector2::Angle(FPVector2::Right, FPVector2::Up));
    EXPECT_EQ(FPVector2::Angle(FPVector2::Zero, FPVector2::Up), FP::Zero);
    const FP degrees = FPVector2::Angle(FPVector2::Up, V(1, 1)) * FP::Rad2Deg;
    // One raw unit of the radian angle is about 0.00087 degrees, so 0.001 leaves room for roughly
    // one unit of error.
    EXPECT_NEAR(degrees.ToDoubleForDisplay(), 45.0, 0.001);
}

TEST(FPVector2, HashIs16337Plus31TimesHashOfXPlusHashOfY) {
    const FPVector2 v{FP::FromRaw(5), FP::FromRaw(7)};
    EXPECT_EQ(v.GetHashCode(), 16337 + 31 * 5 + 7);
    EXPECT_EQ(FPVector2::Zero.GetHashCode(), 16337);
    const FPVector2 w{FP::FromInt(1000), FP::FromInt(-1000)};
    // The sum is formed in uint32_t because it wraps modulo 2^32, while signed overflow would be
    // undefined; the negative hash of Y wraps the same way.
    const uint32_t expected = 16337u + 31u * static_cast<uint32_t>(w.X.GetHashCode()) + static_cast<uint32_t>(w.Y.GetHashCode());
    EXPECT_EQ(w.GetHashCode(), static_cast<int32_t>(expected));
}

}  // namespace
}  // namespace Lockstep
