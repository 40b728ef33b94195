#pragma once
// A call from a lower game library into a higher one: the higher library registers the
// function at start-up, the lower one calls through the hook. With nothing registered a
// call does nothing and answers the result type's default (none for a pointer).
//
//   static inline Hook<void(bool paused)> applicationPause;
//   applicationPause.Register([](bool paused) { ... });   // by the higher library
//   applicationPause(true);                                // by the lower one
//
// Main thread only.

#include <functional>
#include <utility>

namespace Game {

template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> {
public:
    // Replaces the registered function; an empty one unregisters.
    void Register(std::function<R(Args...)> function) { _function = std::move(function); }
    void Reset() { _function = nullptr; }
    bool IsRegistered() const { return static_cast<bool>(_function); }

    R operator()(Args... args) const {
        if (!_function) return R();
        return _function(std::forward<Args>(args)...);
    }

private:
    std::function<R(Args...)> _function;
};

}  // namespace Game
