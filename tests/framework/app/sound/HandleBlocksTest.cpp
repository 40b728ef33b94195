// The clip-list engine's handle storage: a handle dropped by its last holder gives its block
// back, the next play takes that block for a new handle made as fresh, and a block of
// another size never joins the list.

#include "framework/app/sound/HandleBlocks.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "framework/app/SoundManager.h"
#include "tests/framework/app/sound/ClipListEngineFixture.h"

namespace HandleBlocksTest {

using Framework::HandleBlockAllocator;
using Framework::HandleBlocks;
using Framework::PlayingSoundClipList;
using Framework::SoundManager;

class HandleBlocksTest : public SoundTesting::ClipListEngineTest {};

TEST_F(HandleBlocksTest, APlayAfterTheLastHolderDroppedItsHandleTakesTheBlockBackForAFreshHandle) {
    MakeEngine({List("shot", 1, 1)}, 2);
    auto first = SoundManager::Instance()->Play("shot", Engine::Vector3(1, 0, 0));
    ASSERT_NE(SourceOf(first), nullptr);
    auto* handle = dynamic_cast<PlayingSoundClipList*>(first.get());
    ASSERT_NE(handle, nullptr);
    handle->FadeOut(5, 0, nullptr);
    for (int i = 0; i < 120; ++i) handle->Update();
    ASSERT_TRUE(handle->IsFinished());
    const void* block = first.get();

    const int freeBefore = HandleBlocks::Instance().FreeCount();
    first.reset();
    EXPECT_EQ(HandleBlocks::Instance().FreeCount(), freeBefore + 1) << "the dropped handle's block is kept";

    auto second = SoundManager::Instance()->Play("shot", Engine::Vector3(1, 0, 0));
    EXPECT_EQ(HandleBlocks::Instance().FreeCount(), freeBefore) << "the play took the block back";
    EXPECT_EQ(static_cast<const void*>(second.get()), block);
    auto* fresh = dynamic_cast<PlayingSoundClipList*>(second.get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsFinished());
    EXPECT_TRUE(fresh->IsPlaying());
    EXPECT_NE(fresh->source(), nullptr);

    auto held = SoundManager::Instance()->Play("shot", Engine::Vector3(1, 0, 0));
    EXPECT_NE(held.get(), second.get()) << "a handle still held is never handed out again";
}

TEST_F(HandleBlocksTest, ABlockOfAnotherSizeGoesBackToTheHeapNotToTheList) {
    // The first handle fixes the list's size.
    auto handle = std::allocate_shared<PlayingSoundClipList>(HandleBlockAllocator<PlayingSoundClipList>());
    handle.reset();
    const int freeBefore = HandleBlocks::Instance().FreeCount();
    auto other = std::allocate_shared<std::array<char, 512>>(HandleBlockAllocator<std::array<char, 512>>());
    EXPECT_EQ(HandleBlocks::Instance().FreeCount(), freeBefore) << "the list's blocks fit no other size";
    other.reset();
    EXPECT_EQ(HandleBlocks::Instance().FreeCount(), freeBefore);
}

}  // namespace HandleBlocksTest
