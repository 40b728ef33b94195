#pragma once
// The clock that game timers measure on. By default it is the application's trusted clock
// (TrustedGameClock: one that the player cannot move by changing the phone's time); another
// clock can be installed with Set.
//
//   Framework::Game::GameClock::Current().Now();
//   Framework::Game::GameClock::Set(std::make_shared<MyClock>());   // nullptr: trusted clock
//
// Main thread only.

#include <memory>

#include "platform/base/DateTime.h"

namespace Framework::Game {

class GameClock {
public:
    virtual ~GameClock() = default;

    // The current local date and time.
    virtual Base::DateTime Now() = 0;
    // How far the clock can be trusted: 0 not established, 1 consistent with its records
    // but not confirmed online, 2 confirmed.
    virtual int ClockReliability() = 0;
    // The clock has started and its online check has finished (successfully or not).
    virtual bool IsSessionRunning() = 0;

    // The installed clock (the trusted clock when none is).
    static GameClock& Current();
    static void Set(std::shared_ptr<GameClock> clock);
};

// The device's own clock: always ready and taken as confirmed.
class DeviceClock final : public GameClock {
public:
    Base::DateTime Now() override;
    int ClockReliability() override { return 2; }
    bool IsSessionRunning() override { return true; }
};

}  // namespace Framework::Game
