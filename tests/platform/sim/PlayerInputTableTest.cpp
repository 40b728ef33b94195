#include "platform/sim/PlayerInputTable.h"

#include <gtest/gtest.h>

#include "platform/sim/Errors.h"
#include "platform/sim/InputFlags.h"

namespace Lockstep {
namespace {

PlayerInput In(uint8_t value, int32_t flags = InputFlags::Repeatable) { return {{value}, flags, {}}; }

TEST(PlayerInputTable, ATickIsCompleteWhenEveryPlayersInputIsConfirmed) {
    PlayerInputTable table(2, 1);
    EXPECT_FALSE(table.IsComplete(1));
    EXPECT_EQ(table.Confirm(1, 0, In(1)), PlayerInputTable::StoreResult::Added);
    EXPECT_FALSE(table.IsComplete(1));
    EXPECT_EQ(table.Confirm(1, 1, In(2)), PlayerInputTable::StoreResult::Added);
    EXPECT_TRUE(table.IsComplete(1));
    EXPECT_FALSE(table.IsComplete(2));
}

TEST(PlayerInputTable, AConfirmedInputNeverChanges) {
    PlayerInputTable table(1, 1);
    table.Confirm(3, 0, In(7));
    EXPECT_EQ(table.Confirm(3, 0, In(7)), PlayerInputTable::StoreResult::Duplicate);
    EXPECT_EQ(table.Confirm(3, 0, In(8)), PlayerInputTable::StoreResult::Conflict);
    EXPECT_EQ(table.Confirmed(3, 0)->Bytes, std::vector<uint8_t>{7});
}

TEST(PlayerInputTable, TheContiguousTickStopsAtTheFirstGap) {
    PlayerInputTable table(1, 1);
    EXPECT_EQ(table.ContiguousTick(0), 0);
    table.Confirm(1, 0, In(1));
    table.Confirm(3, 0, In(3));
    EXPECT_EQ(table.ContiguousTick(0), 1);
    table.Confirm(2, 0, In(2));
    EXPECT_EQ(table.ContiguousTick(0), 3);
}

TEST(PlayerInputTable, PredictionRepeatsTheLastRepeatableInputWithoutItsData) {
    PlayerInputTable table(2, 1);
    PlayerInput withData = In(5);
    withData.Payload = std::vector<uint8_t>{1, 2};
    table.Confirm(1, 0, withData);
    table.Confirm(1, 1, In(6, InputFlags::None));
    bool predicted = false;
    EXPECT_EQ(table.InputFor(1, 0, predicted)->Payload, withData.Payload);
    EXPECT_FALSE(predicted);
    // Player 0 repeats tick 1 (flagged predicted, so its data is not taken in again);
    // player 1's input was not repeatable: empty.
    const PlayerInput* repeated = table.InputFor(4, 0, predicted);
    ASSERT_NE(repeated, nullptr);
    EXPECT_EQ(repeated->Bytes, std::vector<uint8_t>{5});
    EXPECT_TRUE(predicted);
    EXPECT_EQ(table.InputFor(4, 1, predicted), nullptr);
    EXPECT_TRUE(predicted);
    // The newest confirmed input before the tick is the one repeated.
    table.Confirm(3, 0, In(9));
    EXPECT_EQ(table.InputFor(4, 0, predicted)->Bytes, std::vector<uint8_t>{9});
    EXPECT_EQ(table.InputFor(2, 0, predicted)->Bytes, std::vector<uint8_t>{5});
}

TEST(PlayerInputTable, DiscardedTicksAreGoneAndLaterOnesStay) {
    PlayerInputTable table(1, 1);
    for (int32_t tick = 1; tick <= 5; ++tick) {
        table.Confirm(tick, 0, In(static_cast<uint8_t>(tick)));
    }
    table.DiscardBefore(4);
    EXPECT_EQ(table.FirstTick(), 4);
    EXPECT_EQ(table.Confirmed(4, 0)->Bytes, std::vector<uint8_t>{4});
    EXPECT_EQ(table.ContiguousTick(0), 5);
    EXPECT_EQ(table.Confirm(2, 0, In(0)), PlayerInputTable::StoreResult::Duplicate);
    EXPECT_THROW(table.Confirmed(3, 0), AssertionFailed);
}

// The rows are a ring reused after a discard and grown when more ticks are held at once:
// a reused row starts with nothing confirmed, and every held tick keeps its own input
// across a growth, in a run whose window of held ticks widens and narrows.
TEST(PlayerInputTable, ReusedAndGrownRowsKeepEachTicksOwnInputs) {
    PlayerInputTable table(2, 1);
    int32_t first = 1;
    for (int32_t tick = 1; tick <= 300; ++tick) {
        table.Confirm(tick, 0, In(static_cast<uint8_t>(tick)));
        table.Confirm(tick, 1, In(static_cast<uint8_t>(tick + 1), InputFlags::None));
        EXPECT_TRUE(table.IsComplete(tick));
        EXPECT_FALSE(table.IsComplete(tick + 1));
        EXPECT_EQ(table.Confirmed(tick + 1, 0), nullptr);
        // Held ticks: up to 40 at once (past the first ring size), then back to a few.
        const int32_t window = tick < 150 ? 40 : 3;
        if (tick - first >= window) {
            first = tick - window + 1;
            table.DiscardBefore(first);
        }
        for (int32_t held = first; held <= tick; ++held) {
            ASSERT_EQ(table.Confirmed(held, 0)->Bytes, std::vector<uint8_t>{static_cast<uint8_t>(held)}) << held;
            ASSERT_EQ(table.Confirmed(held, 1)->Flags, InputFlags::None);
        }
    }
    // A tick far ahead grows the ring over an unconfirmed stretch.
    table.Confirm(700, 0, In(7));
    EXPECT_EQ(table.Confirmed(699, 0), nullptr);
    EXPECT_FALSE(table.IsComplete(700));
    EXPECT_EQ(table.ContiguousTick(0), 300);
    EXPECT_EQ(table.Confirmed(300, 1)->Bytes, std::vector<uint8_t>{45});  // 301 % 256
}

}  // namespace
}  // namespace Lockstep
