#pragma once
// The connection-state machine's states and the reasons given with a change. A state is one
// bit; a mask is a union of states, tested with IsIn (MATCHMAKING_STATES, say).

#include <cstdint>
#include <string>

namespace Game {

enum class CONNECTION_STATE : std::int32_t {
    NONE = 0,
    DISCONNECTED = 1,
    // Reconnecting to the previous room; no transition of the machine enters it.
    RECONNECTING_TO_GAME = 2,
    CONNECTING_TO_SERVER = 4,
    CONNECTED_TO_LOBBY = 8,
    JOIN_RANDOM_ROOM = 16,
    CREATE_ROOM = 32,
    IN_ROOM = 64,
    STARTING_GAME = 128,
    LAUCHING_SIMULATION_ONLINE = 256,
    LAUCHING_SIMULATION_OFFLINE = 512,
    GAMEPLAY = 1024,
    GAME_OVER = 2048,
    DISCONNECTING = 4096,
    // Masks: the lobby and room states; the online start.
    MATCHMAKING_STATES = 120,
    PRE_GAME_STATES = 384,
};

enum class CONNECTION_STATE_INFO : std::int32_t {
    NONE = 0,
    USER_CANCELED = 1,
    NETWORK_DISCONNECTED = 2,
    UNABLE_TO_CONNECT = 3,
    RETRYING_TO_CONNECT = 4,
    APPLICATION_PAUSE = 5,
};

constexpr bool IsIn(CONNECTION_STATE state, CONNECTION_STATE mask) {
    return (static_cast<std::int32_t>(state) & static_cast<std::int32_t>(mask)) != 0;
}

// The names as written above ("IN_ROOM"); a value without a name gives its number.
std::string ToString(CONNECTION_STATE state);
std::string ToString(CONNECTION_STATE_INFO info);

}  // namespace Game
