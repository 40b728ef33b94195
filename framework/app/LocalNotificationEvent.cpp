/*
 * Holds the timing arithmetic and deep-link text of a notification. The setters choose between two
 * modes: a delay measured from registrationDate, or one measured from the moment of the query,
 * which is meant to be the pause. The two compute methods branch on that flag, so a setter must
 * keep the flag, the delay and the date consistent. The last timing setter called wins.
 */
#include "framework/app/LocalNotificationEvent.h"

#include <limits>

#include "framework/app/LocalNotificationManager.h"
#include "platform/base/Clock.h"

namespace Framework {

LocalNotificationEvent::LocalNotificationEvent(std::string id, std::string title, std::string body, double seconds)
    : LocalNotificationEvent(std::move(id), std::move(title), std::move(body)) {
    SetFireDelayFromNow(seconds);
}

LocalNotificationEvent& LocalNotificationEvent::SetFireDelayFromNow(double seconds) {
    registrationDate = Base::Clock::Now();
    delay = seconds;
    isDelayedFromAppPause = false;
    return *this;
}

LocalNotificationEvent& LocalNotificationEvent::SetFireDelayFromPause(double seconds) {
    // registrationDate keeps its old value, which is harmless because neither compute method reads
    // it in this mode.
    delay = seconds;
    isDelayedFromAppPause = true;
    return *this;
}

LocalNotificationEvent& LocalNotificationEvent::SetFireDate(const Base::DateTime& date) {
    registrationDate = Base::Clock::Now();
    // A date 90,500 ms ahead gives 90.5 seconds; a date already past gives a negative delay.
    delay = static_cast<double>(date.ToUniversalTime().ToUnixMs() - registrationDate.ToUnixMs()) / 1000.0;
    isDelayedFromAppPause = false;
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
    // With a delay of 60 and 15,500 ms elapsed, 44.5 seconds are left. Once the time has passed
    // the result is negative; it is not clamped to zero.
    const std::int64_t elapsedMs = Base::Clock::UtcNowMs() - registrationDate.ToUnixMs();
    return delay - static_cast<double>(elapsedMs) / 1000.0;
}

Base::DateTime LocalNotificationEvent::ComputeFireDate() const {
    // Counting from the pause, the date moves forward with each call; otherwise it stays fixed.
    const Base::DateTime from = isDelayedFromAppPause ? Base::Clock::UtcNow() : registrationDate.ToUniversalTime();
    return from.AddSeconds(delay);
}

LocalNotificationEvent& LocalNotificationEvent::SetDeepLink(const std::string* prefix,
                                                            const LaunchArgumentHelper::UntypedDictionary* parameters) {
    // Replaces customInfo entirely, so setting a path and then parameters through separate calls
    // keeps only the latter.
    customInfo = (prefix ? *prefix : std::string()) + LaunchArgumentHelper::GetQueryFromParameters(parameters);
    return *this;
}

LocalNotificationEvent& LocalNotificationEvent::SetDeepLink(const std::string* path, const std::vector<std::string>* parameters) {
    customInfo = (path ? *path : std::string()) + LaunchArgumentHelper::GetQueryFromParameters(parameters);
    return *this;
}

std::shared_ptr<LocalNotificationEvent> LocalNotificationEvent::Send() {
    // shared_from_this throws std::bad_weak_ptr when no shared_ptr owns this event, for instance
    // one on the stack.
    return LocalNotificationManager::Instance()->Send(shared_from_this());
}

}  // namespace Framework
