#include "platform/sim/PlayerInputTable.h"

#include "platform/sim/Assert.h"
#include "platform/sim/InputFlags.h"

namespace Lockstep {

PlayerInputTable::PlayerInputTable(int32_t playerCount, int32_t firstTick)
    : _playerCount(playerCount), _firstTick(firstTick), _contiguous(static_cast<size_t>(playerCount), firstTick - 1) {
    Assert(playerCount > 0, "PlayerInputTable: no player");
}

const PlayerInputTable::Row* PlayerInputTable::RowAt(int32_t tick) const {
    Assert(tick >= _firstTick, "PlayerInputTable: the tick was discarded");
    const auto offset = static_cast<size_t>(tick - _firstTick);
    return offset < _rows.size() ? &_rows[offset] : nullptr;
}

PlayerInputTable::StoreResult PlayerInputTable::Confirm(int32_t tick, int32_t player, PlayerInput input) {
    Assert(player >= 0 && player < _playerCount, "PlayerInputTable: no such player");
    if (tick < _firstTick) {
        return StoreResult::Duplicate;
    }
    const auto offset = static_cast<size_t>(tick - _firstTick);
    while (_rows.size() <= offset) {
        _rows.emplace_back(static_cast<size_t>(_playerCount));
        _missing.push_back(_playerCount);
    }
    std::optional<PlayerInput>& slot = _rows[offset][static_cast<size_t>(player)];
    if (slot) {
        return *slot == input ? StoreResult::Duplicate : StoreResult::Conflict;
    }
    slot = std::move(input);
    --_missing[offset];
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
    const std::optional<PlayerInput>& slot = (*row)[static_cast<size_t>(player)];
    return slot ? &*slot : nullptr;
}

bool PlayerInputTable::IsComplete(int32_t tick) const {
    Assert(tick >= _firstTick, "PlayerInputTable: the tick was discarded");
    const auto offset = static_cast<size_t>(tick - _firstTick);
    return offset < _rows.size() && _missing[offset] == 0;
}

const PlayerInput* PlayerInputTable::InputFor(int32_t tick, int32_t player, bool& predicted) const {
    predicted = false;
    if (const PlayerInput* confirmed = Confirmed(tick, player)) {
        return confirmed;
    }
    predicted = true;
    for (int32_t earlier = tick - 1; earlier >= _firstTick; --earlier) {
        if (const PlayerInput* last = Confirmed(earlier, player)) {
            return (last->Flags & InputFlags::Repeatable) != 0 ? last : nullptr;
        }
    }
    return nullptr;
}

void PlayerInputTable::DiscardBefore(int32_t tick) {
    while (_firstTick < tick) {
        if (!_rows.empty()) {
            _rows.pop_front();
            _missing.pop_front();
        }
        ++_firstTick;
    }
    for (int32_t player = 0; player < _playerCount; ++player) {
        int32_t& contiguous = _contiguous[static_cast<size_t>(player)];
        if (contiguous < _firstTick - 1) {
            contiguous = _firstTick - 1;
            ExtendContiguous(player);
        }
    }
}

}  // namespace Lockstep
