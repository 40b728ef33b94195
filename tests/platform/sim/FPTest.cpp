/*
 * Pins down the fixed-point number type, a 64-bit raw integer counting units of 1/65536. The
 * rounding rule depends on the operation: decimal text goes to the nearest raw value, products
 * round down and quotients round towards zero. Expected results are therefore mostly written as
 * raw integers, where a difference of one unit shows.
 */
#include "platform/sim/FP.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/sim/FPMath.h"
#include "tests/platform/sim/TestPrinters.h"

namespace Lockstep {
namespace {

struct DecimalCase {
    const char* Text;
    int64_t Raw;
};

// The decimal rule: nearest raw value, ties away from zero.
TEST(FPDecimal, RoundsToNearestRawWithTiesAwayFromZero) {
    // A raw unit is 2^-16, so the tie 0.00000762939453125 is 2^-17. The two long texts leave that
    // tie only in their last digits, so the parser cannot drop digits before it decides on the
    // rounding.
    const DecimalCase cases[] = {
        {"0.1", 6554},          // 6553.6
        {"0.2", 13107},         // 13107.2
        {"1.5", 98304},
        {"0.5", 32768},
        {"300", 19660800},
        {"-0.1", -6554},
        {"0.00000762939453125", 1},   // exactly half a raw unit: away from zero
        {"-0.00000762939453125", -1},
        {"0.0000076293945312", 0},    // just below the half
        {"0.00000762939453125000000000000000000000000001", 1},
        {"0.0000076293945312499999999999999999999999999999", 0},
        {"2.5e-1", 16384},
        {"1E2", 6553600},
        {"0.001", 66},                // 65.536
        {"0.01", 655},                // 655.36
        {"7", 458752},
        {"-0", 0},
        {"140737488355327", 140737488355327LL * 65536},
    };
    for (const auto& c : cases) {
        const auto value = FP::ParseDecimal(c.Text);
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(value.has_value()) << c.Text;
        EXPECT_EQ(value->RawValue, c.Raw) << c.Text;
    }
}

TEST(FPDecimal, RejectsTextThatIsNotADecimalInRange) {
    // 140737488355328 is 2^47, whose raw value 2^63 is one more than a signed 64-bit integer
    // holds.
    for (const char* text : {"", "-", ".", "1.2.3", "abc", "1e", "0x10", "1,5", " 1", "140737488355328", "1e20"}) {
        EXPECT_FALSE(FP::ParseDecimal(text).has_value()) << text;
    }
}

TEST(FPDecimal, LiteralAndFromDecimalFollowTheSameRule) {
    // The static assertions also prove that literals are converted at compile time; the last line
    // compares them with the run-time parser.
    static_assert((0.1_FP).RawValue == 6554);
    static_assert((0.2_FP).RawValue == 13107);
    static_assert((1.5_FP).RawValue == 98304);
    // The minus is applied to the finished literal. Since ties round away from zero on both sides,
    // this agrees with parsing the negative text.
    static_assert((-0.5_FP).RawValue == -32768);
    static_assert((1'000_FP).RawValue == 1000 * 65536);
    static_assert(FP::FromDecimal("0.1") == 0.1_FP);
    static_assert(FP::FromDecimal("-2.25") == -2.25_FP);
    EXPECT_EQ(FP::ParseDecimal("0.3"), 0.3_FP);
}

TEST(FPArithmetic, QuotientsTruncateTowardsZero) {
    // 60 * 65536 / 650 is 6049.47.
    EXPECT_EQ((FP::FromInt(60) / FP::FromInt(650)).RawValue, 6049);
    EXPECT_EQ((FP::One / 60).RawValue, 1092);
    EXPECT_EQ((FP::One / FP::FromInt(60)).RawValue, 1092);
    EXPECT_EQ((FP::FromRaw(-7) / FP::FromInt(2)).RawValue, -3);   // -3.5 raw -> -3
    EXPECT_EQ((FP::FromInt(-1) / FP::FromInt(3)).RawValue, -21845);
    EXPECT_EQ((FP::FromRaw(-7) / 2).RawValue, -3);
    // The exact quotient is -11764.97, so rounding to nearest would give -11765.
    EXPECT_EQ((FP::FromRaw(-205887 * 2) / 35).RawValue, -11764);
    // A dividend too large for the 64-bit shift uses the wide path.
    EXPECT_EQ((FP::FromInt(int64_t{1} << 40) / FP::FromInt(2)).RawValue, (int64_t{1} << 39) * 65536);
    // The true quotient, 2^63 raw, does not fit, and a plain 64-bit division of these operands is
    // undefined in C++.
    EXPECT_EQ((FP::MinValue / -1).RawValue, INT64_MIN);  // wraps instead of trapping
}

TEST(FPArithmetic, ProductsFloor) {
    // The exact product is -0.5 raw and rounds down to -1, where a quotient of the same size would
    // become 0.
    EXPECT_EQ((FP::FromRaw(-1) * 0.5_FP).RawValue, -1);
    EXPECT_EQ((FP::FromRaw(1) * 0.5_FP).RawValue, 0);
    EXPECT_EQ((1.5_FP * 1.5_FP).RawValue, 147456);
    // 0.1 is stored as 6554 raw, so the result is -3 * 6554 rather than the nearest value to -0.3,
    // -19661.
    EXPECT_EQ((FP::FromInt(-3) * 0.1_FP).RawValue, -19662);
    EXPECT_EQ((FP::UseableMax * FP::UseableMax).RawValue, static_cast<int64_t>((static_cast<Int128>(2147483647) * 2147483647) >> 16));
    // An integer factor multiplies the raw value directly, with no shift and so no rounding.
    EXPECT_EQ((FP::FromRaw(1000) * 3).RawValue, 3000);
    EXPECT_EQ((3 * FP::FromRaw(-1000)).RawValue, -3000);
}

TEST(FPArithmetic, DivisionByZeroFailsTheAssertion) {
    EXPECT_THROW((void)(FP::One / FP::Zero), AssertionFailed);
    EXPECT_THROW((void)(FP::One / 0), AssertionFailed);
}

struct ConversionCase {
    double Value;  // documentation only
    int64_t Raw;
    int32_t Floor;
    int32_t Round;
    int32_t Truncate;
};

TEST(FPConversion, FloorRoundAndTruncate) {
    // Rounding takes halves away from zero: 2.5 gives 3 and -2.5 gives -3. The three conversions
    // part ways below zero, as with raw -1, whose floor is -1 while the other two give 0.
    const ConversionCase cases[] = {
        {2.5, 163840, 2, 3, 2},   {-2.5, -163840, -3, -3, -2}, {1.4999, 98297, 1, 1, 1},
        {-0.2, -13107, -1, 0, 0}, {-1.0, -65536, -1, -1, -1},  {0.0, 0, 0, 0, 0},
        {-0.5, -32768, -1, -1, 0}, {0.5, 32768, 0, 1, 0},      {-1e-5, -1, -1, 0, 0},
    };
    for (const auto& c : cases) {
        const FP value = FP::FromRaw(c.Raw);
        EXPECT_EQ(value.FloorToInt(), c.Floor) << c.Value;
        EXPECT_EQ(value.RoundToInt(), c.Round) << c.Value;
        EXPECT_EQ(value.TruncateToInt(), c.Truncate) << c.Value;
    }
    EXPECT_EQ(FP::FromInt(-12).RawValue, -12 * 65536);
}

TEST(FPConversion, SinglePrecisionFloorMatchesTheFloatComputation) {
    // The only place a float rule appears: floor(float(raw) * (1 / 65536)).
    const int64_t raws[] = {0, 1, -1, 65535, 65536, -65536, 6553 * 10, 13107 * 7, (1 << 24) + 1, (1 << 25) + 3,
                            (int64_t{1} << 40) + 12345, -((int64_t{1} << 33) + 7), 123456789012LL, -98765432109LL};
    for (int64_t raw : raws) {
        // A float holds 24 significant bits, so large raw values are rounded before the floor. Raw
        // 33554431, for instance, becomes 33554432 and gives 512, where an integer shift would
        // give 511.
        const float product = static_cast<float>(raw) * (1.0f / 65536.0f);
        EXPECT_EQ(FP::FloorToIntSinglePrecision(raw), static_cast<int32_t>(std::floor(product))) << raw;
    }
}

TEST(FPConstants, HaveTheirRawValues) {
    EXPECT_EQ(FP::Pi.RawValue, 205887);
    EXPECT_EQ(FP::PiTimes2.RawValue, 411774);
    // This constant and the next are truncated quotients of the stored Pi: 205887 / 180 is 1143.8,
    // and 180 / Pi is 3754943.8 raw. Rounding the real numbers would give other raw values.
    EXPECT_EQ(FP::Deg2Rad.RawValue, 1143);
    EXPECT_EQ(FP::Rad2Deg.RawValue, 3754943);
    EXPECT_EQ(FP::UseableMax.RawValue, 2147483647);
    EXPECT_EQ((FP::One / 60).RawValue, 1092);
}

TEST(FPHash, IsLowXorHighWords) {
    EXPECT_EQ(FP::FromRaw(0).GetHashCode(), 0);
    EXPECT_EQ(FP::One.GetHashCode(), 65536);
    // Both halves of -1 are all ones and cancel, so it shares the hash 0 with zero.
    EXPECT_EQ(FP::FromRaw(-1).GetHashCode(), 0);
    EXPECT_EQ(FP::FromRaw(0x0000000500000003LL).GetHashCode(), 6);
    EXPECT_EQ(FP::FromRaw(-65536).GetHashCode(), static_cast<int32_t>(0xFFFF0000u ^ 0xFFFFFFFFu));
}

TEST(FPText, ToStringIsTheExactDecimal) {
    EXPECT_EQ(FP::FromRaw(-98304).ToString(), "-1.5");
    // Sixteen decimals are enough for any raw value, since the smallest step is 2^-16.
    EXPECT_EQ(FP::FromRaw(1).ToString(), "0.0000152587890625");
    EXPECT_EQ(FP::FromInt(300).ToString(), "300");
    // The smallest value has no positive counterpart in 64 bits, so its text cannot come from
    // simply negating the raw value.
    EXPECT_EQ(FP::MinValue.ToString(), "-140737488355328");
}

TEST(FPHelpers, ClampLerpMinMaxAbs) {
    EXPECT_EQ(FPMath::Lerp(FP::Zero, FP::FromInt(10), 0.5_FP), FP::FromInt(5));
    // The factor is clamped to 0..1: 2 gives the end value and -1 the start value.
    EXPECT_EQ(FPMath::Lerp(FP::Zero, FP::FromInt(10), FP::FromInt(2)), FP::FromInt(10));
    EXPECT_EQ(FPMath::Lerp(FP::Zero, FP::FromInt(10), -FP::One), FP::Zero);
    EXPECT_EQ(FPMath::Clamp01(1.5_FP), FP::One);
    EXPECT_EQ(FPMath::Clamp01(-1.5_FP), FP::Zero);
    EXPECT_EQ(FPMath::Clamp(FP::FromInt(5), FP::Zero, FP::FromInt(3)), FP::FromInt(3));
    EXPECT_EQ(FPMath::Abs(-0.1_FP), 0.1_FP);
    EXPECT_EQ(FPMath::Min(FP::One, -FP::One), -FP::One);
    EXPECT_EQ(FPMath::Max(FP::One, -FP::One), FP::One);
    EXPECT_LT(-FP::One, FP::Zero);
}

}  // namespace
}  // namespace Lockstep
