#include "core/util/trackedEventUtility.h"

#include <atomic>

namespace TrackedEvents {

namespace {
std::atomic<bool> m_logInvokeEventCalls{false};
std::atomic<bool> m_logRegistrationErrors{false};
}  // namespace

bool trackedEventUtility::logInvokeEventCalls() { return m_logInvokeEventCalls.load(std::memory_order_relaxed); }
void trackedEventUtility::SetLogInvokeEventCalls(bool value) {
    m_logInvokeEventCalls.store(value, std::memory_order_relaxed);
}
bool trackedEventUtility::logRegistrationErrors() { return m_logRegistrationErrors.load(std::memory_order_relaxed); }
void trackedEventUtility::SetLogRegistrationErrors(bool value) {
    m_logRegistrationErrors.store(value, std::memory_order_relaxed);
}

bool trackedEventUtility::ShouldLogEvent(std::string_view, std::string_view, LogLevel logLevel) {
    switch (logLevel) {
        case LogLevel::FORCE_SHOW: return true;
        case LogLevel::DEFAULT: return logInvokeEventCalls();
        default: return false;
    }
}

}  // namespace TrackedEvents
