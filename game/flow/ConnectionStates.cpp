/*
 * Turns states and change reasons into names, or into the number as text when there is no name.
 * States are spread-out bit values, so they are searched in a list of pairs; reasons run from 0
 * without gaps and index their array directly.
 */
#include "game/flow/ConnectionStates.h"

#include <array>
#include <utility>

namespace Game {
namespace {

// The two masks have entries of their own: 120 is 8 + 16 + 32 + 64 and 384 is 128 + 256.
constexpr std::array<std::pair<CONNECTION_STATE, const char*>, 16> stateNames{{
    {CONNECTION_STATE::NONE, "NONE"},
    {CONNECTION_STATE::DISCONNECTED, "DISCONNECTED"},
    {CONNECTION_STATE::RECONNECTING_TO_GAME, "RECONNECTING_TO_GAME"},
    {CONNECTION_STATE::CONNECTING_TO_SERVER, "CONNECTING_TO_SERVER"},
    {CONNECTION_STATE::CONNECTED_TO_LOBBY, "CONNECTED_TO_LOBBY"},
    {CONNECTION_STATE::JOIN_RANDOM_ROOM, "JOIN_RANDOM_ROOM"},
    {CONNECTION_STATE::CREATE_ROOM, "CREATE_ROOM"},
    {CONNECTION_STATE::IN_ROOM, "IN_ROOM"},
    {CONNECTION_STATE::STARTING_GAME, "STARTING_GAME"},
    {CONNECTION_STATE::LAUCHING_SIMULATION_ONLINE, "LAUCHING_SIMULATION_ONLINE"},
    {CONNECTION_STATE::LAUCHING_SIMULATION_OFFLINE, "LAUCHING_SIMULATION_OFFLINE"},
    {CONNECTION_STATE::GAMEPLAY, "GAMEPLAY"},
    {CONNECTION_STATE::GAME_OVER, "GAME_OVER"},
    {CONNECTION_STATE::DISCONNECTING, "DISCONNECTING"},
    {CONNECTION_STATE::MATCHMAKING_STATES, "MATCHMAKING_STATES"},
    {CONNECTION_STATE::PRE_GAME_STATES, "PRE_GAME_STATES"},
}};

// The position is the enumerator's value, so the order must follow CONNECTION_STATE_INFO: entry 5
// is APPLICATION_PAUSE.
constexpr std::array<const char*, 6> infoNames{"NONE",           "USER_CANCELED",       "NETWORK_DISCONNECTED",
                                               "UNABLE_TO_CONNECT", "RETRYING_TO_CONNECT", "APPLICATION_PAUSE"};

}  // namespace

std::string ToString(CONNECTION_STATE state) {
    for (const auto& [value, name] : stateNames)
        if (value == state) return name;
    // Reached by unions without an entry: CONNECTED_TO_LOBBY with JOIN_RANDOM_ROOM is 8 + 16 and
    // gives "24".
    return std::to_string(static_cast<std::int32_t>(state));
}

std::string ToString(CONNECTION_STATE_INFO info) {
    const auto value = static_cast<std::int32_t>(info);
    // Both ends are tested while the value is signed, as a negative one cast to std::size_t would
    // be a huge index.
    return value >= 0 && value < static_cast<std::int32_t>(infoNames.size()) ? infoNames[static_cast<std::size_t>(value)]
                                                                             : std::to_string(value);
}

}  // namespace Game
