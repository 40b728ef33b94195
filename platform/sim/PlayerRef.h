#pragma once
// PlayerRef: a player slot of the match as plain data, stored as the player index plus one
// so that the all-zero value means "no player".

#include <cstdint>

#include "platform/sim/BitStream.h"

namespace Lockstep {

struct PlayerRef {
    int32_t _index = 0;

    static const PlayerRef None;

    static constexpr PlayerRef FromPlayer(int32_t player) {
        PlayerRef ref;
        ref._index = player + 1;
        return ref;
    }
    // The player index, -1 for none.
    constexpr int32_t Player() const { return _index - 1; }
    constexpr bool IsValid() const { return _index > 0; }

    constexpr int32_t GetHashCode() const { return _index; }
    // The stored value as 32 bits.
    void Serialize(BitStream& stream) { stream.Serialize(_index); }

    friend constexpr bool operator==(PlayerRef a, PlayerRef b) = default;
};

static_assert(std::has_unique_object_representations_v<PlayerRef>);

inline constexpr PlayerRef PlayerRef::None{};

}  // namespace Lockstep
