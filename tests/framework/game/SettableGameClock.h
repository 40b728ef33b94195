#pragma once
// A game clock that tests set by hand (GameClock::Set), for timers measured on it.

#include "framework/game/GameClock.h"
#include "platform/base/DateTime.h"

namespace GameTesting {

class SettableClock final : public Framework::Game::GameClock {
public:
    Base::DateTime Now() override { return now; }
    int ClockReliability() override { return reliability; }
    bool IsSessionRunning() override { return running; }

    Base::DateTime now{2026, 3, 1, 12, 0, 0, 0, Base::DateTimeKind::Local};
    int reliability = 2;
    bool running = true;
};

}  // namespace GameTesting
