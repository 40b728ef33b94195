/*
 * Exercises the comparison of local per-tick checksums with the ones that remote peers report.
 * Local values enter through AddLocal together with the frame they belong to, remote ones through
 * AddRemote, and the two may come in either order. A frame is kept while a peer's report on its
 * tick is outstanding, so that a disagreement can carry a dump of that tick. Disagreements are
 * collected until TakeMismatches hands them over, which also empties the list.
 */
#include "platform/sim/ChecksumComparison.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "tests/platform/sim/LogCapture.h"
#include "tests/platform/sim/TallyFrame.h"

namespace Lockstep {
namespace {

using Testing::TallyFrame;

using Testing::LogCapture;

// The order of the members matters: the pool's factory and Frame both use Delivery, so it has to
// be constructed first. The factory captures this, so a fixture must stay at its address while its
// pool is in use.
struct Fixture {
    std::shared_ptr<EventDelivery> Delivery = std::make_shared<EventDelivery>(2);
    FramePool Pool{[this] { return std::make_unique<TallyFrame>(nullptr, Delivery); }};
    TallyFrame Frame{nullptr, Delivery};

    // Rewrites and returns one shared frame, so a reference from an earlier call shows the newest
    // tick as well. Whoever needs the state of a tick later has to copy it before the next call.
    const TallyFrame& At(int32_t tick) {
        Frame.SetNumber(tick);
        Frame.State.Tally = static_cast<uint64_t>(tick);
        return Frame;
    }
};

TEST(ChecksumComparison, ReportsArrivingBeforeOrAfterTheLocalOneAreCompared) {
    Fixture f;
    ChecksumComparison comparison({1, 2}, f.Pool);
    comparison.AddRemote(1, 10, 111);  // early
    comparison.AddLocal(10, 111, f.At(10));
    EXPECT_EQ(comparison.KeptFrames(), 1u);  // peer 2 is still to come
    comparison.AddRemote(2, 10, 111);
    EXPECT_EQ(comparison.KeptFrames(), 0u);
    EXPECT_TRUE(comparison.TakeMismatches().empty());
    EXPECT_FALSE(comparison.Diverged(1));
    EXPECT_FALSE(comparison.Diverged(2));
}

TEST(ChecksumComparison, ADivergedPeerIsReportedOnceWithTheDumpOfItsTick) {
    Fixture f;
    ChecksumComparison comparison({1, 2}, f.Pool);
    comparison.AddLocal(10, 111, f.At(10));
    comparison.AddLocal(20, 222, f.At(20));
    // The first wrong report to arrive fixes the tick of the mismatch: 20, although tick 10
    // disagrees too.
    comparison.AddRemote(2, 20, 999);
    comparison.AddRemote(2, 10, 999);  // older, but the peer is no longer compared
    comparison.AddLocal(30, 333, f.At(30));
    comparison.AddRemote(2, 30, 998);
    std::vector<ChecksumMismatch> mismatches = comparison.TakeMismatches();
    ASSERT_EQ(mismatches.size(), 1u);
    EXPECT_EQ(mismatches[0].Tick, 20);
    EXPECT_EQ(mismatches[0].RemotePeer, 2);
    EXPECT_EQ(mismatches[0].LocalChecksum, 222u);
    EXPECT_EQ(mismatches[0].RemoteChecksum, 999u);
    EXPECT_EQ(mismatches[0].LocalDump, "Tally 20 at tick 20");
    EXPECT_TRUE(comparison.Diverged(2));
    // Taking the mismatches clears the list but not the peer's diverged state.
    EXPECT_TRUE(comparison.TakeMismatches().empty());
    // Only peer 1 is waited for now.
    comparison.AddRemote(1, 10, 111);
    comparison.AddRemote(1, 20, 222);
    comparison.AddRemote(1, 30, 333);
    EXPECT_EQ(comparison.KeptFrames(), 0u);
    EXPECT_TRUE(comparison.TakeMismatches().empty());
}

TEST(ChecksumComparison, AtMostSixteenFramesAreKeptTheOldestGoingFirst) {
    Fixture f;
    ChecksumComparison comparison({1}, f.Pool);
    for (int32_t tick = 1; tick <= 20; ++tick) {
        comparison.AddLocal(tick, static_cast<uint64_t>(tick), f.At(tick));
    }
    // Of twenty ticks the newest sixteen keep their frames, 5 to 20. Ticks 1 to 4 have only their
    // checksums left.
    EXPECT_EQ(comparison.KeptFrames(), ChecksumComparison::MaxKeptFrames);
    comparison.AddRemote(1, 2, 0);  // its frame is gone: no dump
    comparison.AddRemote(1, 5, 0);
    std::vector<ChecksumMismatch> mismatches = comparison.TakeMismatches();
    // Tick 5 still had a frame, but tick 2 had already marked the peer as diverged, so there is no
    // second mismatch. With no peer left to wait for, the remaining frames are let go too.
    ASSERT_EQ(mismatches.size(), 1u);
    EXPECT_EQ(mismatches[0].Tick, 2);
    EXPECT_EQ(mismatches[0].LocalDump, "");
    EXPECT_EQ(comparison.KeptFrames(), 0u);
    // Kept frames went back to the pool.
    EXPECT_EQ(f.Pool.FreeCount(), f.Pool.Created());
}

TEST(ChecksumComparison, EarlyReportsAreKeptPerSenderUpTo1024TicksAheadOfTheNewestLocalOne) {
    Fixture f;
    LogCapture log;
    ChecksumComparison comparison({1, 2}, f.Pool);
    comparison.AddLocal(10, 10, f.At(10));
    // Peer 1 fills every tick of the window, and reports two ticks beyond it.
    for (int32_t tick = 11; tick <= 10 + 1024; ++tick) {
        ASSERT_TRUE(comparison.AddRemote(1, tick, static_cast<uint64_t>(tick)));
    }
    // The newest local tick is 10, so 1034 is the last tick accepted and 1035 the first refused.
    EXPECT_FALSE(comparison.AddRemote(1, 10 + 1025, 0));
    EXPECT_FALSE(comparison.AddRemote(1, INT32_MAX, 0));
    // Peer 2's wrong early report is kept all the same.
    comparison.AddRemote(2, 20, 999);
    // Peer 1's 1024 waiting reports take no room from peer 2, whose early value 999 now meets the
    // local 20.
    comparison.AddLocal(20, 20, f.At(20));
    std::vector<ChecksumMismatch> mismatches = comparison.TakeMismatches();
    ASSERT_EQ(mismatches.size(), 1u);
    EXPECT_EQ(mismatches[0].Tick, 20);
    EXPECT_EQ(mismatches[0].RemotePeer, 2);
    // Peer 1's reports in the window are compared as the local ones come: the last one too.
    comparison.AddLocal(10 + 1024, 10 + 1024, f.At(10 + 1024));
    EXPECT_TRUE(comparison.TakeMismatches().empty());
    EXPECT_FALSE(comparison.Diverged(1));
    EXPECT_EQ(log.Warnings, (std::vector<std::string>{
                                "ChecksumComparison: peer 1 reported tick 1035, more than 1024 ticks ahead of tick 10; "
                                "the report is dropped",
                                "ChecksumComparison: peer 1 reported tick 2147483647, more than 1024 ticks ahead of tick "
                                "10; the report is dropped"}));
    // The window moves with the newest local report.
    comparison.AddRemote(1, 10 + 1024 + 1024, 5);
    // The newest local tick was 1034, so 2058 lies exactly on the new limit. The report was kept,
    // and 5 against 6 is a mismatch.
    comparison.AddLocal(10 + 1024 + 1024, 6, f.At(10 + 1024 + 1024));
    EXPECT_EQ(comparison.TakeMismatches().size(), 1u);
}

TEST(ChecksumComparison, TheLocalReportsAfterATickAreListedOldestFirst) {
    Fixture f;
    ChecksumComparison comparison({1}, f.Pool);
    for (int32_t tick : {10, 20, 30, 40}) {
        comparison.AddLocal(tick, static_cast<uint64_t>(tick) * 2, f.At(tick));
    }
    // The start tick is exclusive and the second argument caps the count: 20, 30 and 40 come after
    // 15, and the first two are returned.
    EXPECT_EQ(comparison.LocalAfter(15, 2), (std::vector<std::pair<int32_t, uint64_t>>{{20, 40}, {30, 60}}));
    EXPECT_TRUE(comparison.LocalAfter(40, 5).empty());
}

}  // namespace
}  // namespace Lockstep
