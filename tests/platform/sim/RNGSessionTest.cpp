/*
 * Checks the session's random numbers: the range of its integer and fixed-point draws, their
 * spread, and the exact sequence a seed gives. Draws take the lower bound as possible and the
 * upper one as excluded, except that equal bounds return the bound. The whole generator is one
 * 64-bit state word that each raw draw advances, so copying or serialising that word is enough to
 * continue the same sequence. Seeds are fixed, so even the statistical tests give the same result
 * on each run.
 */
#include "platform/sim/RNGSession.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/sim/BitStream.h"
#include "tests/platform/sim/TestPrinters.h"

namespace Lockstep {
namespace {

TEST(RNGSession, EqualBoundsGiveTheBoundWithoutFailing) {
    RNGSession rng(1);
    EXPECT_EQ(rng.Next(5, 5), 5);
    EXPECT_EQ(rng.Next(1.5_FP, 1.5_FP), 1.5_FP);
}

TEST(RNGSession, ReversedBoundsAreSwapped) {
    RNGSession rng(2);
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i) {
        // After the swap the range is 1 to 3 with 3 excluded, leaving just 1 and 2. Swapping after
        // the exclusion was applied would let 3 appear.
        const int32_t value = rng.Next(3, 1);
        ASSERT_TRUE(value == 1 || value == 2) << value;
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 2u);
    for (int i = 0; i < 200; ++i) {
        const FP value = rng.Next(FP::One, -FP::One);
        ASSERT_GE(value, -FP::One);
        ASSERT_LT(value, FP::One);
    }
}

TEST(RNGSession, ACopyDrawsTheSameSequenceWithoutMovingTheOriginal) {
    RNGSession original(42);
    // One draw first, so the copy is taken in mid-sequence and must carry the current state, not
    // the seed.
    original.Next(0, 10);
    const uint64_t before = original.State();
    RNGSession copy = original;
    std::vector<int32_t> fromCopy;
    for (int i = 0; i < 20; ++i) {
        fromCopy.push_back(copy.Next(0, 1000));
    }
    EXPECT_EQ(original.State(), before);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(original.Next(0, 1000), fromCopy[static_cast<size_t>(i)]);
    }
}

TEST(RNGSession, WholeIntRangeAndExtremesStayInRange) {
    RNGSession rng(3);
    for (int i = 0; i < 1000; ++i) {
        // The span here is 2^32 - 1, which does not fit in an int32_t, so the width has to be
        // computed in a wider or unsigned type.
        const int32_t value = rng.Next(INT32_MIN, INT32_MAX);
        ASSERT_LT(value, INT32_MAX);
        const FP f = rng.Next(FP::MinValue, FP::MaxValue);
        ASSERT_LT(f, FP::MaxValue);
    }
}

TEST(RNGSession, AMillionDrawsOfZeroToNineAreInRangeAndUniform) {
    RNGSession rng(12345);
    constexpr int Draws = 1000000;
    int counts[9] = {};
    for (int i = 0; i < Draws; ++i) {
        const int32_t value = rng.Next(0, 9);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 9);
        ++counts[value];
    }
    // Chi-square with 8 degrees of freedom; 26.1 is the 0.1 % critical value.
    const double expected = Draws / 9.0;
    double chiSquare = 0;
    for (int count : counts) {
        // About 111111 draws are expected per value. A count 300 off adds 300 x 300 / 111111, or
        // about 0.8, to the sum.
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    EXPECT_LT(chiSquare, 26.1);
}

TEST(RNGSession, FixedPointDrawsCoverTheRange) {
    RNGSession rng(9);
    FP low = FP::MaxValue, high = FP::MinValue;
    for (int i = 0; i < 10000; ++i) {
        const FP value = rng.Next(FP::FromInt(-2), FP::FromInt(3));
        ASSERT_GE(value, FP::FromInt(-2));
        ASSERT_LT(value, FP::FromInt(3));
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // The range is 5 wide, so a margin of 0.01 should catch about 20 of the 10000 draws at each
    // end.
    EXPECT_LT(low, FP::FromInt(-2) + 0.01_FP);
    EXPECT_GT(high, FP::FromInt(3) - 0.01_FP);
}

TEST(DeterminismRNGSession, FirstDrawsOfSeed42AreFixed) {
    RNGSession rng(42);
    int32_t ints[4];
    for (int32_t& value : ints) {
        value = rng.Next(0, 1000000);
    }
    const FP fixed = rng.Next(FP::Zero, FP::FromInt(360));
    EXPECT_EQ(ints[0], 741564);
    EXPECT_EQ(ints[1], 159910);
    EXPECT_EQ(ints[2], 278601);
    EXPECT_EQ(ints[3], 344190);
    EXPECT_EQ(fixed.RawValue, 897244);
    // The state also pins how many raw words the five draws used up, which their values alone
    // would not show.
    EXPECT_EQ(rng.State(), 1663341875487337619u);
}

TEST(RNGSession, IsSplitMix64) {
    // The published first output of SplitMix64 from state 0.
    RNGSession rng;
    EXPECT_EQ(rng.NextUInt64(), 0xE220A8397B1DCDAFULL);
}

TEST(RNGSession, SerialisesAsItsStateWord) {
    RNGSession rng(-7);
    // Moves the state off its seeded value, so restoring the seed alone would not pass.
    rng.Next(0, 5);
    BitStream out(16);
    rng.Serialize(out);
    EXPECT_EQ(out.BitPosition(), 64u);
    BitStream in(out.ToArray());
    RNGSession read;
    // The same method writes or reads depending on how the stream was built. The
    // default-constructed session starts from another state, so equality can only come from the
    // stream.
    read.Serialize(in);
    EXPECT_EQ(read, rng);
}

}  // namespace
}  // namespace Lockstep
