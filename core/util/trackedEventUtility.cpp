/*
 * Keeps two process-wide logging switches and decides from a log level whether an invocation line
 * is due. Setters and getters meet in one function-local static, and relaxed atomics suffice
 * because neither flag guards other data.
 */
#include "core/util/trackedEventUtility.h"

#include <atomic>

namespace TrackedEvents {

namespace {

// The two switches (a singleton, made on first use).
struct Switches {
    std::atomic<bool> logInvokeEventCalls{false};
    std::atomic<bool> logRegistrationErrors{false};
};

Switches& TheSwitches() {
    static Switches switches;
    return switches;
}

}  // namespace

bool trackedEventUtility::logInvokeEventCalls() {
    return TheSwitches().logInvokeEventCalls.load(std::memory_order_relaxed);
}
void trackedEventUtility::SetLogInvokeEventCalls(bool value) {
    TheSwitches().logInvokeEventCalls.store(value, std::memory_order_relaxed);
}
bool trackedEventUtility::logRegistrationErrors() {
    return TheSwitches().logRegistrationErrors.load(std::memory_order_relaxed);
}
void trackedEventUtility::SetLogRegistrationErrors(bool value) {
    TheSwitches().logRegistrationErrors.store(value, std::memory_order_relaxed);
}

// DEFAULT reads the switch anew on each call, so a toggle affects the next raise; a number outside
// the enum, such as 7 cast to LogLevel, gives false.
bool trackedEventUtility::ShouldLogEvent(std::string_view, std::string_view, LogLevel logLevel) {
    switch (logLevel) {
        case LogLevel::FORCE_SHOW: return true;
        case LogLevel::DEFAULT: return logInvokeEventCalls();
        default: return false;
    }
}

}  // namespace TrackedEvents
