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

}  // namespace
}  // namespace Lockstep
