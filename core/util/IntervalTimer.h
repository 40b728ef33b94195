#pragma once
// A repeating timer driven by explicit Update calls and a caller-supplied clock in
// milliseconds:
//
//   IntervalTimer timer([&] { return nowMs; }, 1000, nowMs, [] { Save(); });
//   timer.Update();   // runs the action once the interval has passed, then counts anew
//
// An Update that finds the interval passed fires once (however many intervals went by) and
// starts the next interval from a fresh reading of the clock, so a late update delays every
// later firing. The timer has no thread or engine callback of its own.

#include <cstdint>

#include "core/Action.h"
#include "core/util/Supplier.h"

namespace Varnok::Core {

class IntervalTimer {
public:
    enum class IntervalTimerState : std::int32_t { Running = 0, Stopped = 1 };

    // Starting at 0, without an action, running.
    IntervalTimer(SupplierFunc<std::int64_t> timeSupplier, std::int64_t interval);
    IntervalTimer(SupplierFunc<std::int64_t> timeSupplier, std::int64_t interval, std::int64_t start);
    IntervalTimer(SupplierFunc<std::int64_t> timeSupplier, std::int64_t interval, std::int64_t start,
                  Framework::Action action);

    // Running again, the interval counted from the current reading.
    void Restart();
    // Updates do nothing until Restart.
    void Stop();
    // While running, once the interval has passed: counts the next interval from a fresh
    // reading of the clock, then runs the action.
    void Update();

private:
    std::int64_t CurrentMillis() const { return _timeSupplier(); }
    std::int64_t TargetMillis() const { return _start + _interval; }
    // Negative once the interval has passed.
    std::int64_t RemainingMillis() const { return TargetMillis() - CurrentMillis(); }

    SupplierFunc<std::int64_t> _timeSupplier;
    std::int64_t _start = 0;
    std::int64_t _interval = 0;
    Framework::Action _action;
    IntervalTimerState _state = IntervalTimerState::Running;
};

}  // namespace Varnok::Core
