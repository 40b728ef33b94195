// The package's small plain-data records: the 256-bit set, player references, transforms.

#include <gtest/gtest.h>

#include "platform/sim/BitSet256.h"
#include "platform/sim/BitStream.h"
#include "platform/sim/PlayerRef.h"
#include "platform/sim/SimulationConfig.h"
#include "platform/sim/Transform2D.h"

namespace Lockstep {
namespace {

// Bit i is bit i % 64 of word i / 64: 64 is the lowest bit of word 1, and 255 is the highest bit
// of word 3.
TEST(BitSet256, BitIIsInWordIOver64) {
    BitSet256 set;
    set.Set(0);
    set.Set(255);
    set.Set(64);
    EXPECT_EQ(set.Bits[0], 1u);
    EXPECT_EQ(set.Bits[1], 1u);
    EXPECT_EQ(set.Bits[3], uint64_t{1} << 63);
    EXPECT_TRUE(set.IsSet(255));
    EXPECT_FALSE(set.IsSet(254));
    set.Clear(255);
    EXPECT_FALSE(set.IsSet(255));
    set.ClearAll();
    EXPECT_EQ(set, BitSet256{});
}

TEST(BitSet256, BitsOutsideTheSetThrow) {
    BitSet256 set;
    // 256 is the first index past the end.
    EXPECT_THROW(set.Set(256), IndexOutOfRange);
    EXPECT_THROW(set.IsSet(-1), IndexOutOfRange);
}

TEST(BitSet256, SerialisesAsFourWords) {
    BitSet256 set;
    // Bits 3 and 200 lie in the first and last word, so the round trip covers both ends of the
    // set.
    set.Set(3);
    set.Set(200);
    BitStream out(32);
    set.Serialize(out);
    EXPECT_EQ(out.BitPosition(), 256u);
    BitStream in(out.ToArray());
    BitSet256 read;
    read.Serialize(in);
    EXPECT_EQ(read, set);
}

// With the index stored one higher, a zeroed record means no player, and Player() gives 0 - 1 = -1
// for it.
TEST(PlayerRef, IsThePlayerIndexPlusOneWithZeroForNone) {
    EXPECT_FALSE(PlayerRef::None.IsValid());
    EXPECT_EQ(PlayerRef::None.Player(), -1);
    const PlayerRef third = PlayerRef::FromPlayer(2);
    EXPECT_EQ(third._index, 3);
    EXPECT_EQ(third.Player(), 2);
    EXPECT_EQ(third.GetHashCode(), 3);
    EXPECT_TRUE(PlayerRef::FromPlayer(0).IsValid());
}

// Without padding, equal records have equal bytes, so a comparison or checksum over raw memory
// cannot be disturbed by indeterminate bytes. A new field that brings padding stops the build
// here.
TEST(FrameRecords, HaveNoPaddingBytes) {
    static_assert(std::has_unique_object_representations_v<PhysicsSettings>);
    static_assert(std::has_unique_object_representations_v<Transform2D>);
    static_assert(std::has_unique_object_representations_v<BitSet256>);
    static_assert(sizeof(PhysicsSettings) == 80);
    SUCCEED();
}

TEST(FrameRecords, TransformAndPhysicsSettingsRoundTrip) {
    Transform2D transform{{FP::One, -FP::Two}, FP::Pi};
    PhysicsSettings physics;
    physics.Gravity = {FP::Zero, -FP::FromInt(10)};
    physics.AllowSleeping = true;
    BitStream out(256);
    transform.Serialize(out);
    physics.Serialize(out);
    EXPECT_FALSE(out.Failed());
    BitStream in(out.ToArray());
    Transform2D t;
    PhysicsSettings p;
    // Both records share one stream, so they must be read in the order they were written.
    t.Serialize(in);
    p.Serialize(in);
    EXPECT_EQ(t, transform);
    EXPECT_EQ(p, physics);
}

}  // namespace
}  // namespace Lockstep
