#include "framework/app/CrashlyticsHelper.h"

#include <atomic>
#include <mutex>

#include "core/Log.h"

namespace Framework {

namespace {

std::atomic<bool>& Initialized() {
    static std::atomic<bool> initialized{false};
    return initialized;
}

struct Recorded {
    std::mutex lock;
    std::vector<CrashlyticsHelper::RecordedEvent> events;
};

Recorded& Events() {
    static Recorded recorded;
    return recorded;
}

}  // namespace

void CrashlyticsHelper::LogEvent(const std::string& name, const Pair& p1, const Pair& p2, const Pair& p3,
                                 const Pair& p4, const Pair& p5) {
    if (!Enabled()) return;
    RecordedEvent event{name, {}};
    for (const Pair* pair : {&p1, &p2, &p3, &p4, &p5})
        if (!pair->first.empty()) event.Parameters[pair->first] = pair->second;
    Recorded& recorded = Events();
    std::lock_guard guard(recorded.lock);
    recorded.events.push_back(std::move(event));
}

std::vector<CrashlyticsHelper::RecordedEvent> CrashlyticsHelper::RecordedEvents() {
    Recorded& recorded = Events();
    std::lock_guard guard(recorded.lock);
    return recorded.events;
}

void CrashlyticsHelper::ClearRecordedEvents() {
    Recorded& recorded = Events();
    std::lock_guard guard(recorded.lock);
    recorded.events.clear();
}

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
