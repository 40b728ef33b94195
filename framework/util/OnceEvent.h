#pragma once
// A one-shot event that callers can wait for before or after it happened, with a second list
// of callbacks for its cancellation. OnceEvent<T> carries one argument and keeps the last one
// for late callers; OnceEvent<> has none.
//
//   OnceEvent<int> loaded;
//   loaded.WhenReady([](int n) { ... }, [] { /* cancelled */ });
//   loaded.TriggerEvent(12);      // runs the waiting callback with 12
//   loaded.WhenReady(...);        // runs at once with 12
//
// A callback that WhenReady adds while TriggerEvent runs is run at once with the previous
// argument (the new one is kept after every waiting callback has run). Main thread only.

#include <functional>
#include <utility>

#include "core/Action.h"
#include "core/ListNotReleased.h"

namespace Framework {

namespace Internal {

template <class Callback>
class OnceEventState {
public:
    bool isDone() const { return _isDone; }
    bool isCanceled() const { return _isCanceled; }

    // Drops the waiting callbacks (they never run), then runs and drops the cancel callbacks.
    void CancelEvent() {
        Drop(waitingList);
        _isCanceled = true;
        for (int i = 0; i < waitingCancelList.Count(); ++i) {
            const Action callback = waitingCancelList[i];
            callback();
        }
        Drop(waitingCancelList);
    }

    // Back to waiting: both lists emptied without running anything.
    void ResetEvent() {
        waitingList = ListNotReleased<Callback>(4);
        waitingCancelList = ListNotReleased<Action>(4);
        _isDone = false;
        _isCanceled = false;
    }

protected:
    explicit OnceEventState(int /*capacity*/) {}

    // Marks the event done and runs the waiting callbacks in order through `run`.
    template <class Run>
    void Trigger(Run&& run) {
        _isDone = true;
        for (int i = 0; i < waitingList.Count(); ++i) {
            const Callback callback = waitingList[i];
            run(callback);
        }
        Drop(waitingList);
        Drop(waitingCancelList);
    }

    // Runs `a` now through `runNow` when done, else keeps it; the same for the cancel callback.
    template <class RunNow>
    void Wait(Callback a, Action onEventCancel, RunNow&& runNow) {
        if (a) {
            if (_isDone) {
                runNow(a);
            } else {
                waitingList.Add(std::move(a));
            }
        }
        if (onEventCancel) {
            if (_isCanceled) {
                onEventCancel();
            } else {
                waitingCancelList.Add(std::move(onEventCancel));
            }
        }
    }

private:
    ListNotReleased<Callback> waitingList{4};
    ListNotReleased<Action> waitingCancelList{4};
    bool _isDone = false;
    bool _isCanceled = false;

    // Empties a list, keeping its storage but letting go of what the callbacks hold.
    template <class F>
    static void Drop(ListNotReleased<F>& list) {
        for (int i = 0; i < list.Count(); ++i) list[i] = F();
        list.Clear();
    }
};

}  // namespace Internal

template <class T = void>
class OnceEvent : public Internal::OnceEventState<std::function<void(T)>> {
    using State = Internal::OnceEventState<std::function<void(T)>>;

public:
    using Callback = std::function<void(T)>;

    // The capacity is not used: both lists start with room for a few callbacks.
    explicit OnceEvent(int capacity = 4) : State(capacity) {}

    void TriggerEvent(T arg) {
        State::Trigger([&](const Callback& callback) { callback(arg); });
        savedArg = std::move(arg);
    }
    void WhenReady(Callback a, Action onEventCancel = {}) {
        State::Wait(std::move(a), std::move(onEventCancel), [&](const Callback& callback) { callback(savedArg); });
    }
    // The argument of the last trigger.
    const T& SavedArg() const { return savedArg; }

private:
    T savedArg{};
};

template <>
class OnceEvent<void> : public Internal::OnceEventState<Action> {
    using State = Internal::OnceEventState<Action>;

public:
    explicit OnceEvent(int capacity = 4) : State(capacity) {}

    void TriggerEvent() {
        State::Trigger([](const Action& callback) { callback(); });
    }
    void WhenReady(Action a, Action onEventCancel = {}) {
        State::Wait(std::move(a), std::move(onEventCancel), [](const Action& callback) { callback(); });
    }
};

}  // namespace Framework
