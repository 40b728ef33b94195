/*
 * Checks the rectangle's arithmetic, tests of containment and overlap, equality, hash and text.
 * The rectangle is stored as a corner and a size, so writing an edge has to recompute the size,
 * while moving it must not. Several tests use a negative size or NaN, where the comparisons behave
 * differently from those on an ordinary rectangle.
 */
#include "core/util/Rect.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/util/Any.h"

namespace RectTest {

using Framework::Geometry::Rect;
using Framework::Geometry::Vector2;

void ExpectFields(const Rect& r, float x, float y, float width, float height) {
    EXPECT_FLOAT_EQ(r.x(), x);
    EXPECT_FLOAT_EQ(r.y(), y);
    EXPECT_FLOAT_EQ(r.width(), width);
    EXPECT_FLOAT_EQ(r.height(), height);
}

TEST(RectConstruction, MinMaxRectTakesTwoCorners) {
    ExpectFields(Rect::MinMaxRect(1, 2, 4, 6), 1, 2, 3, 4);
    // The second vector is a size here, not a corner as above: corners (1, 2) and (4, 6) give the
    // same 3 by 4.
    ExpectFields(Rect(Vector2(1, 2), Vector2(3, 4)), 1, 2, 3, 4);
    ExpectFields(Rect::zero(), 0, 0, 0, 0);
}

TEST(RectSetters, EdgeWritesKeepTheOppositeEdge) {
    Rect r(0, 0, 10, 10);
    // The right edge stays at 10, so the width becomes 10 - 2 = 8. SetXMax(5) then keeps the left
    // edge at 2 and leaves 5 - 2 = 3.
    r.SetXMin(2);
    ExpectFields(r, 2, 0, 8, 10);
    r.SetXMax(5);
    ExpectFields(r, 2, 0, 3, 10);
    r.SetYMin(4);
    ExpectFields(r, 2, 4, 3, 6);
    r.SetYMax(5);
    ExpectFields(r, 2, 4, 3, 1);
    // Moving keeps the size.
    r.SetX(7);
    r.SetPosition(Vector2(1, 1));
    ExpectFields(r, 1, 1, 3, 1);

    Rect c(0, 0, 10, 4);
    // Half the size is taken off the centre: 0 - 10 / 2 = -5 and 0 - 4 / 2 = -2.
    c.SetCenter(Vector2(0, 0));
    ExpectFields(c, -5, -2, 10, 4);
    EXPECT_TRUE(c.center().Equals(Vector2(0, 0)));

    Rect m(0, 0, 10, 10);
    m.SetMin(Vector2(2, 3));  // the maximum corner stays
    EXPECT_TRUE(m.max().Equals(Vector2(10, 10)));
    m.SetMax(Vector2(4, 4));  // the minimum corner stays
    ExpectFields(m, 2, 3, 2, 1);
}

TEST(RectContains, MinimumEdgesBelongTheMaximumOnesDoNot) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains(Vector2(0, 0)));
    EXPECT_TRUE(r.Contains(Vector2(9.999f, 9.999f)));
    EXPECT_FALSE(r.Contains(Vector2(10, 5)));
    EXPECT_FALSE(r.Contains(Vector2(5, 10)));
    EXPECT_FALSE(r.Contains(Vector2(std::numeric_limits<float>::quiet_NaN(), 5)));
    EXPECT_FALSE(Rect(0, 0, 0, 10).Contains(Vector2(0, 5)));
    // The edges are at 10 and 0, and 5 lies between them, but a negative width contains no point.
    EXPECT_FALSE(Rect(10, 0, -10, 10).Contains(Vector2(5, 5)));
}

TEST(RectOverlaps, SharingAnEdgeIsNoOverlap) {
    const Rect r(0, 0, 10, 10);
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));
    EXPECT_TRUE(r.Overlaps(Rect(9, 9, 5, 5)));
    const Rect inverse(10, 0, -10, 10);
    const Rect inside(2, 2, 1, 1);
    EXPECT_FALSE(inverse.Overlaps(inside));
    EXPECT_FALSE(inverse.Overlaps(inside, false));
    // The last argument admits rectangles of negative size, whichever of the two is inverted.
    EXPECT_TRUE(inverse.Overlaps(inside, true));
    EXPECT_TRUE(inside.Overlaps(inverse, true));
}

TEST(RectEquality, EqualsCountsNaNEqualTheOperatorDoesNot) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Rect a(0, 0, nan, 1);
    const Rect b(0, 0, nan, 1);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(Rect(-0.0f, 0, 1, 1) == Rect(0, 0, 1, 1));
    EXPECT_TRUE(Framework::Any(a).Equals(Framework::Any(b)));
}

TEST(RectHash, CombinesTheFourFields) {
    EXPECT_EQ(Rect::zero().GetHashCode(), 0);
    // h(1) ^ (h(0) << 2) ^ (h(0) >> 2) ^ (h(-2) >> 1); h(-2) = 0xC0000000, sign kept.
    EXPECT_EQ(Rect(1, 0, 0, -2).GetHashCode(), 0x3F800000 ^ static_cast<std::int32_t>(0xE0000000));
}

TEST(RectText, TwoDecimalsForEveryField) {
    EXPECT_EQ(Rect(1, 2, 3, 4).ToString(), "(x:1.00, y:2.00, width:3.00, height:4.00)");
    EXPECT_EQ(Rect(1, 2, 3, 4).ToString("F0"), "(x:1, y:2, width:3, height:4)");
}

}  // namespace RectTest
