/*
 * Converts moments between run time and Unix time by their distance from now, reading both clocks
 * afresh at each call.
 */
#include "framework/util/internal/CacheClock.h"

#include "platform/base/Clock.h"
#include "platform/engine/Time.h"

namespace Framework::Internal {

double CacheClock::Now() { return Engine::Time::realtimeSinceStartupAsDouble(); }

double CacheClock::UnixNow() { return static_cast<double>(Base::Clock::UtcNowMs()) / 1000.0; }

// With Now() at 100 and UnixNow() at 5000, run second 130 becomes 5030.
double CacheClock::ToUnixSeconds(double runSeconds) { return runSeconds - Now() + UnixNow(); }

double CacheClock::FromUnixSeconds(double unixSeconds) { return unixSeconds - UnixNow() + Now(); }

}  // namespace Framework::Internal
