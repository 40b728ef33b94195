#pragma once
// Game timers on the application's trusted clock: the clock that GameClock::Current gives
// while no other is installed.

#include "framework/game/GameClock.h"

namespace Framework::Game {

class TrustedGameClock final : public GameClock {
public:
    Base::DateTime Now() override;
    int ClockReliability() override;
    bool IsSessionRunning() override;
};

}  // namespace Framework::Game
