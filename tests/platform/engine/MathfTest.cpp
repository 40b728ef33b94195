// The smooth step: its ends, its middle, a point between and t clamped either side.

#include "platform/engine/Mathf.h"

#include <gtest/gtest.h>

namespace {

TEST(MathfTest, SmoothStepReachesItsEndsAndClampsT) {
    struct Row {
        float from, to, t, expected;
    };
    for (const Row& row : {Row{0, 1, 0, 0}, Row{0, 1, 1, 1}, Row{0, 1, 0.5f, 0.5f}, Row{2, 4, 0.25f, 2.3125f},
                           Row{0, 1, -3, 0}, Row{0, 1, 7, 1}, Row{5, 1, 0.5f, 3}})
        EXPECT_FLOAT_EQ(Engine::Mathf::SmoothStep(row.from, row.to, row.t), row.expected) << row.t;
}

}  // namespace
