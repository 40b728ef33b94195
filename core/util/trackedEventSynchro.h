#pragma once
// A named event whose handlers take time and run side by side: a raise starts every
// handler's routine in the same step, waits until all of them have finished, then calls the
// raiser's end callback. The raise (the run) and every handler's routine are hosted by the
// scene component the raiser gives.
//
//   trackedEventSynchro saving("Game", "Saving");
//   saving += [] { return WriteProfile(); };
//   saving += [] { return WriteSettings(); };
//   saving.InvokeEvent(host, [] { Quit(); });   // after both routines have finished
//
// Each run gets an id (0 for the event's first run, then 1, 2, ...) and an entry in
// LeftForID() counting its handler routines that have not finished; the run checks the
// count once per frame and forgets its entry when it ends. A handler whose routine never
// finishes, or that throws when it is called, keeps its run waiting. Main thread only.
//
// Forms: trackedEventSynchro<> (trackedEventSynchro ev("Source", "Name")) and <T1>.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "core/util/internal/RoutineEventBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"

namespace TrackedEvents {

namespace Internal {
template <class... T>
struct SynchroShared {
    trackedHandlerList<Engine::Routine(T...)> handlers;
    // Run id to the number of its handler routines not finished, for the runs going on.
    std::map<std::int32_t, std::int32_t> leftForID;
    std::int32_t nextId = 0;
};
}  // namespace Internal

template <class... T>
class trackedEventSynchro
    : public Internal::RoutineEventBase<trackedEventSynchro<T...>, Internal::SynchroShared<T...>, T...> {
    static_assert(sizeof...(T) <= 1, "a synchronised named event has at most one argument");
    using Shared = Internal::SynchroShared<T...>;
    using Base = Internal::RoutineEventBase<trackedEventSynchro<T...>, Shared, T...>;

public:
    using typename Base::Handler;
    using Base::Base;

    // Starts the run on `caller` and returns its handle (none for a null caller).
    Engine::RoutineHandle InvokeEvent(Engine::Behaviour* caller, const T&... args,
                                      std::function<void()> endCallback = {}, LogLevel logLevel = LogLevel::DEFAULT) {
        if (caller == nullptr) return {};
        this->WriteRaiseLine("InvokeEventTrackedSynchro", logLevel, args...);
        return caller->StartCoroutine(
            InvokeEventMultiThread_internal(this->_shared, caller, std::tuple<T...>(args...), std::move(endCallback)));
    }

    // The runs still going on: run id to the number of their handler routines not finished.
    const std::map<std::int32_t, std::int32_t>& LeftForID() const { return this->_shared->leftForID; }

private:
    // Takes the run's entry out of the map when the run ends, also when it is stopped.
    class RunEntry {
    public:
        RunEntry(std::shared_ptr<Shared> shared, std::int32_t id) : _shared(std::move(shared)), _id(id) {
            _shared->leftForID[_id] = 0;
        }
        RunEntry(const RunEntry&) = delete;
        RunEntry& operator=(const RunEntry&) = delete;
        ~RunEntry() { Forget(); }
        void Forget() {
            if (_shared) std::exchange(_shared, nullptr)->leftForID.erase(_id);
        }
        std::int32_t Left() const {
            auto found = _shared->leftForID.find(_id);
            return found == _shared->leftForID.end() ? 0 : found->second;
        }

    private:
        std::shared_ptr<Shared> _shared;
        std::int32_t _id;
    };

    static Engine::Routine InvokeEventMultiThread_internal(std::shared_ptr<Shared> shared, Engine::Behaviour* caller,
                                                           std::tuple<T...> args, std::function<void()> endCallback) {
        const std::int32_t id = shared->nextId++;
        RunEntry entry(shared, id);
        for (std::size_t position = 0;; ++position) {
            const trackedHandlerList<Engine::Routine(T...)> list = shared->handlers;
            if (position >= list.Count()) break;
            ++shared->leftForID[id];
            caller->StartCoroutine(WrappedCall(shared, list[position], args, id));
        }
        while (entry.Left() > 0) co_await Engine::NextFrame{};
        entry.Forget();
        if (endCallback) endCallback();
    }

    static Engine::Routine WrappedCall(std::shared_ptr<Shared> shared, Handler handler, std::tuple<T...> args,
                                       std::int32_t callID) {
        Engine::Routine routine = std::apply(handler, args);
        co_await routine;
        auto found = shared->leftForID.find(callID);
        if (found != shared->leftForID.end()) --found->second;
    }
};

trackedEventSynchro(std::string, std::string) -> trackedEventSynchro<>;
trackedEventSynchro(const char*, const char*) -> trackedEventSynchro<>;

}  // namespace TrackedEvents
