// Blocks kept for reuse: a block of the list's size given back is the next one taken, any
// other size comes from and goes back to the heap, and objects made through the allocator
// take the block of the last one dropped.

#include "platform/base/FreeBlockList.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

TEST(FreeBlockListTest, ABlockOfTheListsSizeIsKeptForTheNextTakeAndOtherSizesAreNot) {
    struct Case {
        const char* name;
        std::size_t made;  // the list's size, 0 for the first asked for
        std::size_t first;
        std::size_t other;
    };
    const Case cases[] = {{"size made with", 32, 32, 48}, {"first size asked for", 0, 24, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Base::FreeBlockList list(c.made);
        void* block = list.Take(c.first);
        list.Give(block, c.first);
        EXPECT_EQ(list.FreeCount(), 1);
        EXPECT_EQ(list.Take(c.first), block) << "the kept block is taken again";
        EXPECT_EQ(list.FreeCount(), 0);
        void* other = list.Take(c.other);
        list.Give(other, c.other);
        EXPECT_EQ(list.FreeCount(), 0) << "a block of another size goes back to the heap";
        list.Give(block, c.first);
        void* fresh = list.Take(c.other);
        EXPECT_NE(fresh, block) << "a take of another size leaves the kept block";
        EXPECT_EQ(list.FreeCount(), 1);
        list.Give(fresh, c.other);
    }
}

TEST(FreeBlockListTest, AnObjectMadeAfterTheLastHolderDroppedOneTakesItsBlockAndIsMadeNew) {
    using Allocator = Base::FreeListAllocator<std::string>;
    auto first = std::allocate_shared<std::string>(Allocator(), "first");
    auto held = std::allocate_shared<std::string>(Allocator(), "held");
    const void* block = first.get();
    first.reset();
    auto second = std::allocate_shared<std::string>(Allocator(), "second");
    EXPECT_EQ(static_cast<const void*>(second.get()), block);
    EXPECT_EQ(*second, "second");
    EXPECT_EQ(*held, "held") << "an object still held keeps its block";
    EXPECT_NE(second.get(), held.get());
}

}  // namespace
