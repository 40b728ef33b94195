#pragma once
// Turns app links, deferred deep links and notification taps into launch events: events
// that carry nothing and links that repeat the last one are dropped, the last accepted event
// is kept, and listeners of onOpenEvent get it once the system core is initialised.
//
// Each trigger starts a routine on SystemCore::Updater: an event whose URL holds the package
// id and that has no parameters is dropped; a link (AppResume) waits three frames and is
// dropped when it repeats the last event (same text before "?" when both URLs are set, and
// every one of its parameters equal in the last event's; one way only); the event then
// becomes the last one before any listener runs, and is raised at once when the core is
// initialised, else on the first frame it is. Main thread only; listeners may be added and
// removed from any thread.

#include <memory>
#include <optional>
#include <string>

#include "core/HandlerList.h"
#include "framework/app/AppLaunchEvent.h"

namespace Framework {

class AppLaunch {
public:
    static constexpr const char* LogId = "AppLaunch";
    using EventPtr = std::shared_ptr<AppLaunchEvent>;

    // Checks the intent URI, then listens to the update loop's pause event.
    static void Initialize();
    // Adding first removes the same listener.
    static EventAccess<const EventPtr&> onOpenEvent() { return {OpenEvent(), EventAccess<const EventPtr&>::Adding::Unique}; }

    static void TriggerCommandLineEvent(const std::string& url);
    // An empty URL becomes the package link.
    static void TriggerNotifEvent(std::optional<std::string> id, std::string url,
                                  const AppLaunchEvent::UntypedDictionary* additionalData);

    static EventPtr GetPendingUnconsumedEvent();
    static int GetStoredEventsCount() { return 1; }
    static int GetUnconsumedEventsCount() { return GetPendingUnconsumedEvent() ? 1 : 0; }
    static void ConsumeEvent(const EventPtr& _event);
    // Forgets the last link and event, then checks the intent URI again.
    static void Reset();

    // The intent check: a data URI not empty and not the last one seen is triggered.
    static void CheckIntentUri();

    static const EventPtr& lastLaunchEvent() { return LastEvent(); }

private:
    static HandlerList<const EventPtr&>& OpenEvent();
    static EventPtr& LastEvent();
    static void Trigger(EventPtr event);
};

}  // namespace Framework
