/*
 * Sends events, exceptions, keys and log lines to the app-services SDK, with Enabled as the gate
 * that callers pass first. The pair and single-text forms of LogEvent build Parameters and end in
 * the map form, which sends the event and then keeps a text copy of it. The initialized flag and
 * the copies are shared by the whole process and made on first use.
 */
#include "framework/app/CrashlyticsHelper.h"

#include <atomic>
#include <mutex>
#include <typeinfo>

#include "core/Log.h"
#include "core/SystemUpdater.h"
#include "framework/app/GameplayException.h"
#include "platform/base/Clock.h"
#include "platform/base/Demangle.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Waits.h"
#include "platform/sdk/AppServicesSdk.h"

namespace Framework {

namespace {

// Atomic, since the flag can be set on one thread while others read it through Enabled.
std::atomic<bool>& CrashlyticsInitialized() {
    static std::atomic<bool> initialized{false};
    return initialized;
}

// Every access to events holds lock.
struct CrashlyticsRecorded {
    std::mutex lock;
    std::vector<CrashlyticsHelper::RecordedEvent> events;
};

CrashlyticsRecorded& CrashlyticsEvents() {
    static CrashlyticsRecorded recorded;
    return recorded;
}

// A Base::Exception names its own type; for others typeid on the reference gives the thrown
// object's dynamic type, not std::exception.
std::string CrashlyticsTypeName(const std::exception& e) {
    if (const auto* base = dynamic_cast<const Base::Exception*>(&e)) return base->FullTypeName();
    return Base::DemangledName(typeid(e));
}

std::string CrashlyticsNow() { return Base::Clock::Now().ToString(); }

// The throw comes after the await, so it leaves from the resumed routine and not from
// TestLogException.
Engine::Routine CrashlyticsThrowNextFrame() {
    co_await Engine::NextFrame{};
    throw GameplayException("TestException", CrashlyticsNow() + " REAL EXCEPTION test from coroutine");
}

}  // namespace

bool CrashlyticsHelper::IsInitialized() { return CrashlyticsInitialized().load(); }

void CrashlyticsHelper::SetInitialized(bool value) { CrashlyticsInitialized().store(value); }

// The preference is read on each call, so a switch-off counts from the next call on; a stored
// value other than 1 disables.
bool CrashlyticsHelper::Enabled() { return Engine::Preferences::GetInt(DisableKey, 1) == 1 && IsInitialized(); }

void CrashlyticsHelper::DisableFabricForThisInstall() {
    Engine::Preferences::SetInt(DisableKey, 0);
    Engine::Preferences::Save();
}

void CrashlyticsHelper::LogEvent(const std::string& name, const Pair& p1, const Pair& p2, const Pair& p3,
                                 const Pair& p4, const Pair& p5) {
    if (!Enabled()) return;
    Parameters details;
    // An empty name is skipped wherever it stands: with p1 and p3 filled and p2 empty, two entries
    // are sent, p1 then p3.
    for (const Pair* pair : {&p1, &p2, &p3, &p4, &p5})
        if (!pair->first.empty()) details.Add(pair->first, Base::FormatArg(pair->second));
    LogEvent(name, details);
}

void CrashlyticsHelper::LogDetails(const std::string& name, const std::string& details) {
    if (!Enabled()) return;
    // Naming Parameters selects the map form; passing the plain text would pick the template,
    // which calls LogDetails again without end.
    LogEvent(name, Parameters{{"details", Base::FormatArg(details)}});
}

void CrashlyticsHelper::LogEvent(const std::string& name, const Parameters& details) {
    if (!Enabled()) return;
    Sdk::AppServicesSdk::Parameters parameters;
    RecordedEvent event{name, {}};
    for (const auto& [key, value] : details.entries) {
        std::string text = value.IsNull() ? "null" : value.ToString();
        // Copied before the move below empties text. For a key given twice the SDK receives both
        // entries, while the record keeps the last value.
        event.Parameters[key] = text;
        parameters.emplace_back(key, std::move(text));
    }
    // Called before the lock is taken, so no other thread waits on the SDK for the record; if this
    // call throws, nothing is recorded.
    Sdk::AppServicesSdk::Instance().LogEvent(name, parameters);
    CrashlyticsRecorded& recorded = CrashlyticsEvents();
    std::lock_guard guard(recorded.lock);
    recorded.events.push_back(std::move(event));
}

std::vector<CrashlyticsHelper::RecordedEvent> CrashlyticsHelper::RecordedEvents() {
    CrashlyticsRecorded& recorded = CrashlyticsEvents();
    std::lock_guard guard(recorded.lock);
    // The copy is made while guard still holds the lock, so the caller's list is independent of
    // later events.
    return recorded.events;
}

void CrashlyticsHelper::ClearRecordedEvents() {
    CrashlyticsRecorded& recorded = CrashlyticsEvents();
    std::lock_guard guard(recorded.lock);
    recorded.events.clear();
}

// Does not check Enabled itself; callers must.
void CrashlyticsHelper::Report(const std::exception& e) {
    Sdk::AppServicesSdk::Instance().RecordException(CrashlyticsTypeName(e), e.what());
}

void CrashlyticsHelper::LogException(const std::exception& e) noexcept {
    try {
        if (!Enabled()) return;
        // Comes before the log, so a failure here also skips the log entry.
        Report(e);
        Log::Exception(e);
    } catch (...) {
        // Reporting must never fail the code that reports.
    }
}

void CrashlyticsHelper::SetCrashProperties(const std::string& key, const std::optional<std::string>& value) {
    if (!Enabled()) return;
    Sdk::AppServicesSdk::Instance().SetCustomKey(key, value ? *value : "null");
}

void CrashlyticsHelper::AddCrashLog(const std::string& line) {
    if (!Enabled()) return;
    Sdk::AppServicesSdk::Instance().Log(line);
}

std::string CrashlyticsHelper::ContextPropertiesText() {
    std::string text(32, '=');
    for (const auto& [key, value] : Log::GetCurrentProperties()) {
        text += key;
        text += " = ";
        text += value.ToString();
        text += "\n";
    }
    return text;
}

void CrashlyticsHelper::TestLogException() {
    // Started first because the final throw ends this method; the routine and that throw happen
    // even while reporting is disabled.
    SystemUpdater::StartCoroutine(CrashlyticsThrowNextFrame());
    if (Enabled())
        Report(GameplayException("TestException", "Was trigger by " + Engine::Application::identifier() + " at " +
                                                      CrashlyticsNow() + "\n" + ContextPropertiesText()));
    throw GameplayException("TestException", CrashlyticsNow() + " REAL EXCEPTION test");
}

}  // namespace Framework
