#pragma once
// What the named events share: whether a raise writes its invocation line, the switches
// for invocation lines and registration reports, and the duplicate test of handler lists.
//
// Every raise of a named event (trackedEvent, trackedEventAsync, trackedEventSynchro,
// trackedInputCollector) with at least one handler may write one plain message to the
// engine's log:
//   [TrackerEvent]: Player.Died.InvokeEvent(7, showDebug=true) - 2 subscribed(Hud, Score)
// and a refused subscription is reported as an error while logRegistrationErrors is on:
//   OnDied is already subscribed from Player.Died

#include <cstdint>
#include <string_view>

#include "core/util/trackedHandlerList.h"

namespace TrackedEvents {

// Whether a raise writes its invocation line.
enum class LogLevel : std::int32_t {
    FORCE_SHOW = 0,  // always
    DEFAULT = 1,     // when logInvokeEventCalls is on
    FORCE_HIDE = 2,  // never
};

class trackedEventUtility {
public:
    static constexpr std::string_view trackedLogPrefix = "[TrackerEvent]: ";

    // Off at start.
    static bool logInvokeEventCalls();
    static void SetLogInvokeEventCalls(bool value);
    // Off at start.
    static bool logRegistrationErrors();
    static void SetLogRegistrationErrors(bool value);

    // FORCE_SHOW: true; DEFAULT: logInvokeEventCalls; anything else: false. The names are not
    // consulted.
    static bool ShouldLogEvent(std::string_view sourceName, std::string_view eventName, LogLevel logLevel);

    // Whether the list holds a handler equal to the given one.
    template <class R, class... A>
    static bool IsRegistered(const trackedHandlerList<R(A...)>& list, const trackedHandler<R(A...)>& handler) {
        return !list.Empty() && list.Contains(handler);
    }
    // The same for lists of value-returning handlers (routines, answers).
    template <class R, class... A>
    static bool IsRegisteredAsync(const trackedHandlerList<R(A...)>& list, const trackedHandler<R(A...)>& handler) {
        return IsRegistered(list, handler);
    }
};

}  // namespace TrackedEvents
