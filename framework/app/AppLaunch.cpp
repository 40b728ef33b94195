/*
 * Brings links and notification taps to listeners along one path: an event is built, tagged with
 * its source and handed to a coroutine on the updater, which filters, stores and raises it. The
 * stored event, the last seen URL and the listener list are function-local statics shared by the
 * entry points. Repeats meet two guards: CheckIntentUri compares the raw URL before an event
 * exists, and the coroutine compares parameters with the stored event.
 */
#include "framework/app/AppLaunch.h"

#include "core/Log.h"
#include "framework/app/LaunchArgumentHelper.h"
#include "framework/app/SystemCore.h"
#include "platform/engine/Application.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"

namespace Framework {

namespace {
std::optional<std::string>& LastUrlTrigger() {
    static std::optional<std::string> value;
    return value;
}

Handler<bool>& PauseHandler() {
    // Only the false notification, the end of a pause, looks for a link, so one that arrived in
    // the background is picked up on return.
    static Handler<bool> handler([](bool paused) {
        if (!paused) AppLaunch::CheckIntentUri();
    });
    return handler;
}

std::string BeforeQuery(const std::string& url) { return url.substr(0, url.find('?')); }

// Whether the new link repeats the last event: one way only, the new parameters all found
// with equal values in the last event.
bool Repeats(const AppLaunchEvent& last, const AppLaunchEvent& next, const std::map<std::string, std::string>& nextParams) {
    if (!last.url.empty() && !next.url.empty() && BeforeQuery(last.url) != BeforeQuery(next.url)) return false;
    const auto lastParams = last.GetParameters();
    // With last {a=1, b=2}, a next event {a=1} repeats it, but after last {a=1} the event {a=1,
    // b=2} is new. No parameters at all also counts as a repeat once the URL test has passed.
    for (const auto& [key, value] : nextParams) {
        auto it = lastParams.find(key);
        if (it == lastParams.end() || it->second != value) return false;
    }
    return true;
}

bool CoreInitialized() { return SystemCore::Exists() && SystemCore::Instance()->IsInitialized(); }
}  // namespace

HandlerList<const AppLaunch::EventPtr&>& AppLaunch::OpenEvent() {
    static HandlerList<const EventPtr&> list;
    return list;
}

AppLaunch::EventPtr& AppLaunch::LastEvent() {
    static EventPtr value;
    return value;
}

void AppLaunch::Initialize() {
    CheckIntentUri();
    if (SystemUpdaterComponent* updater = SystemCore::Updater.Get()) updater->OnPauseEvent().Add(PauseHandler());
}

void AppLaunch::CheckIntentUri() {
    auto url = LaunchArgumentHelper::GetAppLinkUrl();
    if (!url || url->empty() || url == LastUrlTrigger()) return;
    // Remembered before triggering, so the next resume with the same intent stops at the test
    // above, even if the routine later drops the event.
    LastUrlTrigger() = url;
    TriggerCommandLineEvent(*url);
}

void AppLaunch::TriggerCommandLineEvent(const std::string& url) {
    auto event = std::make_shared<AppLaunchEvent>(url);
    event->source = LaunchSource::AppResume;
    Trigger(std::move(event));
}

void AppLaunch::TriggerNotifEvent(std::optional<std::string> id, std::string url,
                                  const AppLaunchEvent::UntypedDictionary* additionalData) {
    if (url.empty()) url = LaunchArgumentHelper::DefaultAppLinkUrl();
    auto event = std::make_shared<AppLaunchEvent>(std::move(id), std::move(url), additionalData);
    event->source = LaunchSource::Notif;
    Trigger(std::move(event));
}

namespace {
// The event is taken by value so that the coroutine frame owns it across suspensions; the two
// pointers refer to statics, which outlive the routine.
Engine::Routine OpenEventRoutine(AppLaunch::EventPtr event, HandlerList<const AppLaunch::EventPtr&>* listeners,
                                 AppLaunch::EventPtr* last) {
    const auto params = event->GetParameters();
    if (!event->url.empty() && event->url.find(Engine::Application::identifier()) != std::string::npos &&
        params.empty()) {
        Log::TraceCategory(AppLaunch::LogId, "Discarding non-important event:{0}", event->ToString());
        co_return;
    }
    if (event->source == LaunchSource::AppResume) {
        for (int i = 0; i < 3; ++i) co_await Engine::NextFrame{};
        // *last is read after the wait, so an event accepted during those three frames takes part
        // in the comparison. Notifications skip both the wait and this test.
        if (*last && Repeats(**last, *event, params)) {
            Log::TraceCategory(AppLaunch::LogId, "Preventing duplicate trigger - FROM {0} TO {1}", (*last)->ToString(),
                               event->ToString());
            co_return;
        }
    }
    *last = event;
    if (CoreInitialized()) {
        Log::TraceCategory(AppLaunch::LogId, "New event handled: {0}", event->ToString());
        listeners->Raise(event);
        co_return;
    }
    Log::TraceCategory(AppLaunch::LogId, "New event: {0}", event->ToString());
    do {
        co_await Engine::NextFrame{};
    } while (!CoreInitialized());
    Log::TraceCategory(AppLaunch::LogId, "Notif can be handled");
    // Raises this routine's own event, not *last: two events waiting for the core are both
    // delivered, although only the later one stays stored.
    listeners->Raise(event);
}
}  // namespace

void AppLaunch::Trigger(EventPtr event) {
    SystemUpdaterComponent* updater = SystemCore::Updater.Get();
    if (!updater) {
        Log::WarningCategory(LogId, "No update loop: event dropped: {0}", event->ToString());
        return;
    }
    updater->StartCoroutine(OpenEventRoutine(std::move(event), &OpenEvent(), &LastEvent()));
}

AppLaunch::EventPtr AppLaunch::GetPendingUnconsumedEvent() {
    const EventPtr& last = LastEvent();
    return last && !last->isConsumed ? last : nullptr;
}

void AppLaunch::ConsumeEvent(const EventPtr& _event) {
    if (!_event) return;
    Log::TraceCategory(LogId, "Consuming event: {0}", _event->ToString());
    _event->isConsumed = true;
}

void AppLaunch::Reset() {
    // The stored URL must be cleared before the check, or the current link would be taken as
    // already seen.
    LastUrlTrigger().reset();
    LastEvent().reset();
    CheckIntentUri();
}

}  // namespace Framework
