#pragma once
// PlayerInputTable: the inputs of every player slot, tick by tick, as a lockstep session
// knows them: the confirmed ones (polled locally, or received from the peer that holds the
// slot) and, for the ticks still missing some, the prediction the session simulates with.
//
// A confirmed input never changes: the first one stored for a (tick, player) stays, and a
// different one arriving later is reported as a conflict. Prediction repeats the player's
// newest confirmed input before the tick when that input is Repeatable, and predicts an
// empty input otherwise; a predicted input never carries the player's data (that is only
// taken in at the tick that carries it, from the confirmed input).
//
// Ticks before FirstTick() have been discarded; asking about them is misuse.
//
// The rows are a ring that grows (doubling) only when more ticks are held at once than
// ever before; a discarded row is reused, with its inputs' byte buffers, for a later tick,
// so a warm table allocates nothing for inputs no larger than those it held before.

#include <cstdint>
#include <optional>
#include <vector>

namespace Lockstep {

// One player's input of one tick as it travels between peers.
struct PlayerInput {
    std::vector<uint8_t> Bytes;
    int32_t Flags = 0;
    // The player's data sent with this input (record bytes and actor number), if any.
    std::optional<std::vector<uint8_t>> Payload;

    friend bool operator==(const PlayerInput&, const PlayerInput&) = default;
};

class PlayerInputTable {
public:
    enum class StoreResult { Added, Duplicate, Conflict };

    // The table starts at tick `firstTick`, with nothing confirmed.
    PlayerInputTable(int32_t playerCount, int32_t firstTick);

    int32_t PlayerCount() const { return _playerCount; }
    int32_t FirstTick() const { return _firstTick; }

    // Stores a copy of the input (see above).
    StoreResult Confirm(int32_t tick, int32_t player, const PlayerInput& input);
    // The confirmed input, or null.
    const PlayerInput* Confirmed(int32_t tick, int32_t player) const;
    // Whether every player's input of the tick is confirmed.
    bool IsComplete(int32_t tick) const;
    // The highest tick up to which the player's inputs are confirmed without a gap
    // (FirstTick() - 1 when the first is missing).
    int32_t ContiguousTick(int32_t player) const { return _contiguous[static_cast<size_t>(player)]; }

    // The input to simulate the player's tick with: the confirmed one, else the prediction
    // (see above). Null stands for an empty input; `predicted` says which it is.
    const PlayerInput* InputFor(int32_t tick, int32_t player, bool& predicted) const;

    // Drops the ticks before `tick` (kept: `tick` and later).
    void DiscardBefore(int32_t tick);

private:
    struct Slot {
        PlayerInput Input;
        bool Present = false;
    };
    struct Row {
        std::vector<Slot> Slots;
        int32_t Missing = 0;  // players not yet confirmed
    };

    const Row* RowAt(int32_t tick) const;
    // Appends a row for the tick after the last one held, with nothing confirmed.
    void AddRow();
    // Moves the player's contiguous tick on over the inputs confirmed right after it.
    void ExtendContiguous(int32_t player);

    int32_t _playerCount;
    int32_t _firstTick;
    std::vector<Row> _ring;  // a power-of-two size; FirstTick's row at _head
    size_t _head = 0;
    size_t _count = 0;  // rows held, from FirstTick on
    std::vector<int32_t> _contiguous;
};

}  // namespace Lockstep
