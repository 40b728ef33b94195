/*
 * Forwards each query to the application's TrustedClock, looked up at every call, so this adapter
 * keeps no time of its own.
 */
#include "framework/game/TrustedGameClock.h"

#include "framework/app/TrustedClock.h"

namespace Framework::Game {

Base::DateTime TrustedGameClock::Now() { return TrustedClock::Instance()->Now(); }
int TrustedGameClock::ClockReliability() { return TrustedClock::Instance()->ClockReliability(); }
bool TrustedGameClock::IsSessionRunning() { return TrustedClock::Instance()->IsSessionRunning(); }

}  // namespace Framework::Game
