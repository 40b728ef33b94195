// Colour texts and records to colours and back, scalar and vector functions, interpolation
// along arrays, and screen and camera conversions.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "framework/util/ColorHelper.h"
#include "framework/util/MathHelper.h"
#include "platform/base/Exception.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

using Engine::Color;
using Engine::Color32;
using Framework::ColorHelper;
using Engine::Vector2;
using Engine::Vector3;
using Framework::MathHelper;

namespace {

// Checks the colour and math helpers with small worked values, mostly as tables of cases run
// through one loop. The two records here stand in for any type with integer channels of these
// names, and the helpers take them by plain or shared pointer. Tests that need scene objects,
// random draws or a camera use the fixture, which resets the engine runtime around each of them;
// the others run without it and must put back any engine state they change. Results are compared
// exactly where the arithmetic allows it and within a tolerance elsewhere.
struct Rgba {
    int R, G, B, A;
};
// Having no A member is what selects the three-channel behaviour: an opaque colour and six
// hexadecimal digits.
struct Rgb {
    int R, G, B;
};

// Uses EXPECT and not ASSERT, so one failing component doesn't hide the other two.
void ExpectVectorNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A fresh engine runtime (the random source, scene objects and the screen size).
class EngineMathTest : public ::testing::Test {
protected:
    // Resetting on both sides keeps earlier tests from influencing this one, and keeps its
    // objects, seed and screen size from reaching the tests that have no fixture.
    void SetUp() override { Engine::Runtime::Reset(); }
    void TearDown() override { Engine::Runtime::Reset(); }
};

TEST(ColorHelperTest, ColourTextsAreReadWithOrWithoutTheirPrefix) {
    struct Case {
        const char* text;
        Color expected;
    };
    const Color red(1, 0, 0, 1);
    // Text that can't be read gives white. Upper-case digits are accepted but an upper-case 0X
    // prefix isn't. Three digits are a short form, so f00 reads as ff0000, and with eight digits
    // the last pair is alpha: ff000000 is red with alpha 0.
    for (const Case c : {Case{"0xff0000", red}, Case{"ff0000", red}, Case{"#FF0000", red}, Case{"0x0x", Color::white()},
                         Case{"0XFF0000", Color::white()}, Case{"not a colour", Color::white()},
                         Case{"", Color::clear()}, Case{"f00", red}, Case{"0xff000000", Color(1, 0, 0, 0)}})
        EXPECT_EQ(ColorHelper::ToColor(c.text), c.expected) << c.text;
}

TEST(ColorHelperTest, RecordsAreDividedBy255AndAnAbsentOneIsWhite) {
    const Rgba record{255, 51, 0, 102};
    EXPECT_EQ(Color32(ColorHelper::ToColor(&record)), Color32(255, 51, 0, 102));
    // 51 / 255 is 0.2, which pins the divisor at 255 and not 256.
    EXPECT_FLOAT_EQ(ColorHelper::ToColor(&record).g, 0.2f);
    // A bare nullptr has no record type, so the cast supplies the one the helper is to be used
    // with.
    EXPECT_EQ(ColorHelper::ToColor(static_cast<const Rgba*>(nullptr)), Color::white());
    EXPECT_EQ(ColorHelper::ToColor(std::shared_ptr<Rgba>()), Color::white());
}

TEST(MathHelperTest, ScreenPositionsAreDividedByTheWidthOnBothAxes) {
    Engine::Screen::SetSize(1080, 1920);
    // The height plays no part in this overload: y is 960 / 1080 = 0.8889, where dividing by the
    // height would give 0.5.
    const Engine::Vector2 p = MathHelper::ToScreenPos({540, 960});
    EXPECT_FLOAT_EQ(p.x, 0.5f);
    EXPECT_NEAR(p.y, 0.8889f, 1e-4f);
    // This test has no fixture to reset the runtime, so it sets the size back for the tests after
    // it.
    Engine::Screen::SetSize(1920, 1080);
    EXPECT_EQ(MathHelper::AsVector2({1, 2, 3}), Engine::Vector2(1, 2));
    EXPECT_EQ(MathHelper::AsVector3({1, 2}), Engine::Vector3(1, 2, 0));
}

TEST(MathHelperTest, ClampKeepsTheValueInsideTheRangeAndGivesMinForNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN fails every ordered comparison, so a clamp that only tests for below min and above max
    // would hand it back. Its case uses min 0.25 so that the result can't be mistaken for a plain
    // zero.
    const struct {
        float value, min, max, expected;
    } cases[] = {
        {0.5f, 0, 1, 0.5f}, {-0.1f, 0, 1, 0},  {1.5f, 0, 1, 1}, {0, 0, 1, 0},
        {1, 0, 1, 1},       {nan, 0.25f, 1, 0.25f}, {inf, 0, 1, 1}, {-inf, 0, 1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(MathHelper::Clamp(c.value, c.min, c.max), c.expected) << c.value;
}

TEST(ColorHelperTest, ChannelsAreWrittenAsLowerCaseHexadecimalPairs) {
    EXPECT_EQ(ColorHelper::IntToHexa(255, 0, 16), "ff0010");
    EXPECT_EQ(ColorHelper::IntToHexa(0, 0, 0), "000000");
    // The fourth channel is written only when it is passed; the calls above with three arguments
    // give six digits.
    EXPECT_EQ(ColorHelper::IntToHexa(171, 205, 239, 1), "abcdef01");
    EXPECT_EQ(ColorHelper::IntToHexa(256, 1, 2), "1000102");  // at least two digits, not at most

    const Rgb rgb{255, 128, 0};
    const Rgba rgba{1, 2, 3, 200};
    EXPECT_EQ(ColorHelper::ToHexa(&rgb), "ff8000");
    EXPECT_EQ(ColorHelper::ToHexa(&rgba), "010203c8");
    // Drops the alpha pair even though the record has one, where ToHexa writes 200 as c8.
    EXPECT_EQ(ColorHelper::ToHexa3(&rgba), "010203");
    EXPECT_EQ(ColorHelper::ToHexa(std::make_shared<Rgba>(rgba)), "010203c8");
    // A null record is written as white, and its static type still decides the length: six digits
    // without an alpha member, eight with one.
    EXPECT_EQ(ColorHelper::ToHexa(static_cast<const Rgb*>(nullptr)), "ffffff");
    EXPECT_EQ(ColorHelper::ToHexa(static_cast<const Rgba*>(nullptr)), "ffffffff");
    EXPECT_EQ(ColorHelper::ToHexa3(std::shared_ptr<Rgba>()), "ffffff");

    // A written text reads back as the same colour.
    EXPECT_EQ(Color32(ColorHelper::ToColor(ColorHelper::ToHexa(&rgba))), Color32(1, 2, 3, 200));
    // Six digits carry no alpha, so the colour read back is opaque.
    EXPECT_EQ(Color32(ColorHelper::ToColor("0x" + ColorHelper::ToHexa(&rgb))), Color32(255, 128, 0, 255));
}

TEST(ColorHelperTest, ThreeChannelRecordsAreOpaqueAndOpacityChangesOnlyAlpha) {
    const Rgb rgb{0, 51, 255};
    EXPECT_EQ(Color32(ColorHelper::ToColor(&rgb)), Color32(0, 51, 255, 255));
    EXPECT_EQ(ColorHelper::ToColor(std::shared_ptr<Rgb>()), Color::white());
    const Color c(0.1f, 0.2f, 0.3f, 0.9f);
    // Opacity is a fraction from 0 to 1 for Color but a byte from 0 to 255 for Color32, as in the
    // call with 40 below. The overload follows the colour's type.
    EXPECT_EQ(ColorHelper::SetOpacity(c, 0.25f), Color(0.1f, 0.2f, 0.3f, 0.25f));
    EXPECT_EQ(ColorHelper::To50PercentOpacity(c), Color(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_EQ(ColorHelper::SetOpacity(Color32(9, 8, 7, 255), 40), Color32(9, 8, 7, 40));
    EXPECT_EQ(ColorHelper::orange, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(ColorHelper::whiteClear, Color(1, 1, 1, 0));
}

TEST(MathHelperTest, RemapsAndRatiosFollowTheirRangesAndGiveTheLowEndForEmptyOnes) {
    struct Case {
        const char* what;
        float actual, expected;
    };
    // The helpers run while this table is built, and the loop below only compares. Remap
    // extrapolates: 15 in 0..10 is 1.5 of the way, so 100..200 gives 250, which RemapClamped holds
    // at 200. Reversed ranges work by the same formula: 2.5 in 10..0 is 0.75 of the way. An empty
    // source range would divide by zero, so it gives the low end of the target, and an empty ratio
    // gives 0.
    const Case cases[] = {
        {"remap inside", MathHelper::Remap(5, 0, 10, 100, 200), 150},
        {"remap beyond", MathHelper::Remap(15, 0, 10, 100, 200), 250},
        {"remap empty source", MathHelper::Remap(3, 4, 4, 100, 200), 100},
        {"remap empty target", MathHelper::Remap(3, 0, 10, 7, 7), 7},
        {"remap reversed", MathHelper::Remap(2.5f, 10, 0, 0, 100), 75},
        {"clamped beyond", MathHelper::RemapClamped(15, 0, 10, 100, 200), 200},
        {"clamped below", MathHelper::RemapClamped(-5, 0, 10, 100, 200), 100},
        {"clamped inside", MathHelper::RemapClamped(2.5f, 0, 10, 100, 200), 125},
        {"clamped reversed source", MathHelper::RemapClamped(2.5f, 10, 0, 0, 100), 75},
        {"clamped reversed beyond", MathHelper::RemapClamped(12, 10, 0, 0, 100), 0},
        {"clamped empty", MathHelper::RemapClamped(15, 0, 0, 100, 200), 100},
        {"ratio", MathHelper::Ratio(15, 10, 20), 0.5f},
        {"ratio beyond", MathHelper::Ratio(30, 10, 20), 2},
        {"ratio empty", MathHelper::Ratio(5, 5, 5), 0},
        {"clamped ratio", MathHelper::ClampedRatio(30, 10, 20), 1},
        {"clamped ratio empty", MathHelper::ClampedRatio(30, 10, 10), 0},
        {"smooth", MathHelper::Smooth(10, 0.25f, 2), 4},
        {"smooth clamps", MathHelper::Smooth(10, 3, 2), 10},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected) << c.what;
}

TEST(MathHelperTest, AnglesAreClampedAroundZeroAndGivenBackPositive) {
    // Angles above 180 are taken as negative before clamping, and a negative result is given back
    // plus 360. So 300 becomes -60, is held at -30 and returns as 330. The switch lies just past
    // 180: 180 itself clamps to 30, while 181 counts as -179 and ends at 330.
    const struct {
        float angle, from, to, expected;
    } cases[] = {
        {350, -30, 30, 350}, {300, -30, 30, 330}, {20, -30, 30, 20},  {90, -30, 30, 30},
        {181, -30, 30, 330}, {180, -30, 30, 30},  {-50, -30, 30, 330}, {200, 10, 40, 10},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(MathHelper::ClampAngle(c.angle, c.from, c.to), c.expected) << c.angle;
}

TEST(MathHelperTest, GenericClampsAndPairsCompareAndFlagsShareBits) {
    EXPECT_EQ(MathHelper::Clamp(5, 0, 3), 3);
    EXPECT_EQ(MathHelper::Clamp(-1, 0, 3), 0);
    // Any type with an ordering can be clamped; strings compare alphabetically, so "m" lies above
    // "k".
    EXPECT_EQ(MathHelper::Clamp(std::string("m"), std::string("a"), std::string("k")), "k");
    int low = 0, high = 0;
    MathHelper::GetMinMax(9, 4, low, high);
    EXPECT_EQ(low, 4);
    EXPECT_EQ(high, 9);
    // Equal inputs must still write both outputs, which hold 4 and 9 from the call before.
    MathHelper::GetMinMax(2, 2, low, high);
    EXPECT_EQ(low, 2);
    EXPECT_EQ(high, 2);

    enum class Layers { None = 0, A = 1, B = 2, AB = 3 };
    // The test is for a shared bit: 3 and 2 have bit 2 in common, 1 and 2 have none. IncludedIn
    // takes the same two values in the opposite order.
    EXPECT_TRUE(MathHelper::Contains(Layers::AB, Layers::B));
    EXPECT_FALSE(MathHelper::Contains(Layers::A, Layers::B));
    EXPECT_TRUE(MathHelper::IncludedIn(Layers::A, Layers::AB));
    // None has no bits to share, so it counts as included in nothing, unlike an empty set.
    EXPECT_FALSE(MathHelper::IncludedIn(Layers::None, Layers::AB));
}

TEST(MathHelperTest, TicksAndMillisecondsConvertToFramesPerSecond) {
    // There are 10,000 ticks in a millisecond, so 166667 ticks are 16.6667 ms, and 10,000,000 /
    // 166667 gives the 59.99988 frames per second below.
    EXPECT_FLOAT_EQ(MathHelper::TicksToMS(166667.0f), 16.6667f);
    // This tick count doesn't fit in 32 bits, so a narrowing step in the integer overload would
    // show.
    EXPECT_FLOAT_EQ(MathHelper::TicksToMS(std::int64_t{40000000000}), 4000000.0f);
    EXPECT_FLOAT_EQ(MathHelper::TicksToFPS(166667.0f), 59.99988f);
    EXPECT_FLOAT_EQ(MathHelper::TicksToFPS(std::int64_t{333333}), 30.00003f);
    EXPECT_FLOAT_EQ(MathHelper::MSToFPS(20.0f), 50.0f);
    EXPECT_FLOAT_EQ(MathHelper::MSToFPS(std::int64_t{8}), 125.0f);
}

TEST(MathHelperTest, ValuesRoundToDecimalsAndVectorsToStepsWithHalvesToEven) {
    // The halves used here, such as 0.125 and 0.375, are exact in binary, so they are true ties
    // and go to the even digit: 0.12 and 0.38. From 0 to 15 digits are accepted, and the calls
    // below the loop test just outside both ends.
    const struct {
        float value;
        int digits;
        float expected;
    } decimals[] = {{2.5f, 0, 2}, {3.5f, 0, 4}, {-2.5f, 0, -2}, {0.125f, 2, 0.12f}, {0.375f, 2, 0.38f},
                    {1.23456f, 3, 1.235f}, {7, 15, 7}};
    for (const auto& c : decimals) EXPECT_FLOAT_EQ(MathHelper::Round(c.value, c.digits), c.expected) << c.value;
    EXPECT_THROW(MathHelper::Round(1.0f, 16), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(MathHelper::Round(1.0f, -1), Base::ArgumentOutOfRangeException);

    EXPECT_EQ(MathHelper::Round(Vector3(2.5f, 3.5f, -2.5f), 1), Vector3(2, 4, -2));
    // Each component is divided by the step, rounded and multiplied back. 0.74 / 0.5 = 1.48 goes
    // to 1 and gives 0.5; 1.25 / 0.5 = 2.5 is a tie, goes to 2 and gives 1.0.
    EXPECT_EQ(MathHelper::Round(Vector3(0.74f, 0.76f, 1.25f), 0.5f), Vector3(0.5f, 1.0f, 1.0f));
    // Values already on a step stay put, and rounding up moves negative ones towards zero: with
    // step 2 below, -0.7 becomes 0 and 2.1 becomes 4.
    EXPECT_EQ(MathHelper::Ceil(Vector3(0.1f, 1.0f, -0.5f), 0.5f), Vector3(0.5f, 1.0f, -0.5f));
    EXPECT_EQ(MathHelper::Ceil(Vector3(-0.7f, 2.1f, 0), 2), Vector3(0, 4, 0));
}

TEST(MathHelperTest, ArraysInterpolateBetweenNeighboursAlongTheClampedTime) {
    const std::array<float, 3> levels{0, 10, 20};
    // The entries are spread evenly over 0..1, so three of them sit at 0, 0.5 and 1. Time 0.75 is
    // position 1.5, half way from 10 to 20. At time 1 there is no next entry to blend with, and
    // the last one is returned.
    const struct {
        float time, expected;
    } cases[] = {{0.75f, 15}, {2, 20}, {1, 20}, {0.5f, 10}, {0.25f, 5}, {-1, 0}, {0.1f, 2}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(MathHelper::MultipleLerp(levels, c.time), c.expected) << c.time;

    // A single entry is returned for whatever time is given. An empty array has nothing to blend
    // and gives zero, or opaque black for colours.
    const std::array<float, 1> one{7};
    EXPECT_EQ(MathHelper::MultipleLerp(one, 0.6f), 7);
    EXPECT_EQ(MathHelper::MultipleLerp(std::span<const float>(), 0.6f), 0);
    EXPECT_EQ(MathHelper::MultipleLerp(std::span<const Vector3>(), 0.6f), Vector3::zero());
    EXPECT_EQ(ColorHelper::MultipleLerp(std::span<const Color>(), 0.6f), Color::black());

    const std::vector<Vector3> points{{0, 0, 0}, {10, 0, 0}, {10, 10, -10}};
    ExpectVectorNear(MathHelper::MultipleLerp(points, 0.75f), {10, 5, -5});
    const std::vector<Vector2> flat{{0, 4}, {8, 0}};
    EXPECT_EQ(MathHelper::MultipleLerp(flat, 0.25f), Vector2(2, 3));
    const std::vector<Color> colours{Color::black(), Color::white(), Color(1, 0, 0, 0)};
    EXPECT_EQ(ColorHelper::MultipleLerp(colours, 0.25f), Color(0.5f, 0.5f, 0.5f, 1));
    // Alpha is blended like the other channels: half way from opaque white to red with alpha 0 is
    // 0.5.
    EXPECT_EQ(ColorHelper::MultipleLerp(colours, 0.75f), Color(1, 0.5f, 0.5f, 0.5f));
}

TEST_F(EngineMathTest, TransformArraysInterpolateAlongTheirWorldPositions) {
    Engine::GameObject* parent = Engine::GameObject::Create("parent");
    parent->transform()->SetPosition({100, 0, 0});
    Engine::Transform* a = Engine::GameObject::Create("a")->transform();
    Engine::Transform* b = Engine::GameObject::Create("b")->transform();
    b->SetParent(parent->transform(), false);
    // Under the parent at x = 100 this puts b at (100, 10, 0) in the world. Local positions would
    // make the midpoint below (0, 5, 0) and not (50, 5, 0).
    b->SetLocalPosition({0, 10, 0});
    const std::vector<const Engine::Transform*> path{a, b};
    ExpectVectorNear(MathHelper::MultipleLerp(path, 0.5f), {50, 5, 0});
    ExpectVectorNear(MathHelper::FromTo(Vector3(1, 1, 1), b), {99, 9, -1});
    EXPECT_EQ(MathHelper::FromTo(Vector3(1, 1, 1), Vector3(4, 5, 6)), Vector3(3, 4, 5));
    // A null target gives no offset at all, not the way back to the origin.
    EXPECT_EQ(MathHelper::FromTo(Vector3(1, 1, 1), static_cast<const Engine::Transform*>(nullptr)), Vector3::zero());
}

TEST(MathHelperTest, RangeVectorsHoldTheirEndsInEitherOrder) {
    // Despite the name, the index is that of the last entry not above the value: 15 lies between
    // 10 and 20 and gives 1. A value below the first entry gives 0, as does an empty array, so 0
    // alone doesn't prove a match.
    EXPECT_EQ(MathHelper::FindIndexOfValueSuperiorTo(std::array<float, 3>{0, 10, 20}, 15), 1);
    EXPECT_EQ(MathHelper::FindIndexOfValueSuperiorTo(std::array<float, 3>{0, 10, 20}, -5), 0);
    EXPECT_EQ(MathHelper::FindIndexOfValueSuperiorTo(std::array<float, 3>{0, 10, 20}, 20), 2);
    EXPECT_EQ(MathHelper::FindIndexOfValueSuperiorTo(std::span<const float>(), 3), 0);
    // The ends may come in either order, and both belong to the range.
    EXPECT_TRUE(MathHelper::Includes(Vector2(10, 0), 5.0f));
    EXPECT_TRUE(MathHelper::Includes(Vector2(0, 10), 10));
    EXPECT_FALSE(MathHelper::Includes(Vector2(0, 10), 10.5f));
    EXPECT_FALSE(MathHelper::Includes(Vector2(0, 10), -1));
    EXPECT_FLOAT_EQ(MathHelper::Interpolate(Vector2(10, 20), 0.3f), 13);
    // The time is clamped, so 1.5 stops at the far end and doesn't reach 25.
    EXPECT_FLOAT_EQ(MathHelper::Interpolate(Vector2(10, 20), 1.5f), 20);
}

TEST_F(EngineMathTest, RandomDrawsComeFromTheEngineOrFromTheGivenGenerator) {
    Engine::Random::InitState(11);
    const float r1 = Engine::Random::Range(0.0f, 1.0f);
    const float r2 = Engine::Random::Range(0.0f, 1.0f);
    const float r3 = Engine::Random::Range(0.0f, 1.0f);
    const float inRange = Engine::Random::Range(2.0f, 5.0f);
    // The same seed replays the same draws, so the calls below must take theirs in the recorded
    // order: x, y and z for the vector, then one for the range. An extra or reordered draw breaks
    // the exact comparison.
    Engine::Random::InitState(11);
    EXPECT_EQ(MathHelper::RandomVector({2, 3, 4}), Vector3(r1 * 2, r2 * 3, r3 * 4));
    EXPECT_EQ(MathHelper::RandomRange({2, 5}), inRange);

    // The generator needs no base class, only a NextDouble method. Its fixed 0.25 lands a quarter
    // of the way along: 10 + 0.25 * 20 = 15 and -4 + 0.25 * 8 = -2.
    struct Fixed {
        double value;
        double NextDouble() { return value; }
    } generator{0.25};
    EXPECT_DOUBLE_EQ(MathHelper::NextDouble(generator, 10, 30), 15);
    EXPECT_FLOAT_EQ(MathHelper::NextFloat(generator, -4, 4), -2);
}

TEST(MathHelperTest, VectorsAreClampedTweakedAndCompared) {
    // With one argument the length is limited to 1: (3, 0, 4) has length 5 and is scaled down,
    // while the next vector has length 0.5 and is left alone. With two bounds each component is
    // clamped separately.
    ExpectVectorNear(MathHelper::Clamp(Vector3(3, 0, 4)), {0.6f, 0, 0.8f});
    EXPECT_EQ(MathHelper::Clamp(Vector3(0.3f, 0, 0.4f)), Vector3(0.3f, 0, 0.4f));
    EXPECT_EQ(MathHelper::Clamp(Vector3(-5, 0.5f, 9), Vector3(-1, 0, 0), Vector3(1, 1, 2)), Vector3(-1, 0.5f, 2));
    EXPECT_EQ(MathHelper::Abs(Vector3(-1, 2, -3)), Vector3(1, 2, 3));
    EXPECT_EQ(MathHelper::Abs(Vector2(-1, -2)), Vector2(1, 2));
    EXPECT_EQ(MathHelper::SetY(Vector3(1, 2, 3), 9), Vector3(1, 9, 3));
    EXPECT_EQ(MathHelper::SetX(Vector2(1, 2), 9), Vector3(9, 2, 0));
    EXPECT_EQ(MathHelper::IgnoreZ(Vector3(1, 2, 3)), Vector3(1, 2, 0));
    EXPECT_EQ(MathHelper::LerpTo(Vector3(0, 0, 0), Vector3(4, 8, 0), 0.25f), Vector3(1, 2, 0));
    EXPECT_EQ(MathHelper::LerpTo(Vector2(0, 0), Vector2(4, 8), -1), Vector2(0, 0));

    const Vector3 forward(0, 0, 1), up(0, 1, 0);
    // The sign tells the side as seen along forward with the given up: 1 for right, -1 for left, 0
    // for straight ahead.
    EXPECT_EQ(MathHelper::AngleDir(forward, {1, 0, 1}, up), 1);
    EXPECT_EQ(MathHelper::AngleDir(forward, {-1, 0, 1}, up), -1);
    EXPECT_EQ(MathHelper::AngleDir(forward, {0, 0, 2}, up), 0);
    // This variant gives the raw value and not its sign, so it grows with the length of the target
    // vector.
    EXPECT_FLOAT_EQ(MathHelper::AngleDirReel(forward, {2, 0, 0}, up), 2);

    // Half way from straight ahead to the right, keeping the height.
    const float s = std::sqrt(0.5f);
    ExpectVectorNear(MathHelper::RotateTowardsIgnoreY({0, 5, 1}, {3, -2, 0}, 0.5f), {s, 5, s});
    // The length in the ground plane is kept as well: the vector stays 2 long although the target
    // has length 1. A target of zero length, as below, has no direction to turn to and leaves the
    // vector unchanged.
    ExpectVectorNear(MathHelper::RotateTowardsIgnoreY({0, 0, 2}, {-1, 0, 0}, 1), {-2, 0, 0});
    ExpectVectorNear(MathHelper::RotateTowardsIgnoreY({0, 0, 2}, {0, 0, 0}, 1), {0, 0, 2});
}

TEST(MathHelperTest, ClosestPointsLieOnTheSegmentAndTheEllipse) {
    const Vector3 start(0, 0, 0), end(10, 0, 0);
    // The point is projected onto the line, and the result is held between the two ends.
    EXPECT_EQ(MathHelper::ClosestPointOnLine(start, end, {4, 3, 0}), Vector3(4, 0, 0));
    EXPECT_EQ(MathHelper::ClosestPointOnLine(start, end, {-4, 3, 0}), start);
    EXPECT_EQ(MathHelper::ClosestPointOnLine(start, end, {14, 3, 0}), end);
    EXPECT_EQ(MathHelper::ClosestPointOnLine(end, end, {14, 3, 0}), end);  // no length: the start

    // The ellipse lies in the xz plane around the origin, with radius 2 along x and 1 along z. The
    // height is passed through, here 7.
    EXPECT_EQ(MathHelper::ClosestPointEllipse({3, 7, 0}, 2, 1), Vector3(2, 7, 0));
    ExpectVectorNear(MathHelper::ClosestPointEllipse({-3, 1, 0}, 2, 1), {-2, 1, 0});
    ExpectVectorNear(MathHelper::ClosestPointEllipse({0, 0, -5}, 2, 1), {0, 0, -1});
    const Vector3 p = MathHelper::ClosestPointEllipse({-2, 0, 2}, 2, 1);
    // This point lies off both axes, so the test checks the ellipse equation x² / 4 + z² = 1 and
    // the quadrant instead of exact coordinates.
    EXPECT_NEAR(p.x * p.x / 4 + p.z * p.z, 1, 1e-3f);
    EXPECT_LT(p.x, 0);
    EXPECT_GT(p.z, 0);
}

TEST(MathHelperTest, BytesOfAVectorShareOneBufferAndReadBack) {
    const auto& first = MathHelper::GetBytes({1, -2, 0.5f});
    EXPECT_EQ(MathHelper::ToVector3(first), Vector3(1, -2, 0.5f));
    EXPECT_EQ((std::array<std::uint8_t, 4>{first[0], first[1], first[2], first[3]}),
              (std::array<std::uint8_t, 4>{0x00, 0x00, 0x80, 0x3f}));  // 1.0f, little-endian
    const auto& second = MathHelper::GetBytes({3, 4, 5});
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(&second, &MathHelper::memVector3());
    // The first reference now reads the second vector, because both name the same buffer. Bytes
    // that must outlive the next call have to be copied.
    EXPECT_EQ(MathHelper::ToVector3(first), Vector3(3, 4, 5));
    // Three floats take 12 bytes, so 11 is the longest input that is too short.
    const std::vector<std::uint8_t> few(11, 0);
    EXPECT_THROW(MathHelper::ToVector3(few), Base::ArgumentException);
}

TEST_F(EngineMathTest, ScreenPositionsNormaliseToTheScreenAndCamerasSeeTheirViewport) {
    Engine::Screen::SetSize(1080, 1920);
    // Unlike the Vector2 overload, this one puts the centre at 0 and the edges at -1 and 1, and
    // drops z. A y of 480 out of 1920 is a quarter, and 0.25 * 2 - 1 = -0.5.
    ExpectVectorNear(MathHelper::ToScreenPos(Vector3(540, 960, 7)), {0, 0, 0});
    ExpectVectorNear(MathHelper::ToScreenPos(Vector3(1080, 480, 0)), {1, -0.5f, 0});
    EXPECT_EQ(MathHelper::ToUnscaledScreenPos({540, 960}), Vector2(0.5f, 0.5f));
    EXPECT_EQ(MathHelper::ToUnscaledScreenPos({270, 1920}), Vector2(0.25f, 1));

    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);  // the view spans y -5..5 and x -5 * aspect..5 * aspect
    // The aspect is 1080 / 1920 = 0.5625, so the half width is 2.8125.
    const float halfWidth = 5.0f * 1080 / 1920;
    // The lower and left edges count as visible, the upper and right ones don't, so a point on a
    // border shared by two adjoining views belongs to one of them. The camera looks along positive
    // z, which puts z = -10 behind it.
    const struct {
        Vector3 position;
        bool visible;
    } cases[] = {{{0, 0, 10}, true},          {{0, 0, -10}, false},          {{0, -5, 10}, true},
                 {{0, 5, 10}, false},          {{-halfWidth, 0, 3}, true},    {{halfWidth, 0, 3}, false},
                 {{0, 4.9f, 10}, true},        {{halfWidth * 1.1f, 0, 3}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(MathHelper::IsVisibleByCamera(c.position, camera), c.visible) << c.position.x << "," << c.position.y;
    EXPECT_FALSE(MathHelper::IsVisibleByCamera({0, 0, 10}, nullptr));
}

}  // namespace
