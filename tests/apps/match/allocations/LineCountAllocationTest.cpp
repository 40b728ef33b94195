// A line cast through more colliders than a hit collection keeps inline moves its hits to
// the heap; the counting form, which the bots' line of sight uses every tick, keeps none.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "testing/CountingAllocator.h"
#include "tests/platform/sim/FakePhysicsHost.h"

namespace Lockstep {
namespace {

using ::Testing::CountingAllocator;

TEST(LineCountAllocations, CountingALongLinesHitsAllocatesNothing) {
    Testing::FakePhysicsHost host;
    const int32_t walls = HitCollection2D::InlineCapacity + 9;
    std::vector<StaticCollider2D> statics;
    for (int32_t i = 0; i < walls; ++i) {
        statics.push_back(Testing::Wall({FP::FromInt(2 * i + 1), FP::Zero}, {FP::Half, FP::One}, 100 + i));
    }
    host.SetStatics(statics);
    PhysicsWorld2D& physics = host.Physics();
    const FPVector2 end{FP::FromInt(2 * walls + 1), FP::Zero};
    ASSERT_EQ(physics.LinecastAll(FPVector2::Zero, end, PhysicsWorld2D::AllLayers).Count(), walls);  // warm
    const uint64_t before = CountingAllocator::Allocations();
    EXPECT_EQ(physics.LinecastCount(FPVector2::Zero, end, PhysicsWorld2D::AllLayers), walls);
    EXPECT_EQ(CountingAllocator::Allocations(), before);
    // The control: the listing form does allocate for so many hits.
    EXPECT_EQ(physics.LinecastAll(FPVector2::Zero, end, PhysicsWorld2D::AllLayers).Count(), walls);
    EXPECT_GT(CountingAllocator::Allocations(), before);
}

}  // namespace
}  // namespace Lockstep
