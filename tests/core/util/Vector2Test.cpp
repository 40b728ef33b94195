#include "core/util/Vector2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/util/Any.h"
#include "platform/base/Culture.h"
#include "platform/base/Exception.h"

namespace Vector2Test {

using Framework::Geometry::Vector2;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

void ExpectExactly(Vector2 actual, Vector2 expected) {
    EXPECT_TRUE(actual.Equals(expected)) << actual.ToString("R") << " != " << expected.ToString("R");
}

TEST(Vector2Equality, EqualsIsExactAndTheOperatorApproximate) {
    EXPECT_FLOAT_EQ(Vector2::kEpsilon * Vector2::kEpsilon, 9.99999944e-11f);
    EXPECT_TRUE(Vector2(0, 0) == Vector2(1e-6f, 0));
    // The squared distance equals the threshold exactly, and the test is strict.
    EXPECT_FALSE(Vector2(0, 0) == Vector2(1e-5f, 0));
    EXPECT_TRUE(Vector2(0, 0) != Vector2(1e-5f, 0));
    EXPECT_FALSE(Vector2(0, 0).Equals(Vector2(1e-6f, 0)));
    EXPECT_TRUE(Vector2(-0.0f, 0).Equals(Vector2(0, 0)));
    // The registry's value equality of boxed vectors is the exact one.
    EXPECT_FALSE(Framework::Any(Vector2(0, 0)).Equals(Framework::Any(Vector2(1e-6f, 0))));
    EXPECT_TRUE(Framework::Any(Vector2(1, 2)).Equals(Framework::Any(Vector2(1, 2))));
}

TEST(Vector2Equality, ANaNEqualsNothingNotEvenItself) {
    const Vector2 v(kNaN, 1);
    EXPECT_FALSE(v == v);
    EXPECT_TRUE(v != v);
    EXPECT_FALSE(v.Equals(v));
}

TEST(Vector2Hash, ZerosHashToZero) {
    EXPECT_EQ(Vector2(0, 0).GetHashCode(), 0);
    EXPECT_EQ(Vector2(-0.0f, 0).GetHashCode(), 0);
    // h(1) ^ (h(2) << 2) on 32 bits: 0x3F800000 ^ (0x40000000 << 2).
    EXPECT_EQ(Vector2(1, 2).GetHashCode(), 0x3F800000);
}

TEST(Vector2Normalize, ShortVectorsBecomeZero) {
    Vector2 v(3, 4);
    const Vector2 n = v.normalized();
    ExpectExactly(v, Vector2(3, 4));
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.y, 0.8f);
    Vector2 tiny(1e-6f, 0);
    tiny.Normalize();
    ExpectExactly(tiny, Vector2::zero());
    ExpectExactly(Vector2::zero().normalized(), Vector2::zero());
}

TEST(Vector2Index, OnlyZeroAndOneAreComponents) {
    Vector2 v(1, 2);
    v[1] = 5;
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v.y, 5);
    for (int bad : {2, -1}) {
        try {
            (void)v[bad];
            FAIL() << "expected IndexOutOfRangeException";
        } catch (const Base::IndexOutOfRangeException& e) {
            EXPECT_EQ(e.Message(), "Invalid Vector2 index!");
        }
    }
}

TEST(Vector2Operations, ClampMoveReflectAndPerpendicular) {
    ExpectExactly(Vector2::ClampMagnitude(Vector2(3, 4), 2.5f), Vector2(1.5f, 2));
    ExpectExactly(Vector2::ClampMagnitude(Vector2(3, 4), 10), Vector2(3, 4));
    ExpectExactly(Vector2::MoveTowards(Vector2(0, 0), Vector2(10, 0), 3), Vector2(3, 0));
    ExpectExactly(Vector2::MoveTowards(Vector2(0, 0), Vector2(10, 0), 20), Vector2(10, 0));
    ExpectExactly(Vector2::MoveTowards(Vector2(0, 0), Vector2(10, 0), -3), Vector2(-3, 0));
    const Vector2 nan = Vector2::MoveTowards(Vector2(0, 0), Vector2(10, 0), kNaN);
    EXPECT_TRUE(std::isnan(nan.x));
    ExpectExactly(Vector2::Perpendicular(Vector2(0, 1)), Vector2(-1, 0));
    ExpectExactly(Vector2::Reflect(Vector2(1, -1), Vector2(0, 1)), Vector2(1, 1));
    EXPECT_FLOAT_EQ(Vector2::Distance(Vector2(1, 1), Vector2(4, 5)), 5);
    EXPECT_FLOAT_EQ(Vector2::Dot(Vector2(1, 2), Vector2(3, 4)), 11);
    ExpectExactly(Vector2::LerpUnclamped(Vector2(0, 0), Vector2(2, 4), 1.5f), Vector2(3, 6));
}

TEST(Vector2Operations, MinAndMaxLetANaNThrough) {
    ExpectExactly(Vector2::Min(Vector2(1, 5), Vector2(3, 2)), Vector2(1, 2));
    ExpectExactly(Vector2::Max(Vector2(1, 5), Vector2(3, 2)), Vector2(3, 5));
    EXPECT_TRUE(std::isnan(Vector2::Min(Vector2(1, 5), Vector2(kNaN, 2)).x));
    EXPECT_TRUE(std::isnan(Vector2::Max(Vector2(kNaN, 5), Vector2(1, 2)).x));
}

TEST(Vector2Text, OneDecimalUnderTheInvariantCultureByDefault) {
    EXPECT_EQ(Vector2(1, -2.25f).ToString(), "(1.0, -2.3)");
    EXPECT_EQ(Vector2(1, 2).ToString("F3"), "(1.000, 2.000)");
    Base::Culture::NumberFormat comma;
    comma.decimalSeparator = ",";
    const Base::Culture german("de-DE", comma, {});
    EXPECT_EQ(Vector2(1.5f, 2).ToString("", german), "(1,5, 2,0)");
    EXPECT_EQ(Vector2::positiveInfinity().ToString(), "(Infinity, Infinity)");
}

}  // namespace Vector2Test
