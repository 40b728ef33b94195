#pragma once
// Named events: handler lists that carry the name of their source and their own name, so
// that every raise can be written to the log with its subscribers and every refused
// subscription reported by name.
//
//   trackedEvent<int> scored("Player", "Scored");
//   scored += trackedHandler<void(int)>(hud, &Hud::OnScored, "OnScored");
//   scored.RegisterOnce([](int points) { ... });     // the next raise only
//   scored.InvokeEvent(7);                            // persistent handlers, then one-shot ones
//
// Forms: trackedEvent<> (no argument) and trackedEvent<T1> keep one-shot handlers and know
// whether they have been raised (WhenReady); trackedEvent<T1> also remembers its last
// argument (WaitUntil). trackedEvent<T1, T2> and trackedEvent<T1, T2, T3> have persistent
// handlers only and remember nothing.
//
// A raise takes the handler lists as they are when it gets to them: a handler added during
// a raise is first called by the next one, a persistent handler removed during a raise is
// still called by it if it had not run yet, and a one-shot handler registered by a
// persistent handler runs later in the same raise. An exception of a persistent handler
// leaves InvokeEvent at once (the one-shot handlers then stay for the next raise); an
// exception of a one-shot handler is logged and the one-shot handlers after it still run.
//
// Registrations may come from several threads (each replaces the list with a compare-and-
// swap); raising and waiting belong to one thread, WaitUntil to the main thread.

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "core/util/EventTask.h"
#include "core/util/internal/FrameContinuations.h"
#include "core/util/internal/TrackedEventLog.h"
#include "core/util/trackedEventUtility.h"
#include "core/util/trackedHandler.h"
#include "core/util/trackedHandlerList.h"

namespace TrackedEvents {

namespace Internal {

// A handler list that registrations replace with a compare-and-swap.
template <class Signature>
class AtomicHandlerList {
public:
    using List = trackedHandlerList<Signature>;

    List Load() const { return List(_storage.load()); }
    // Replaces the list with `change(list)` unless that answers no list.
    template <class Change>
    bool Update(Change change) {
        typename List::Storage current = _storage.load();
        while (true) {
            std::optional<List> next = change(List(current));
            if (!next) return false;
            if (_storage.compare_exchange_weak(current, next->Share())) return true;
        }
    }
    // The list, leaving the event's list empty.
    List Take() { return List(_storage.exchange(nullptr)); }

private:
    std::atomic<typename List::Storage> _storage;
};

// Persistent handlers, names, registration, and the raise of the forms without one-shot
// handlers. Self: the event form.
template <class Self, class... A>
class EventCore {
public:
    using Handler = trackedHandler<void(A...)>;

    EventCore(std::string _sourceName, std::string _eventName)
        : sourceName(std::move(_sourceName)), eventName(std::move(_eventName)) {}
    EventCore(const EventCore&) = delete;
    EventCore& operator=(const EventCore&) = delete;

    // Adds the handler to the persistent list unless it is there already (then reported when
    // asked); an absent handler does nothing.
    Self& operator+=(const Handler& handler) {
        RegisterAction(handler);
        return static_cast<Self&>(*this);
    }
    // Removes the handler from the persistent list if it is there (otherwise reported when
    // asked); one-shot handlers cannot be removed.
    Self& operator-=(const Handler& handler) {
        UnRegisterAction(handler);
        return static_cast<Self&>(*this);
    }

    std::string sourceName;
    std::string eventName;

protected:
    void RegisterAction(const Handler& handler) {
        if (!handler) return;
        const bool added = _action.Update([&](const auto& list) -> std::optional<std::decay_t<decltype(list)>> {
            if (trackedEventUtility::IsRegistered(list, handler)) return std::nullopt;
            return list.Add(handler);
        });
        if (!added) ReportAlreadySubscribed(handler.functionName(), sourceName, eventName);
    }
    void UnRegisterAction(const Handler& handler) {
        if (!handler) return;
        const bool removed = _action.Update([&](const auto& list) -> std::optional<std::decay_t<decltype(list)>> {
            if (!trackedEventUtility::IsRegistered(list, handler)) return std::nullopt;
            return list.Remove(handler);
        });
        if (!removed) ReportAlreadyUnsubscribed(handler.functionName(), sourceName, eventName);
    }

    void RaisePersistent(LogLevel logLevel, const A&... args) {
        const auto persistent = _action.Load();
        if (persistent.Empty()) return;
        WriteInvocationLine(sourceName, eventName, logLevel, CallText("InvokeEvent", {TextOf(args)...}),
                            persistent.Count(), persistent.ClassNames());
        for (const Handler& h : persistent) h(args...);
    }

    AtomicHandlerList<void(A...)> _action;
};

// The forms with one-shot handlers and a memory of their raises.
template <class Self, class... A>
class OnceEventCore : public EventCore<Self, A...> {
public:
    using typename EventCore<Self, A...>::Handler;
    using EventCore<Self, A...>::EventCore;

    // Appends a handler for the next raise only (no duplicate test); absent does nothing.
    void RegisterOnce(const Handler& handler) {
        if (!handler) return;
        _action_once.Update([&](const auto& list) { return std::optional(list.Add(handler)); });
    }
    // Calls the handler now when the event has been raised (with its last argument),
    // otherwise at the next raise; absent does nothing.
    void WhenReady(const Handler& handler) {
        if (!handler) return;
        if (_ready->wasInvoked) {
            const std::tuple<A...> last = *_ready->lastArgs;
            std::apply(handler, last);
            return;
        }
        RegisterOnce(handler);
    }

protected:
    struct Ready {
        bool wasInvoked = false;
        std::optional<std::tuple<A...>> lastArgs;
    };

    void Raise(LogLevel logLevel, const A&... args) {
        _ready->lastArgs.emplace(args...);
        _ready->wasInvoked = true;
        const auto persistent = this->_action.Load();
        const auto once = _action_once.Load();
        if (persistent.Empty() && once.Empty()) return;
        std::string names = persistent.ClassNames();
        if (!persistent.Empty() && !once.Empty()) names += ", ";
        names += once.ClassNames();
        WriteInvocationLine(this->sourceName, this->eventName, logLevel, CallText("InvokeEvent", {TextOf(args)...}),
                            persistent.Count() + once.Count(), names);
        for (const Handler& h : persistent) h(args...);
        const auto taken = _action_once.Take();
        for (const Handler& h : taken) {
            try {
                h(args...);
            } catch (...) {
                LogHandlerException(std::current_exception());
            }
        }
    }

    AtomicHandlerList<void(A...)> _action_once;
    // Shared with waits that may outlive the event.
    std::shared_ptr<Ready> _ready = std::make_shared<Ready>();
};

}  // namespace Internal

// The forms with two and three arguments.
template <class... T>
class trackedEvent : public Internal::EventCore<trackedEvent<T...>, T...> {
    static_assert(sizeof...(T) == 2 || sizeof...(T) == 3, "a named event has at most three arguments");

public:
    using Internal::EventCore<trackedEvent<T...>, T...>::EventCore;

    void InvokeEvent(const T&... args, LogLevel logLevel = LogLevel::DEFAULT) { this->RaisePersistent(logLevel, args...); }
};

template <>
class trackedEvent<> : public Internal::OnceEventCore<trackedEvent<>> {
public:
    using OnceEventCore::OnceEventCore;

    void InvokeEvent(LogLevel logLevel = LogLevel::DEFAULT) { Raise(logLevel); }
};

template <class T1>
class trackedEvent<T1> : public Internal::OnceEventCore<trackedEvent<T1>, T1> {
public:
    using Internal::OnceEventCore<trackedEvent<T1>, T1>::OnceEventCore;

    void InvokeEvent(const T1& argument, LogLevel logLevel = LogLevel::DEFAULT) { this->Raise(logLevel, argument); }

    // Completes with the last argument once the event has been raised: at once when it has
    // been already, otherwise at the first frame that finds it raised (the argument of the
    // latest raise before that check). Main thread only.
    EventTask<T1> WaitUntil() {
        EventTask<T1> task;
        auto check = [ready = this->_ready, task] {
            if (!ready->wasInvoked) return false;
            task.Complete(std::get<0>(*ready->lastArgs));
            return true;
        };
        if (!check()) Internal::RunEachFrameUntilDone(std::move(check));
        return task;
    }
};

// Without arguments: trackedEvent ev("Source", "Name").
trackedEvent(std::string, std::string) -> trackedEvent<>;
trackedEvent(const char*, const char*) -> trackedEvent<>;

}  // namespace TrackedEvents
