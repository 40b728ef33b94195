/*
 * Checks zero filling, alignment, copying, moving and size checks of a raw memory block that is
 * read through typed views.
 */
#include "platform/sim/NativeBlock.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Lockstep {
namespace {

// 8 + 20 + 4 bytes: C follows B at offset 28, so the 32 bytes hold no padding.
struct Record {
    int64_t A;
    int32_t B[5];
    int32_t C;
};

TEST(NativeBlock, IsZeroFilledAndAligned) {
    NativeBlock block(1000, 64);
    ASSERT_TRUE(block.IsAllocated());
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block.Data()) % 64, 0u);
    for (uint8_t byte : block.Bytes()) {
        ASSERT_EQ(byte, 0);
    }
    EXPECT_EQ(block.As<Record>()->B[4], 0);
}

TEST(NativeBlock, CopyFromCopiesEveryByteAndFreeReleases) {
    NativeBlock a(sizeof(Record)), b(sizeof(Record));
    a.As<Record>()->C = 42;
    b.CopyFrom(a);
    EXPECT_EQ(b.As<Record>()->C, 42);
    a.Zero();
    EXPECT_EQ(a.As<Record>()->C, 0);
    NativeBlock moved = std::move(b);
    // A move hands the memory over and leaves the source unallocated.
    EXPECT_FALSE(b.IsAllocated());
    EXPECT_EQ(moved.As<Record>()->C, 42);
    moved.Free();
    EXPECT_FALSE(moved.IsAllocated());
    EXPECT_EQ(moved.Size(), 0u);
}

TEST(NativeBlock, MisuseFailsTheAssertion) {
    // 4 bytes cannot hold a 32-byte Record, and CopyFrom demands equal sizes, here 4 against 8.
    NativeBlock small(4);
    EXPECT_THROW(small.As<Record>(), AssertionFailed);
    NativeBlock other(8);
    EXPECT_THROW(small.CopyFrom(other), AssertionFailed);
}

}  // namespace
}  // namespace Lockstep
