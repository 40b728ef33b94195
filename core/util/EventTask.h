#pragma once
// The result of waiting for a named event: it completes later, on the main thread, with
// the event's argument. A routine waits for it with the engine's predicate wait:
//
//   EventTask<int> ready = levelLoaded.WaitUntil();
//   co_await Engine::WaitUntil([&ready] { return ready.IsCompleted(); });
//   int level = ready.Result();
//
// Copies share the result.

#include <memory>
#include <optional>
#include <utility>

#include "platform/base/Exception.h"

namespace TrackedEvents {

template <class... T>
class trackedEvent;

template <class T>
class EventTask {
public:
    bool IsCompleted() const { return _state->value.has_value(); }
    // The result; before completion an InvalidOperationException.
    const T& Result() const {
        if (!_state->value) throw Base::InvalidOperationException("The event has not been raised yet.");
        return *_state->value;
    }

private:
    friend class trackedEvent<T>;
    struct State {
        std::optional<T> value;
    };
    EventTask() : _state(std::make_shared<State>()) {}
    void Complete(const T& value) const { _state->value = value; }

    std::shared_ptr<State> _state;
};

}  // namespace TrackedEvents
