#pragma once
// What the two routine-based named events share: their names, their handler list (held
// with whatever else a run needs in a record the runs share, since a run may outlive its
// event), registration, and the invocation line of a raise.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/util/internal/TrackedEventLog.h"
#include "core/util/trackedEventUtility.h"
#include "core/util/trackedHandler.h"
#include "core/util/trackedHandlerList.h"
#include "platform/engine/Routine.h"

namespace TrackedEvents::Internal {

// Shared: a record with a `handlers` list of trackedHandler<Engine::Routine(T...)>.
template <class Self, class Shared, class... T>
class RoutineEventBase {
public:
    using Handler = trackedHandler<Engine::Routine(T...)>;

    RoutineEventBase(std::string _sourceName, std::string _eventName)
        : sourceName(std::move(_sourceName)), eventName(std::move(_eventName)) {}
    RoutineEventBase(const RoutineEventBase&) = delete;
    RoutineEventBase& operator=(const RoutineEventBase&) = delete;

    // Adds the handler unless it is there already (then reported when asked).
    Self& operator+=(const Handler& handler) {
        _shared->handlers = Subscribed(_shared->handlers, handler, sourceName, eventName);
        return static_cast<Self&>(*this);
    }
    // Removes the handler if it is there (otherwise reported when asked).
    Self& operator-=(const Handler& handler) {
        _shared->handlers = Unsubscribed(_shared->handlers, handler, sourceName, eventName);
        return static_cast<Self&>(*this);
    }

    std::string sourceName;
    std::string eventName;

protected:
    // The invocation line of a raise, when the event has handlers and the level lets it.
    void WriteRaiseLine(std::string_view operation, LogLevel logLevel, const T&... args) const {
        const auto& list = _shared->handlers;
        if (list.Empty()) return;
        WriteInvocationLine(sourceName, eventName, logLevel, CallText(operation, {TextOf(args)...}), list.Count(),
                            list.ClassNames());
    }

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

}  // namespace TrackedEvents::Internal
