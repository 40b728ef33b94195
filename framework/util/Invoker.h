#pragma once
// A group of delayed calls that can be paused, completed and cancelled together. Each call
// is one delayed call of the tween timeline, so it runs in scaled game time: it waits while
// the time scale is 0 and while the application is suspended. Every invoker that has
// pending calls is in a static set, so all of them can be cancelled at once (Reset).
//
//   Framework::Game::Invoker invoker("label");
//   invoker.Invoke(2.0f, [] { ... });                      // in 2 s
//   invoker.Invoke(1.0f, [](int n) { ... }, count);       // `count` taken now
//   invoker.Pause(); ... invoker.Resume();
//
// Destroying an invoker cancels its pending calls. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/Action.h"
#include "core/util/Array.h"
#include "platform/tween/Tweener.h"

namespace Framework::Game {

class Invoker {
public:
    // Actions with one to seven typed arguments.
    template <class... P>
    using Del = std::function<void(P...)>;

    // The owner's label (may be empty), shown by GetUID and ToString.
    std::string objectId;
    // Unique number of the invoker: 0 for the first one made in the run, then 1, 2, ...
    const int UID;

    Invoker();
    explicit Invoker(std::string id);
    ~Invoker();
    Invoker(const Invoker&) = delete;
    Invoker& operator=(const Invoker&) = delete;

    // Runs `del` once after `delay` seconds of scaled game time; the call starts paused
    // while the invoker is paused.
    Tween::TweenerPtr Invoke(float delay, Action del);
    // The same for a delegate with 1 to 7 arguments, given here and kept by value (later
    // changes to the caller's variables do not reach the call).
    template <class... P>
    requires(sizeof...(P) >= 1 && sizeof...(P) <= 7) Tween::TweenerPtr
        Invoke(float delay, std::type_identity_t<Del<std::decay_t<P>...>> del, P&&... args) {
        return Invoke(delay, Action([del = std::move(del), values = std::make_tuple(std::forward<P>(args)...)] {
                          std::apply(del, values);
                      }));
    }

    // Pause marks the invoker paused and pauses every pending call; Resume clears the mark
    // and plays every pending call that is not complete.
    void Pause();
    void Resume();
    void ChangePauseStatus(bool pause) { pause ? Pause() : Resume(); }
    bool isPaused() const { return _paused; }

    // Each empties the pending list and takes the invoker out of the static set; no action
    // of the calls runs. KillAll kills the calls that are not complete, ForceKillAll every
    // call, CompleteAll completes (without callbacks) those that are not complete. The
    // paused mark stays as it was.
    void KillAll();
    void ForceKillAll();
    void CompleteAll();

    // The same through a pointer that may be none (then nothing happens).
    static void Pause(Invoker* invoker) {
        if (invoker != nullptr) invoker->Pause();
    }
    static void Resume(Invoker* invoker) {
        if (invoker != nullptr) invoker->Resume();
    }
    static void KillAll(Invoker* invoker) {
        if (invoker != nullptr) invoker->KillAll();
    }
    static void ForceKillAll(Invoker* invoker) {
        if (invoker != nullptr) invoker->ForceKillAll();
    }

    // "Invoker_<UID>" without a label, else "Invoker-<label>-<UID>".
    std::string GetUID() const;
    // The label.
    std::string ToString() const { return objectId; }

    // KillAll on every invoker with pending calls, then the set is emptied.
    static void Reset();
    // A copy of the set of invokers with pending calls.
    static Array<Invoker*> GetInstances();

private:
    // Runs the call whose tween is `handle`, when it is still pending.
    void Fire(const Tween::Tweener* handle, const Action& action);
    void Leave();
    static std::unordered_set<Invoker*>& instances();
    static int NextUID();

    bool _paused = false;
    std::vector<Tween::TweenerPtr> _tweeners;
    // Lets a firing call see whether its action destroyed the invoker.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Framework::Game
