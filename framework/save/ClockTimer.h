#pragma once
// A save timer that fires once Interval seconds of frame time have passed since it last
// fired (the excess is dropped); every update for 0.

#include "framework/save/IStorageTimer.h"

namespace Framework::Save {

class ClockTimer final : public IStorageTimer {
public:
    // A negative interval is an ArgumentException.
    explicit ClockTimer(float interval);

    void Update() override;
    bool IsTriggered() const override { return _isTriggered; }
    bool Paused() const override { return _paused; }
    void SetPaused(bool value) override { _paused = value; }
    float CurrentTime() const override { return _currentTime; }
    float Interval() const { return _interval; }
    // A negative value is an ArgumentException.
    void SetInterval(float value);

private:
    float _interval;
    float _currentTime = 0;
    bool _paused = false;
    bool _isTriggered = false;
};

}  // namespace Framework::Save
