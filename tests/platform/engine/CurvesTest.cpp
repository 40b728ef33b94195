/*
 * Checks curve evaluation against values worked out by hand, first for a single AnimationCurve and
 * then for MinMaxCurve, which blends constants or curves. Most checks are tables whose rows carry
 * a description that is printed when the row fails.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/MinMaxCurve.h"

namespace Engine {
namespace {

struct CurveCase {
    const char* what;
    std::vector<Keyframe> keys;
    float time;
    float expected;
};

TEST(AnimationCurveTest, ValuesAtTimes) {
    const float inf = std::numeric_limits<float>::infinity();
    // A key is time, value, in tangent, out tangent.
    const std::vector<Keyframe> line{{0, 0, 1, 1}, {2, 2, 1, 1}};
    const std::vector<Keyframe> smooth{{0, 0, 0, 0}, {1, 1, 0, 0}};
    // Between keys the curve is a cubic. With flat tangents it is 3u² - 2u³, so a quarter in gives
    // 0.1875 - 0.03125 = 0.15625. An infinite tangent on either side holds the left key's value.
    // Tangents are multiplied by the stretch's length; without that the last row would give about
    // 0.72 instead of 1.
    const CurveCase cases[] = {
        {"an empty curve", {}, 3, 0},
        {"before the first key", line, -5, 0},
        {"after the last key", line, 9, 2},
        {"on a key", line, 2, 2},
        {"tangents of the line's slope", line, 0.5f, 0.5f},
        {"flat tangents, middle", smooth, 0.5f, 0.5f},
        {"flat tangents, a quarter in", smooth, 0.25f, 0.15625f},
        {"keys given out of order", {{1, 1, 0, 0}, {0, 0, 0, 0}}, 0.25f, 0.15625f},
        {"an infinite out tangent steps", {{0, 4, 0, inf}, {1, 8, 0, 0}}, 0.9f, 4},
        {"an infinite in tangent steps", {{0, 4, 0, 0}, {1, 8, inf, 0}}, 0.9f, 4},
        {"a stretch twice as long scales the tangents", {{0, 0, 1, 1}, {4, 4, 1, 1}}, 1, 1},
    };
    for (const CurveCase& c : cases) EXPECT_NEAR(AnimationCurve(c.keys).Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurveTest, AddKeyKeepsTheKeysInTimeOrder) {
    AnimationCurve curve({{0, 0, 0, 0}, {2, 2, 0, 0}});
    EXPECT_EQ(curve.AddKey({1, 5, 0, 0}), 1);
    EXPECT_EQ(curve.AddKey({3, 6, 0, 0}), 3);
    EXPECT_EQ(curve.AddKey({1, 7, 0, 0}), 2);  // after the key of the same time
    ASSERT_EQ(curve.length(), 5);
    EXPECT_EQ(curve.keys()[1].value, 5);
    EXPECT_EQ(curve.keys()[2].value, 7);
    // Past the end the value is that of the last key, now the one added at time 3.
    EXPECT_EQ(curve.Evaluate(9), 6);
}

struct ModeCase {
    const char* what;
    MinMaxCurve curve;
    float time;
    float blend;
    float expected;
};

TEST(MinMaxCurveTest, EachModeBlendsAsChosen) {
    const AnimationCurve low({{0, 0, 1, 1}, {10, 10, 1, 1}});  // t
    const AnimationCurve high({{0, 10, 1, 1}, {10, 20, 1, 1}});  // t + 10
    // The blend is limited to 0 to 1 and the multiplier applies to the blended curves: at time 4
    // they give 4 and 14, halfway is 9, and times 2 that is 18.
    const ModeCase cases[] = {
        {"a constant ignores time and blend", MinMaxCurve(5), 3, 0.7f, 5},
        {"two constants, blended", MinMaxCurve(2, 10), 3, 0.25f, 4},
        {"two constants, blend below 0", MinMaxCurve(2, 10), 3, -1, 2},
        {"two constants, blend above 1", MinMaxCurve(2, 10), 3, 2, 10},
        {"a curve times its multiplier", MinMaxCurve(2, high), 4, 0, 28},
        {"two curves, blended, times the multiplier", MinMaxCurve(2, low, high), 4, 0.5f, 18},
        {"two curves, blend below 0 is the lower curve", MinMaxCurve(1, low, high), 4, -3, 4},
        {"two curves, blend above 1 is the upper curve", MinMaxCurve(1, low, high), 4, 3, 14},
    };
    for (const ModeCase& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time, c.blend), c.expected, 1e-4f) << c.what;
    // The mode follows from the constructor's arguments: a multiplier with two curves or with one.
    EXPECT_EQ(MinMaxCurve(1, low, high).mode, ParticleSystemCurveMode::TwoCurves);
    EXPECT_EQ(MinMaxCurve(1, high).mode, ParticleSystemCurveMode::Curve);
}

}  // namespace
}  // namespace Engine
