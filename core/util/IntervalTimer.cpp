/*
 * Runs an optional action once an interval has passed on the supplied clock, checked only when
 * Update is called. Stopping suspends the checks, and restarting begins a full interval from the
 * current time.
 */
#include "core/util/IntervalTimer.h"

#include <utility>

namespace Varnok::Core {

IntervalTimer::IntervalTimer(SupplierFunc<std::int64_t> timeSupplier, std::int64_t interval)
    : IntervalTimer(std::move(timeSupplier), interval, 0, nullptr) {}

IntervalTimer::IntervalTimer(SupplierFunc<std::int64_t> timeSupplier, std::int64_t interval, std::int64_t start)
    : IntervalTimer(std::move(timeSupplier), interval, start, nullptr) {}

IntervalTimer::IntervalTimer(SupplierFunc<std::int64_t> timeSupplier, std::int64_t interval, std::int64_t start,
                             Framework::Action action)
    : _timeSupplier(std::move(timeSupplier)), _start(start), _interval(interval), _action(std::move(action)) {}

void IntervalTimer::Restart() {
    _state = IntervalTimerState::Running;
    _start = CurrentMillis();
}

void IntervalTimer::Stop() { _state = IntervalTimerState::Stopped; }

void IntervalTimer::Update() {
    if (_state == IntervalTimerState::Stopped) return;
    if (RemainingMillis() > 0) return;
    // Counting from now means a late call runs the action once, without making up missed
    // intervals. Set before the action, so a Restart or Stop inside it stays in effect.
    _start = CurrentMillis();
    if (_action) _action();
}

}  // namespace Varnok::Core
