// 2D vector angles: unsigned and counter-clockwise signed, and the zero-length guard.

#include <gtest/gtest.h>

#include "platform/engine/Vector2.h"

using Engine::Vector2;

TEST(Vector2Test, SignedAngleIsCounterClockwisePositive) {
    struct Case {
        Vector2 from, to;
        float angle;
    };
    // The lengths do not matter: (2, 0) to (-3, 0) is a half turn and reads +180, not -180. A zero
    // vector has no direction and reads 0.
    const Case cases[] = {
        {{1, 0}, {0, 1}, 90},     {{1, 0}, {0, -1}, -90},  {{0, 1}, {-1, 0}, 90},   {{1, 0}, {1, 1}, 45},
        {{2, 0}, {-3, 0}, 180},   {{1, 0}, {5, 0}, 0},     {{0, 0}, {1, 0}, 0},     {{1, 1}, {1, -1}, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.from.x << ", " << c.from.y << ") to (" << c.to.x << ", " << c.to.y << ")");
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.angle, 1e-3f);
        // Angle drops the sign, so the -90 cases expect 90 here.
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.angle < 0 ? -c.angle : c.angle, 1e-3f);
    }
}

TEST(Vector2Test, DistanceAndDot) {
    EXPECT_FLOAT_EQ(Vector2::Distance({1, 2}, {4, 6}), 5);
    // 1 * 3 + 2 * -4 = -5.
    EXPECT_FLOAT_EQ(Vector2::Dot({1, 2}, {3, -4}), -5);
}
