#include "framework/online/DistributedClock.h"

#include "platform/engine/Time.h"

namespace Framework::Online {

void DistributedClock::SetCurrentServerTime(const Base::DateTime& serverTime) {
    _lastFetchSeconds = Engine::Time::realtimeSinceStartup();
    _lastServerTime = serverTime.ToUniversalTime();
}

std::optional<double> DistributedClock::TimeSinceLastFetch() const {
    if (_lastFetchSeconds < 1.0f) return std::nullopt;
    return static_cast<double>(Engine::Time::realtimeSinceStartup() - _lastFetchSeconds);
}

std::optional<Base::DateTime> DistributedClock::CurrentExpectedServerTime() const {
    const std::optional<double> since = TimeSinceLastFetch();
    if (!_lastServerTime || !since) return std::nullopt;
    return _lastServerTime->AddSeconds(*since);
}

}  // namespace Framework::Online
