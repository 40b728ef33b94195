#include "framework/app/LocalNotificationEvent.h"

#include <limits>

#include "platform/base/Clock.h"

namespace Framework {

LocalNotificationEvent& LocalNotificationEvent::SetFireDelayFromNow(double seconds) {
    registrationDate = Base::Clock::Now();
    delay = seconds;
    isDelayedFromAppPause = false;
    return *this;
}

LocalNotificationEvent& LocalNotificationEvent::SetFireDelayFromPause(double seconds) {
    delay = seconds;
    isDelayedFromAppPause = true;
    return *this;
}

LocalNotificationEvent& LocalNotificationEvent::SetPreserveOnAppResume(bool value) {
    preserveOnAppResume = value;
    return *this;
}

double LocalNotificationEvent::ComputeFireDelay() const {
    if (isDelayedFromAppPause) return delay;
    // The zero date (no delay set) lies before any time a clock reads: nothing is left.
    if (registrationDate == Base::DateTime()) return -std::numeric_limits<double>::infinity();
    const std::int64_t elapsedMs = Base::Clock::UtcNowMs() - registrationDate.ToUnixMs();
    return delay - static_cast<double>(elapsedMs) / 1000.0;
}

}  // namespace Framework
