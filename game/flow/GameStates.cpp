/*
 * Turns the game states, their reasons and the gameplay phases into text. The states are bits, so
 * they are searched by value in a table of pairs; the other two enumerations count up from 0 and
 * index their name tables through one shared helper. A value without a name comes out as its
 * number.
 */
#include "game/flow/GameStates.h"

#include <array>
#include <utility>

namespace Game {

namespace {

// The two masks have entries of their own, so 112 gives "RENDERING_STATES". Another union, such as
// 5, matches no entry and gives "5".
constexpr std::array<std::pair<GAMESTATES, const char*>, 12> gameStateNames{{
    {GAMESTATES::NONE, "NONE"},
    {GAMESTATES::LOADING_SCREEN, "LOADING_SCREEN"},
    {GAMESTATES::START, "START"},
    {GAMESTATES::MENU, "MENU"},
    {GAMESTATES::MATCHMAKING, "MATCHMAKING"},
    {GAMESTATES::INTRO, "INTRO"},
    {GAMESTATES::GAMEPLAY, "GAMEPLAY"},
    {GAMESTATES::GAME_OVER, "GAME_OVER"},
    {GAMESTATES::END_OF_GAME, "END_OF_GAME"},
    {GAMESTATES::DISCONNECTING, "DISCONNECTING"},
    {GAMESTATES::RENDERING_STATES, "RENDERING_STATES"},
    {GAMESTATES::RUNTIME_STATES, "RUNTIME_STATES"},
}};

// The position is the enumeration's value, so the order must follow GAMESTATES_INFO: 5 gives
// "COP_VICTORY".
constexpr std::array<const char*, 10> gameInfoNames{"NONE",    "VICTORY",          "DIED",         "TIME_EXPIRED",
                                                "RESTART_GAME", "COP_VICTORY", "COP_DIED",     "COP_TIME_EXPIRED",
                                                "CHOPPER_LEFT", "DISCONNECTED"};

constexpr std::array<const char*, 5> gameplayNames{"NONE", "COLLECT", "CHOPPER_CALLED", "UNLOCK_ESCAPE", "LAST_ESCAPES"};

template <std::size_t N>
std::string Indexed(const std::array<const char*, N>& names, std::int32_t value) {
    // The range is checked before the cast, since a negative value would become a huge index. With
    // 10 names, 9 is the last one found and 10 gives "10".
    return value >= 0 && value < static_cast<std::int32_t>(N) ? names[static_cast<std::size_t>(value)] : std::to_string(value);
}

}  // namespace

std::string ToString(GAMESTATES state) {
    for (const auto& [value, name] : gameStateNames)
        if (value == state) return name;
    return std::to_string(static_cast<std::int32_t>(state));
}

std::string ToString(GAMESTATES_INFO info) { return Indexed(gameInfoNames, static_cast<std::int32_t>(info)); }

std::string ToString(GAMEPLAY_STATES state) { return Indexed(gameplayNames, static_cast<std::int32_t>(state)); }

}  // namespace Game
