#pragma once
// The client's game states, the reasons given with a change, and the phases inside the
// gameplay state. A game state is one bit; a mask is a union of states, tested with
// IsIn (GAMESTATES::RENDERING_STATES, say).

#include <cstdint>
#include <string>

namespace Game {

enum class GAMESTATES : std::int32_t {
    NONE = 0,
    LOADING_SCREEN = 1,
    START = 2,
    MENU = 4,
    MATCHMAKING = 8,
    INTRO = 16,
    GAMEPLAY = 32,
    GAME_OVER = 64,
    END_OF_GAME = 128,
    DISCONNECTING = 256,
    // Masks: INTRO, GAMEPLAY and GAME_OVER; INTRO and GAMEPLAY.
    RENDERING_STATES = 112,
    RUNTIME_STATES = 48,
};

enum class GAMESTATES_INFO : std::int32_t {
    NONE = 0,
    VICTORY = 1,
    DIED = 2,
    TIME_EXPIRED = 3,
    RESTART_GAME = 4,
    COP_VICTORY = 5,
    COP_DIED = 6,
    COP_TIME_EXPIRED = 7,
    CHOPPER_LEFT = 8,
    DISCONNECTED = 9,
};

enum class GAMEPLAY_STATES : std::int32_t {
    NONE = 0,
    COLLECT = 1,
    CHOPPER_CALLED = 2,
    UNLOCK_ESCAPE = 3,
    LAST_ESCAPES = 4,
};

// Whether the state is one of the mask's states.
constexpr bool IsIn(GAMESTATES state, GAMESTATES mask) {
    return (static_cast<std::int32_t>(state) & static_cast<std::int32_t>(mask)) != 0;
}

// The names as written above ("GAMEPLAY"); a value without a name gives its number.
std::string ToString(GAMESTATES state);
std::string ToString(GAMESTATES_INFO info);
std::string ToString(GAMEPLAY_STATES state);

}  // namespace Game
