/*
 * Adds up frame time and raises a trigger that lasts until the next unpaused update.
 */
#include "framework/save/ClockTimer.h"

#include "platform/base/Exception.h"
#include "platform/engine/Time.h"

namespace Framework::Save {

ClockTimer::ClockTimer(float interval) : _interval(interval) {
    if (interval < 0) throw Base::ArgumentException("Interval must be greater or equal to zero", "interval");
}

void ClockTimer::SetInterval(float value) {
    if (value < 0) throw Base::ArgumentException("Interval cannot be inferior to zero", "value");
    _interval = value;
}

void ClockTimer::Update() {
    // Pausing keeps both the elapsed time and a raised trigger.
    if (_paused) return;
    _isTriggered = false;
    _currentTime += Engine::Time::deltaTime();
    // With interval 1 and frames of 0.4, the sums 0.4 and 0.8 pass and 1.2 fires.
    if (_currentTime >= _interval) {
        _currentTime = 0;
        _isTriggered = true;
    }
}

}  // namespace Framework::Save
