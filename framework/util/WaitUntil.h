#pragma once
// A wait that tests a condition at most once per interval of scaled game time instead of
// every frame. Await a named object (a temporary cannot be awaited):
//
//   WaitUntil ready([&] { return service.IsReady(); }, 0.5f);
//   co_await ready;
//
// The engine asks keepWaiting when the wait begins and then once per frame; the routine goes
// on once it is false. Never tested while the time scale is 0. Main thread only.

#include <functional>

#include "platform/engine/Waits.h"

namespace Framework {

class WaitUntil {
public:
    WaitUntil(std::function<bool()> checkFunc, float testInterval);
    WaitUntil(const WaitUntil&) = delete;
    WaitUntil& operator=(const WaitUntil&) = delete;

    // When the game time is past the last test plus the interval: tests the condition (and
    // notes the time) and returns its negation; otherwise true without testing.
    bool keepWaiting();

    auto operator co_await() & noexcept { return _wait.operator co_await(); }
    void operator co_await() && = delete;

private:
    struct Poll {
        WaitUntil* self;
        bool operator()() const { return !self->keepWaiting(); }
    };

    std::function<bool()> checkFunction;
    float checkInterval;
    float lastCheck = -1;
    Engine::WaitUntil<Poll> _wait;
};

}  // namespace Framework
