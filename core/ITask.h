#pragma once
// A named, startable unit of work with a progress figure and a finished event. Code that
// only runs tasks (queues, loading screens) sees them through this interface. Tasks are
// shared: queues and lists hold them by std::shared_ptr.

#include <optional>
#include <string>

#include "core/HandlerList.h"

namespace Framework {

class ITask {
public:
    virtual ~ITask() = default;

    // Subscribe to and unsubscribe from the finished event.
    virtual EventAccess<> Finished() = 0;
    // Begins the work.
    virtual void Start() = 0;
    // Stops the work; the task counts as finished, but the finished event is not raised.
    virtual void Cancel() = 0;
    virtual bool IsFinished() const = 0;
    // From 0 to 1.
    virtual float Progress() const = 0;
    // The task's name, or none.
    virtual const std::optional<std::string>& Name() const = 0;
};

}  // namespace Framework
