/*
 * Keeps a sliding window of ticks in a ring of rows, one slot per player, and predicts inputs not
 * yet confirmed. Confirm adds rows up to its tick, fills an empty slot and moves that player's
 * contiguous tick on. DiscardBefore slides the window forward, leaving old rows in the ring for
 * AddRow to reuse. Reads go through RowAt, which asserts that the tick was not discarded.
 */
#include "platform/sim/PlayerInputTable.h"

#include "platform/sim/Assert.h"
#include "platform/sim/InputFlags.h"

namespace Lockstep {

PlayerInputTable::PlayerInputTable(int32_t playerCount, int32_t firstTick)
    : _playerCount(playerCount), _firstTick(firstTick), _contiguous(static_cast<size_t>(playerCount), firstTick - 1) {
    Assert(playerCount > 0, "PlayerInputTable: no player");
}

namespace {
constexpr size_t InitialRows = 16;
}  // namespace

const PlayerInputTable::Row* PlayerInputTable::RowAt(int32_t tick) const {
    Assert(tick >= _firstTick, "PlayerInputTable: the tick was discarded");
    const auto offset = static_cast<size_t>(tick - _firstTick);
    // The mask wraps the index because the ring size is a power of two; the count test keeps an
    // empty ring from being indexed.
    return offset < _count ? &_ring[(_head + offset) & (_ring.size() - 1)] : nullptr;
}

void PlayerInputTable::AddRow() {
    if (_count == _ring.size()) {
        std::vector<Row> ring(_ring.empty() ? InitialRows : _ring.size() * 2);
        for (size_t i = 0; i < _count; ++i) {
            // Rows are unrolled to start at index 0, since the larger mask would not find them at
            // their old wrapped positions.
            ring[i] = std::move(_ring[(_head + i) & (_ring.size() - 1)]);
        }
        _ring = std::move(ring);
        _head = 0;
    }
    Row& row = _ring[(_head + _count) & (_ring.size() - 1)];
    row.Slots.resize(static_cast<size_t>(_playerCount));
    // A reused row still holds an earlier tick's inputs; clearing the flags hides them and keeps
    // their byte buffers.
    for (Slot& slot : row.Slots) {
        slot.Present = false;
    }
    row.Missing = _playerCount;
    ++_count;
}

PlayerInputTable::StoreResult PlayerInputTable::Confirm(int32_t tick, int32_t player, const PlayerInput& input) {
    Assert(player >= 0 && player < _playerCount, "PlayerInputTable: no such player");
    if (tick < _firstTick) {
        return StoreResult::Duplicate;
    }
    const auto offset = static_cast<size_t>(tick - _firstTick);
    // Ticks may arrive out of order: with first tick 10 and no rows, confirming 13 adds rows 10 to
    // 13.
    while (_count <= offset) {
        AddRow();
    }
    Row& row = _ring[(_head + offset) & (_ring.size() - 1)];
    Slot& slot = row.Slots[static_cast<size_t>(player)];
    if (slot.Present) {
        return slot.Input == input ? StoreResult::Duplicate : StoreResult::Conflict;
    }
    slot.Input.Bytes.assign(input.Bytes.begin(), input.Bytes.end());
    slot.Input.Flags = input.Flags;
    slot.Input.Payload = input.Payload;
    slot.Present = true;
    --row.Missing;
    ExtendContiguous(player);
    return StoreResult::Added;
}

void PlayerInputTable::ExtendContiguous(int32_t player) {
    int32_t& contiguous = _contiguous[static_cast<size_t>(player)];
    while (Confirmed(contiguous + 1, player) != nullptr) {
        ++contiguous;
    }
}

const PlayerInput* PlayerInputTable::Confirmed(int32_t tick, int32_t player) const {
    const Row* row = RowAt(tick);
    if (row == nullptr) {
        return nullptr;
    }
    const Slot& slot = row->Slots[static_cast<size_t>(player)];
    return slot.Present ? &slot.Input : nullptr;
}

bool PlayerInputTable::IsComplete(int32_t tick) const {
    Assert(tick >= _firstTick, "PlayerInputTable: the tick was discarded");
    const Row* row = RowAt(tick);
    return row != nullptr && row->Missing == 0;
}

const PlayerInput* PlayerInputTable::InputFor(int32_t tick, int32_t player, bool& predicted) const {
    predicted = false;
    if (const PlayerInput* confirmed = Confirmed(tick, player)) {
        return confirmed;
    }
    predicted = true;
    // The newest confirmed input alone decides: if it is not Repeatable the result is null, even
    // when an older one is.
    for (int32_t earlier = tick - 1; earlier >= _firstTick; --earlier) {
        if (const PlayerInput* last = Confirmed(earlier, player)) {
            return (last->Flags & InputFlags::Repeatable) != 0 ? last : nullptr;
        }
    }
    return nullptr;
}

void PlayerInputTable::DiscardBefore(int32_t tick) {
    while (_firstTick < tick) {
        if (_count > 0) {
            _head = (_head + 1) & (_ring.size() - 1);
            --_count;
        }
        ++_firstTick;
    }
    for (int32_t player = 0; player < _playerCount; ++player) {
        int32_t& contiguous = _contiguous[static_cast<size_t>(player)];
        // With 10 missing and 11 and 12 confirmed, discarding before 11 lifts the contiguous tick
        // from 9 to 10, then extends it to 12. Without the lift, ExtendContiguous could ask for a
        // discarded tick and trip the assert.
        if (contiguous < _firstTick - 1) {
            contiguous = _firstTick - 1;
            ExtendContiguous(player);
        }
    }
}

}  // namespace Lockstep
