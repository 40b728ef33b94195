#pragma once
// The backend's clock as this client estimates it: the last server time it was told, moved
// on by the engine's real-time counter (which does not follow changes of the device clock).

#include <optional>

#include "platform/base/DateTime.h"

namespace Framework::Online {

class DistributedClock {
public:
    // 1970-01-01 00:00:00 UTC.
    static inline const Base::DateTime Epoch{1970, 1, 1, 0, 0, 0, 0, Base::DateTimeKind::Utc};

    // Stores the time (converted to UTC) with the present real time since start.
    void SetCurrentServerTime(const Base::DateTime& serverTime);
    const std::optional<Base::DateTime>& LastServerTime() const { return _lastServerTime; }
    // Seconds of real time since the time was stored; none while the stored real time is
    // below one second (nothing stored yet counts as 0).
    std::optional<double> TimeSinceLastFetch() const;
    // The stored time plus TimeSinceLastFetch when both have a value.
    std::optional<Base::DateTime> CurrentExpectedServerTime() const;

private:
    float _lastFetchSeconds = 0;
    std::optional<Base::DateTime> _lastServerTime;
};

}  // namespace Framework::Online
