// Engine floats into fixed point: truncated toward zero, held within the usable range.

#include <gtest/gtest.h>

#include <limits>

#include "platform/sim_engine/FloatToFP.h"

namespace Lockstep {
namespace {

TEST(FloatToFP, TruncatesTowardZeroAndSaturatesAtTheUsableRange) {
    struct Case {
        float value;
        int64_t raw;
    };
    const Case cases[] = {
        {0.0f, 0},
        {1.0f, 65536},
        {-1.5f, -98304},
        {0.7071068f, 46340},   // 46340.95 truncated
        {-0.7071068f, -46340},
        {1e-6f, 0},
        {40000.0f, FP::UseableMax.RawValue},
        {-40000.0f, FP::UseableMin.RawValue},
        {std::numeric_limits<float>::infinity(), FP::UseableMax.RawValue},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatToFP(c.value).RawValue, c.raw) << c.value;
    }
}

}  // namespace
}  // namespace Lockstep
