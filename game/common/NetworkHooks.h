#pragma once
// The calls into the connection-state machine that libraries below it make; it registers
// them when it starts.

#include "game/common/Hook.h"

namespace Game {

struct NetworkHooks {
    // Publishes the profile's nickname as the local network player's "Nickname".
    static inline Hook<void()> setLocalPlayerNetworkNickname;
    // The machine's application-pause handling: paused in a match ends it as disconnected,
    // in matchmaking it reconnects.
    static inline Hook<void(bool paused)> applicationPause;
};

}  // namespace Game
