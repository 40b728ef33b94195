#pragma once
// A named event whose handlers take time: each handler returns a routine, and a raise runs
// the handlers' routines strictly one after another, then calls the raiser's end callback.
// The raise is itself a routine (the run), started on the scene component the raiser gives,
// which hosts every routine of the run.
//
//   trackedEventAsync<int> levelEnds("Level", "Ends");
//   levelEnds += [](int level) -> Engine::Routine { return PlayOutro(level); };
//   levelEnds.InvokeEvent(host, 3, [] { LoadNext(); });
//
// The run reads the handler list afresh before each handler: a handler added during a run
// is run by it when its turn comes, and removing the running handler or one before it moves
// the later ones a place forward (the next one is then skipped in that run). A handler whose
// routine never finishes holds the run; an exception of a handler ends the run without the
// end callback. Runs of one event are independent. Main thread only.
//
// Forms: trackedEventAsync<> (trackedEventAsync ev("Source", "Name")), <T1> and <T1, T2>.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "core/util/internal/RoutineEventBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace TrackedEvents {

namespace Internal {
template <class... T>
struct AsyncShared {
    trackedHandlerList<Engine::Routine(T...)> handlers;
};
}  // namespace Internal

template <class... T>
class trackedEventAsync
    : public Internal::RoutineEventBase<trackedEventAsync<T...>, Internal::AsyncShared<T...>, T...> {
    static_assert(sizeof...(T) <= 2, "an asynchronous named event has at most two arguments");
    using Base = Internal::RoutineEventBase<trackedEventAsync<T...>, Internal::AsyncShared<T...>, T...>;

public:
    using typename Base::Handler;
    using Base::Base;

    // Starts the run on `caller` and returns its handle. A caller that is gone (null, or its
    // destroy scheduled) gets no run: no handler starts and the end callback is not called.
    Engine::RoutineHandle InvokeEvent(Engine::Behaviour* caller, const T&... args,
                                      std::function<void()> endCallback = {}, LogLevel logLevel = LogLevel::DEFAULT) {
        if (caller == nullptr || caller->IsDestroyScheduled()) return {};
        this->WriteRaiseLine("InvokeEventAsync", logLevel, args...);
        return caller->StartCoroutine(
            InvokeEvent_internal(this->_shared, std::tuple<T...>(args...), std::move(endCallback)));
    }

private:
    static Engine::Routine InvokeEvent_internal(std::shared_ptr<Internal::AsyncShared<T...>> shared,
                                                std::tuple<T...> args, std::function<void()> endCallback) {
        for (std::int32_t position = 0;; ++position) {
            const trackedHandlerList<Engine::Routine(T...)> list = shared->handlers;
            if (static_cast<std::size_t>(position) >= list.Count()) break;
            const Handler handler = list[static_cast<std::size_t>(position)];
            Engine::Routine routine = std::apply(handler, args);
            co_await routine;  // runs on the run's host until it has finished
        }
        if (endCallback) endCallback();
    }
};

trackedEventAsync(std::string, std::string) -> trackedEventAsync<>;
trackedEventAsync(const char*, const char*) -> trackedEventAsync<>;

}  // namespace TrackedEvents
