/*
 * Chooses the clock for game timers at each call, so a clock installed later takes effect at the
 * next Current.
 */
#include "framework/game/GameClock.h"

#include "framework/game/TrustedGameClock.h"
#include "platform/base/Clock.h"

namespace Framework::Game {

namespace {
std::shared_ptr<GameClock>& Installed() {
    static std::shared_ptr<GameClock> clock;
    return clock;
}
}  // namespace

Base::DateTime DeviceClock::Now() { return Base::Clock::Now(); }

// Set may release the installed clock, so callers should fetch the reference anew and not keep it.
GameClock& GameClock::Current() {
    static TrustedGameClock trusted;
    const std::shared_ptr<GameClock>& installed = Installed();
    return installed ? *installed : static_cast<GameClock&>(trusted);
}

void GameClock::Set(std::shared_ptr<GameClock> clock) { Installed() = std::move(clock); }

}  // namespace Framework::Game
