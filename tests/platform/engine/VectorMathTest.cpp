// Interpolation and smoothing of vectors and rotations.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

using namespace Engine;

namespace {

TEST(VectorMath, LerpClampsItsFactor) {
    const Vector3 a{0, 0, 0}, b{10, -20, 4};
    // A quarter of the way from zero to (10, -20, 4). Below, the factor -1 acts as 0 and 3 acts as
    // 1, so the ends come back exactly.
    EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), (Vector3{2.5f, -5, 1}));
    EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
    EXPECT_EQ(Vector3::Lerp(a, b, 3), b);
}

TEST(VectorMath, SmoothDampApproachesWithoutOvershootAndStopsOnTheTarget) {
    const Vector3 target{100, 0, 0};
    // `velocity` is the state of the spring: SmoothDamp reads and rewrites it, so the same
    // variable has to be passed on each frame.
    Vector3 position, velocity;
    float previous = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // The huge maximum speed keeps the limit out of play, so only the smoothing is tested.
        position = Vector3::SmoothDamp(position, target, velocity, 0.3f, 1e9f, 1.0f / 60);
        ASSERT_GE(position.x, previous);
        ASSERT_LE(position.x, target.x);
        previous = position.x;
    }
    EXPECT_NEAR(position.x, 100, 0.05f);  // about 2 s of a 0.3 s smoothing
    // A spring fast enough to pass the target stops on it, at rest.
    velocity = {1000, 0, 0};
    // At 1000 units per second, a step of 1/60 s covers more than 16 units, while only 0.1 is left
    // to the target. The result has to be the target itself with zero velocity, or the next call
    // would carry on past it.
    position = Vector3::SmoothDamp({99.9f, 0, 0}, target, velocity, 0.3f, 1e9f, 1.0f / 60);
    EXPECT_EQ(position, target);
    EXPECT_EQ(velocity, Vector3::zero());
}

TEST(VectorMath, SmoothDampLimitsTheChangeByMaxSpeed) {
    Vector3 velocity;
    // maxSpeed 10 with smoothTime 0.5: the spring sees a target at most 5 units away.
    const Vector3 limited = Vector3::SmoothDamp({}, {1000, 0, 0}, velocity, 0.5f, 10, 0.1f);
    // The second call gets its own velocity, since each call writes to the one it is given. The
    // two are compared at the end, so the limit must shape the velocity as well as the position.
    Vector3 freeVelocity;
    const Vector3 near = Vector3::SmoothDamp({}, {5, 0, 0}, freeVelocity, 0.5f, 1e9f, 0.1f);
    EXPECT_FLOAT_EQ(limited.x, near.x);
    EXPECT_FLOAT_EQ(velocity.x, freeVelocity.x);
}

TEST(VectorMath, QuaternionLerpBlendsTheShorterWay) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::AngleAxis(90, {0, 0, 1});
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Lerp(a, b, 0.5f)), 45, 0.01f);
    // The negated form has a negative dot product with `a`. Blended as it stands, it would go the
    // long way round and end 135 degrees from `a`, so Lerp has to flip one sign first to reach 45.
    const Quaternion negated{-b.x, -b.y, -b.z, -b.w};  // the same rotation
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Lerp(a, negated, 0.5f)), 45, 0.01f);
    EXPECT_NEAR(Quaternion::Angle(b, Quaternion::Lerp(a, b, 2)), 0, 0.05f);
}

TEST(VectorMath, SlerpTurnsTheDirectionAndBlendsTheLength) {
    // Each component of a unit vector halfway through a quarter turn. When lengths 2 and 4 are
    // blended at 0.5, the length is 3 and the components are 3 * h. Opposite directions leave the
    // plane of the turn open, so the table fixes it as a turn about up.
    const float h = std::sqrt(0.5f);
    const struct {
        const char* name;
        Vector3 a, b;
        float t;
        Vector3 expected;
    } cases[] = {
        {"a quarter turn halfway", {0, 0, 1}, {1, 0, 0}, 0.5f, {h, 0, h}},
        {"lengths blend with the turn", {0, 0, 2}, {4, 0, 0}, 0.5f, {3 * h, 0, 3 * h}},
        {"t below 0 is 0", {0, 0, 1}, {1, 0, 0}, -2, {0, 0, 1}},
        {"t above 1 is 1", {0, 0, 1}, {1, 0, 0}, 5, {1, 0, 0}},
        {"same direction is a lerp", {0, 0, 1}, {0, 0, 3}, 0.5f, {0, 0, 2}},
        {"from zero is a lerp", {0, 0, 0}, {0, 0, 4}, 0.25f, {0, 0, 1}},
        {"to zero is a lerp", {2, 0, 0}, {0, 0, 0}, 0.25f, {1.5f, 0, 0}},
        {"opposite on the ground turns about up", {0, 0, 1}, {0, 0, -1}, 0.5f, {-1, 0, 0}},
        {"opposite along x turns about up", {1, 0, 0}, {-1, 0, 0}, 0.5f, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 r = Vector3::Slerp(c.a, c.b, c.t);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(r.z, c.expected.z, 1e-5f);
    }
}

// The sign belongs to the axis: the same quarter turn reads 90 about up and -90 about -up. A
// zero-length `from` reads 0.
TEST(VectorMath, SignedAngleIsPositiveForATurnAlongTheAxis) {
    const Vector3 up{0, 1, 0};
    const struct {
        Vector3 from, to, axis;
        float angle;
    } cases[] = {
        {{0, 0, 1}, {1, 0, 0}, up, 90},   {{0, 0, 1}, {-1, 0, 0}, up, -90}, {{0, 0, 1}, {0, 0, -3}, up, 180},
        {{0, 0, 1}, {0, 0, 5}, up, 0},    {{0, 0, 1}, {1, 0, 1}, up, 45},   {{0, 0, 1}, {1, 0, 0}, -up, -90},
        {{0, 0, 0}, {1, 0, 0}, up, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.angle, 1e-3f)
            << c.from.x << "," << c.from.z << " -> " << c.to.x << "," << c.to.z;
        // Turning `from` by that angle about the axis lines it up with `to`.
        if (c.from.sqrMagnitude() > 0 && c.axis == up) {
            // This ties SignedAngle to the turning sense of AngleAxis. Cases about -up are left
            // out because their angle has the opposite sign about up, and a zero `from` has no
            // direction to turn. Vector3::Angle ignores length, so `to` need not be normalized.
            const Vector3 turned = Quaternion::AngleAxis(c.angle, up) * c.from.normalized();
            EXPECT_NEAR(Vector3::Angle(turned, c.to), 0, 0.05f);
        }
    }
    // A vector this short normalizes to zero instead of being scaled up to unit length.
    EXPECT_EQ((Vector3{0, 0, 1e-6f}.normalized()), Vector3::zero());
    EXPECT_EQ((Vector3{0, 3, 4}.normalized()), (Vector3{0, 0.6f, 0.8f}));
}

}  // namespace
