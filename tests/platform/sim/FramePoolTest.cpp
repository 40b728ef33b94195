/*
 * Checks how FramePool recycles frames, using the address of a frame and the pooled state of an
 * event attached to it.
 */
#include "platform/sim/FramePool.h"

#include <gtest/gtest.h>

#include "tests/platform/sim/TallyFrame.h"

namespace Lockstep {
namespace {

using Testing::TallyEvent;
using Testing::TallyFrame;

TEST(FramePool, AReleasedFrameIsResetAndHandedOutAgainBeforeANewOneIsMade) {
    auto delivery = std::make_shared<EventDelivery>(2);
    FramePool pool([&] { return std::make_unique<TallyFrame>(nullptr, delivery); });
    std::unique_ptr<FrameBase> frame = pool.Acquire();
    FrameBase* address = frame.get();
    TallyEvent* event = TallyEvent::Take();
    static_cast<TallyFrame&>(*frame).AddEvent(event);
    pool.Release(std::move(frame));
    EXPECT_FALSE(event->Pooled());  // still valid until the frame is reused
    std::unique_ptr<FrameBase> again = pool.Acquire();
    EXPECT_EQ(again.get(), address);
    EXPECT_TRUE(event->Pooled());
    EXPECT_EQ(again->EventsHead(), nullptr);
    // The free list is empty again, so this call has to make the second frame.
    std::unique_ptr<FrameBase> other = pool.Acquire();
    EXPECT_EQ(pool.Created(), 2u);
    // A null frame is ignored; storing it would raise FreeCount to 1.
    pool.Release(nullptr);
    EXPECT_EQ(pool.FreeCount(), 0u);
}

}  // namespace
}  // namespace Lockstep
