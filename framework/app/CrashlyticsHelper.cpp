#include "framework/app/CrashlyticsHelper.h"

#include <atomic>

#include "core/Log.h"

namespace Framework {

namespace {

std::atomic<bool>& Initialized() {
    static std::atomic<bool> initialized{false};
    return initialized;
}

}  // namespace

bool CrashlyticsHelper::IsInitialized() { return Initialized().load(); }

void CrashlyticsHelper::SetInitialized(bool value) { Initialized().store(value); }

bool CrashlyticsHelper::Enabled() { return IsInitialized(); }

void CrashlyticsHelper::LogException(const std::exception& e) noexcept {
    if (!Enabled()) return;
    try {
        // There is no crash-reporting service to send the report to in this build; the
        // framework log gets the exception.
        Log::Exception(e);
    } catch (...) {
        // Reporting must never fail the code that reports.
    }
}

}  // namespace Framework
