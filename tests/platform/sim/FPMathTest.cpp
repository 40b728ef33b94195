/*
 * Compares the fixed-point square root, sine, cosine, arctangent and arccosine with the
 * floating-point library, measuring errors in raw units of 1/65536. The sweeps allow an error of
 * up to one raw unit, or demand the exact floor for the root. A bound alone would let two builds
 * differ in the last bit, so a hash over a fixed sweep also pins the exact results.
 */
#include "platform/sim/FPMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/sim/Crc64.h"
#include "tests/platform/sim/TestPrinters.h"

namespace Lockstep {
namespace {

// Test-only: the exact function value in raw units.
double ToRaw(double value) { return value * 65536.0; }
double Real(FP value) { return value.ToDoubleForDisplay(); }

// The stated bound of FPMath.h: one raw unit.
constexpr double Bound = 1.0;

TEST(FPMathSqrt, IsTheFloorOfTheExactRoot) {
    std::vector<int64_t> raws;
    for (int64_t raw = 0; raw < 300000; ++raw) {
        raws.push_back(raw);
    }
    // Steps grow by about one percent of the value, which reaches 2^46 with few samples.
    for (int64_t raw = 300000; raw < (int64_t{1} << 46); raw += raw / 97 + 13) {
        raws.push_back(raw);
    }
    raws.push_back(INT64_MAX);
    for (int64_t raw : raws) {
        // The root of raw / 65536, expressed in raw units again, is sqrt(raw * 65536). The product
        // is formed in floating point because it would overflow 64-bit integers from raw = 2^47
        // on.
        const double exact = std::sqrt(static_cast<long double>(raw) * 65536.0L);
        const double ours = static_cast<double>(FPMath::Sqrt(FP::FromRaw(raw)).RawValue);
        // Together the two checks say exact - 1 < ours <= exact, which is the floor. The 1e-6
        // absorbs the rounding of the reference value.
        ASSERT_LE(ours, exact + 1e-6) << raw;
        ASSERT_GT(ours, exact - 1.0 - 1e-6) << raw;
    }
    EXPECT_EQ(FPMath::Sqrt(FP::FromInt(4)), FP::FromInt(2));
    EXPECT_EQ(FPMath::Sqrt(FP::One), FP::One);
    EXPECT_EQ(FPMath::Sqrt(FP::FromRaw(65535)).RawValue, 65535);  // "speed below 1" stays below 1
}

TEST(FPMathSqrt, OfANegativeNumberFailsTheAssertion) {
    EXPECT_THROW(FPMath::Sqrt(-FP::Epsilon), AssertionFailed);
}

TEST(FPMathTrig, SinAndCosAreWithinOneRawUnit) {
    double worst = 0;
    auto check = [&](int64_t raw) {
        const FP angle = FP::FromRaw(raw);
        const double x = Real(angle);
        FP s, c;
        FPMath::SinCos(angle, s, c);
        // The combined call has to give the same bits as the separate ones, not merely values
        // within the bound.
        EXPECT_EQ(s, FPMath::Sin(angle));
        EXPECT_EQ(c, FPMath::Cos(angle));
        const double es = std::fabs(static_cast<double>(s.RawValue) - ToRaw(std::sin(x)));
        const double ec = std::fabs(static_cast<double>(c.RawValue) - ToRaw(std::cos(x)));
        worst = std::max(worst, std::max(es, ec));
        // A failed ASSERT leaves only this lambda, so the sweep goes on with the next angle.
        ASSERT_LE(es, Bound) << raw;
        ASSERT_LE(ec, Bound) << raw;
    };
    // The step is odd and the range long enough for the samples to pass through all 65536
    // fractional parts.
    for (int64_t raw = -100 * 65536; raw <= 100 * 65536; raw += 97) {
        check(raw);
    }
    // Accumulated rotations far from zero, below and above the 32-bit reduction path.
    for (int64_t raw : {int64_t{1} << 31, (int64_t{1} << 32) - 1, int64_t{1} << 32, (int64_t{1} << 40) + 12345,
                        -(int64_t{1} << 41) - 777, int64_t{987654321987}}) {
        for (int64_t d = 0; d < 2000; d += 7) {
            check(raw + d);
        }
    }
    RecordProperty("worst_raw_error", std::to_string(worst));
}

TEST(FPMathTrig, KnownAngles) {
    EXPECT_EQ(FPMath::Sin(FP::Zero), FP::Zero);
    EXPECT_EQ(FPMath::Cos(FP::Zero), FP::One);
    EXPECT_EQ(FPMath::Sin(FP::PiOver2), FP::One);
    EXPECT_EQ(FPMath::Cos(FP::Pi), -FP::One);
    // Pi is stored as 205887 raw, about 0.4 below the real value, so the exact sine is about 0.4
    // raw and comes out as 0.
    EXPECT_EQ(FPMath::Sin(FP::Pi), FP::Zero);
}

TEST(FPMathAtan2, IsWithinOneRawUnitAndInMinusPiToPi) {
    // Neither loop lands on 0 with these steps, so the axes are checked separately at the end of
    // the test.
    const int64_t step = 65536 / 37;
    for (int64_t y = -5 * 65536; y <= 5 * 65536; y += step) {
        for (int64_t x = -5 * 65536; x <= 5 * 65536; x += step + 3) {
            const FP ours = FPMath::Atan2(FP::FromRaw(y), FP::FromRaw(x));
            // The common factor 65536 cancels in y / x, so the raw values can be passed as they
            // are.
            const double exact = ToRaw(std::atan2(static_cast<double>(y), static_cast<double>(x)));
            ASSERT_LE(std::fabs(static_cast<double>(ours.RawValue) - exact), Bound) << y << " " << x;
        }
    }
    for (int64_t big : {int64_t{1}, int64_t{3}, int64_t{1} << 40, INT64_MAX / 2}) {
        for (int64_t other : {int64_t{1}, int64_t{7}, int64_t{1} << 20, int64_t{1} << 50}) {
            for (int sy : {-1, 1}) {
                for (int sx : {-1, 1}) {
                    const double exact = ToRaw(std::atan2(static_cast<double>(sy * big), static_cast<double>(sx * other)));
                    const FP ours = FPMath::Atan2(FP::FromRaw(sy * big), FP::FromRaw(sx * other));
                    ASSERT_LE(std::fabs(static_cast<double>(ours.RawValue) - exact), Bound) << big << " " << other;
                }
            }
        }
    }
    // The angle of the zero vector is undefined mathematically; here it is 0.
    EXPECT_EQ(FPMath::Atan2(FP::Zero, FP::Zero), FP::Zero);
    EXPECT_EQ(FPMath::Atan2(FP::Zero, -FP::One), FP::Pi);
    EXPECT_EQ(FPMath::Atan2(FP::One, FP::Zero).RawValue, 102944);  // pi/2 = 102943.7 raw
}

TEST(FPMathAcos, IsWithinOneRawUnitOverTheWholeDomain) {
    // The domain has only 131073 raw values, so each one is tested.
    for (int64_t raw = -65536; raw <= 65536; ++raw) {
        const FP ours = FPMath::Acos(FP::FromRaw(raw));
        const double exact = ToRaw(std::acos(static_cast<double>(raw) / 65536.0));
        ASSERT_LE(std::fabs(static_cast<double>(ours.RawValue) - exact), Bound) << raw;
    }
    EXPECT_EQ(FPMath::Acos(-FP::One), FP::Pi);
    EXPECT_EQ(FPMath::Acos(FP::One), FP::Zero);
    // Outside [-1, 1] the argument is clamped.
    EXPECT_EQ(FPMath::Acos(FP::FromRaw(65537)), FP::Zero);
    EXPECT_EQ(FPMath::Acos(-FP::FromInt(3)), FP::Pi);
}

// Hashes the raw results of a fixed sweep; the constant was computed once and must come out
// the same in every build type and on every machine.
uint64_t HashOfMathSweep() {
    std::vector<int64_t> results;
    for (int64_t raw = -50 * 65536; raw <= 50 * 65536; raw += 1237) {
        const FP value = FP::FromRaw(raw);
        results.push_back(FPMath::Sin(value).RawValue);
        results.push_back(FPMath::Cos(value).RawValue);
        results.push_back(FPMath::Atan2(value, FP::FromRaw(raw / 3 + 17)).RawValue);
        results.push_back(FPMath::Sqrt(FPMath::Abs(value)).RawValue);
        // The remainder lies between -65536 and 65536, which is exactly the domain of Acos.
        results.push_back(FPMath::Acos(FP::FromRaw(raw % 65537)).RawValue);
        results.push_back((value * FP::FromRaw(raw / 7 - 5)).RawValue);
        // The divisor must not become 0, which needs raw / 11 to be -3. The samples nearest to
        // zero are -1224 and 13, giving divisors of -108 and 4; a new step or range has to be
        // checked for this again.
        results.push_back((value / FP::FromRaw(raw / 11 + 3)).RawValue);
    }
    std::vector<uint8_t> bytes;
    for (int64_t r : results) {
        for (int i = 0; i < 8; ++i) {
            // Shifting out the low byte first makes the hash independent of the machine's byte
            // order.
            bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(r) >> (8 * i)));
        }
    }
    return Crc64::Compute(bytes);
}

TEST(DeterminismMath, SweepOfRawResultsMatchesTheCheckedInHash) {
    // The order of the results counts as much as their values, so adding or moving a function in
    // the sweep changes the hash as well. A failure prints the new value in hex.
    EXPECT_EQ(HashOfMathSweep(), 0x73BF704FF18E1620ULL) << std::hex << HashOfMathSweep();
}

}  // namespace
}  // namespace Lockstep
