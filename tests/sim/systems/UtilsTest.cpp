/*
 * Tests the shared helpers for geometry, remapping, flags and random choice with small cases that
 * can be worked out by hand. Many cases sit right at a boundary, because whether touching counts
 * differs between the helpers. The random helpers are tested with generators searched out to give
 * known draws, and their state is compared afterwards, since the number of draws taken is part of
 * the contract.
 */
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <vector>

#include "platform/sim/Errors.h"
#include "platform/sim/FPMath.h"
#include "sim/systems/Utils.h"
#include "sim/systems/data/WeaponData.h"

namespace Match {

enum class TestColour : int32_t { Red = 0, Green = 1, Blue = 2 };
// An explicit specialisation must stand in a namespace enclosing the template, so it cannot move
// into the unnamed one below.
template <>
struct EnumValues<TestColour> {
    // The order matters: a drawn index of 2 has to give Blue.
    static constexpr std::array Values{TestColour::Red, TestColour::Green, TestColour::Blue};
};

namespace {

using namespace Lockstep::Literals;

// A generator whose Next(0, n) gives the wanted value: searched from seed 0 upwards.
Lockstep::RNGSession GeneratorDrawing(std::initializer_list<std::pair<int32_t, int32_t>> draws) {
    // The search has no other end than a match, so the wanted values must be ones that Next(0, n)
    // can return.
    for (int32_t seed = 0;; ++seed) {
        Lockstep::RNGSession rng(seed);
        // The draws are tried on a copy, so the generator returned still has them ahead of it.
        Lockstep::RNGSession probe = rng;
        bool match = true;
        for (const auto& [n, wanted] : draws) {
            if (probe.Next(0, n) != wanted) {
                match = false;
                break;
            }
        }
        if (match) {
            return rng;
        }
    }
}

// With 16 fraction bits pi/180 comes to about 1143.8, so rounding to nearest would give 1144.
TEST(Utils, Deg2RadIsTheTruncatedRaw1143) { EXPECT_EQ(Utils::Deg2Rad().RawValue, 1143); }

TEST(Utils, RotateTurnsCounterClockwiseByDegrees) {
    const FPVector2 turned = Utils::Rotate({FP::One, FP::Zero}, 90_FP);
    // Fixed-point sine and cosine are not exact, hence a tolerance instead of equality with (0,
    // 1).
    EXPECT_LT(Lockstep::FPMath::Abs(turned.X), 0.01_FP);
    EXPECT_GT(turned.Y, 0.99_FP);
    const FPVector2 back = Utils::Rotate({FP::One, FP::Zero}, -90_FP);
    EXPECT_LT(back.Y, -0.99_FP);
}

TEST(Utils, CirclesCollideOnlyWhenTheyOverlap) {
    // The distance 2 equals the sum of the radii, and the comparison is strict.
    EXPECT_FALSE(Utils::CheckCollisionCircles({0_FP, 0_FP}, 1_FP, {2_FP, 0_FP}, 1_FP));  // touching
    EXPECT_TRUE(Utils::CheckCollisionCircles({0_FP, 0_FP}, 1_FP, {1.99_FP, 0_FP}, 1_FP));
    EXPECT_FALSE(Utils::CheckCollisionCircles({0_FP, 0_FP}, 1_FP, {3_FP, 0_FP}, 1_FP));
}

TEST(Utils, CircleAgainstRectangle) {
    // The angle is in radians, unlike the degrees of Rotate. The right side lies at x = 12: a
    // circle at 12.4 reaches back to 11.9 and hits, one at 12.5 reaches exactly 12 and does not.
    // Turned upright, the top rises from 11 to 12, so a circle at y = 12.4 hits.
    struct Case {
        FPVector2 circle;
        FP radius;
        FP angle;
        bool hits;
    };
    // A rectangle 4 wide and 2 high centred at (10, 10).
    const Case cases[] = {
        {{10_FP, 10_FP}, 0.5_FP, 0_FP, true},     // inside
        {{12.4_FP, 10_FP}, 0.5_FP, 0_FP, true},   // reaches the right side
        {{12.5_FP, 10_FP}, 0.5_FP, 0_FP, false},  // touches it only
        {{10_FP, 11.6_FP}, 0.5_FP, 0_FP, false},  // above the top
        {{10_FP, 12.4_FP}, 0.5_FP, FP::PiOver2, true},  // turned upright, the long side reaches up
        {{20_FP, 10_FP}, 1_FP, 0_FP, false},      // far away: early rejection
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::CheckCollisionCircleRect(c.circle, c.radius, {10_FP, 10_FP}, 4_FP, 2_FP, c.angle), c.hits)
            << c.circle.X.RawValue << "," << c.circle.Y.RawValue;
    }
}

TEST(Utils, PointInRectangleIncludesTheEdges) {
    const FPVector2 centre{5_FP, 5_FP};
    // This helper takes half sizes, while the circle test above takes the full width and height.
    // Its edges count as inside.
    const FPVector2 half{2_FP, 1_FP};
    EXPECT_TRUE(Utils::CheckPointInRectangle({7_FP, 6_FP}, centre, half, 0_FP));  // corner
    EXPECT_TRUE(Utils::CheckPointInRectangle({3_FP, 5_FP}, centre, half, 0_FP));  // edge
    EXPECT_FALSE(Utils::CheckPointInRectangle({7.01_FP, 5_FP}, centre, half, 0_FP));
    // Turned a quarter: the rectangle stands upright.
    EXPECT_TRUE(Utils::CheckPointInRectangle({5_FP, 6.9_FP}, centre, half, FP::PiOver2));
    // After the quarter turn x may differ from the centre by 1 and y by 2, so 1.9 sideways is
    // outside.
    EXPECT_FALSE(Utils::CheckPointInRectangle({6.9_FP, 5_FP}, centre, half, FP::PiOver2));
}

TEST(Utils, ClosestPointOnLineStaysOnTheSegment) {
    const FPVector2 start{0_FP, 0_FP};
    const FPVector2 end{10_FP, 0_FP};
    // The projection falls at x = 12, past the end, and is held at 10.
    EXPECT_EQ(Utils::ClosestPointOnLine(start, end, {12_FP, 3_FP}), end);
    EXPECT_EQ(Utils::ClosestPointOnLine(start, end, {-2_FP, 3_FP}), start);
    EXPECT_EQ(Utils::ClosestPointOnLine(start, end, {2.5_FP, 3_FP}), (FPVector2{2.5_FP, 0_FP}));
}

TEST(Utils, ClosestPointOnALineOfOnePointFailsTheAssertion) {
    // Equal end points give a segment of length zero, which has no direction to project on.
    EXPECT_THROW(Utils::ClosestPointOnLine({1_FP, 1_FP}, {1_FP, 1_FP}, {2_FP, 2_FP}), Lockstep::AssertionFailed);
}

TEST(Utils, RemapClampedClampsAndNeverDividesByZero) {
    struct Case {
        // Maps value from the range a to b onto c to d, which may run downwards: 5 in 0 to 10 is
        // halfway, so 100 to 20 gives 60. An empty source range gives c.
        FP value, a, b, c, d, result;
    };
    const Case cases[] = {
        {15_FP, 0_FP, 10_FP, 100_FP, 20_FP, 20_FP},
        {5_FP, 0_FP, 10_FP, 100_FP, 20_FP, 60_FP},
        {-3_FP, 0_FP, 10_FP, 100_FP, 20_FP, 100_FP},
        {7_FP, 2_FP, 2_FP, 30_FP, 90_FP, 30_FP},  // empty source range
        {7_FP, 0_FP, 10_FP, 30_FP, 30_FP, 30_FP},  // empty target range
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::RemapClamped(c.value, c.a, c.b, c.c, c.d), c.result) << c.value.RawValue;
    }
}

TEST(Utils, IncludedInTestsSharedBits) {
    EXPECT_FALSE(Utils::IncludedIn(WEAPON_TYPE::MELEE, WEAPON_TYPE::FIREARM));
    // One common bit is enough; the value need not equal the mask.
    EXPECT_TRUE(Utils::IncludedIn(WEAPON_TYPE::ONE_HANDED, WEAPON_TYPE::FIREARM));
    EXPECT_TRUE(Utils::IncludedIn(WEAPON_TYPE::TWO_HANDED, WEAPON_TYPE::FIREARM));
    EXPECT_TRUE(Utils::IncludedIn(WEAPON_TYPE::FIREARM, WEAPON_TYPE::FIREARM));
}

TEST(Utils, ShuffleSwapsFromTheEnd) {
    // Draws j = 0 for i = 3, then j = 1 for i = 2.
    Lockstep::RNGSession rng = GeneratorDrawing({{3, 0}, {2, 1}});
    Lockstep::RNGSession expectedAfter = rng;
    expectedAfter.NextUInt64();
    expectedAfter.NextUInt64();
    std::array<int, 3> items{0, 1, 2};
    // The first draw swaps items 2 and 0, giving {2, 1, 0}; the second swaps item 1 with itself.
    Utils::Shuffle(std::span<int>(items), rng);
    EXPECT_EQ(items, (std::array<int, 3>{2, 1, 0}));
    EXPECT_EQ(rng, expectedAfter);  // n - 1 draws
}

TEST(Utils, ShuffleOfOneOrNoElementDrawsNothing) {
    Lockstep::RNGSession rng(7);
    const Lockstep::RNGSession before = rng;
    std::vector<int> one{5};
    Utils::Shuffle(std::span<int>(one), rng);
    std::vector<int> none;
    Utils::Shuffle(std::span<int>(none), rng);
    EXPECT_EQ(one, std::vector<int>{5});
    // An unneeded draw here would shift the random values that follow.
    EXPECT_EQ(rng, before);
}

TEST(Utils, RandomElementDrawsOnACopy) {
    // One search serves both calls below, because the array and the enum each have three values.
    const Lockstep::RNGSession rng = GeneratorDrawing({{3, 2}});
    const std::array<int, 3> items{10, 20, 30};
    EXPECT_EQ(Utils::RandomElement(std::span<const int>(items), rng), 30);
    EXPECT_EQ(Utils::RandomElement<TestColour>(rng), TestColour::Blue);
    // The same state gives the same element: the caller's generator did not move.
    EXPECT_EQ(Utils::RandomElement(std::span<const int>(items), rng), 30);
    // An empty span gives the default value instead of being indexed.
    EXPECT_EQ(Utils::RandomElement(std::span<const int>(), rng), 0);
}

}  // namespace
}  // namespace Match
