#pragma once
// The flags that travel with each player's input of a tick.
//   Repeatable        the input may stand in for the player's later inputs while they are
//                     not in yet (prediction repeats it; without the flag it predicts an
//                     empty input);
//   PlayerNotPresent  no peer holds the player slot: the input is empty;
//   IgnorePlayerData  the player data that arrives with this input is not taken in.

#include <cstdint>

namespace Lockstep {

struct InputFlags {
    static constexpr int32_t None = 0;
    static constexpr int32_t Repeatable = 1;
    static constexpr int32_t PlayerNotPresent = 2;
    static constexpr int32_t IgnorePlayerData = 8;
};

}  // namespace Lockstep
