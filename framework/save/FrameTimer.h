#pragma once
// A save timer that fires every FrameInterval updates (every update for 0 or 1).

#include <cstdint>

#include "framework/save/IStorageTimer.h"

namespace Framework::Save {

class FrameTimer final : public IStorageTimer {
public:
    // A negative interval is an ArgumentException.
    explicit FrameTimer(std::int32_t frameInterval);

    void Update() override;
    bool IsTriggered() const override { return _isTriggered; }
    bool Paused() const override { return _paused; }
    void SetPaused(bool value) override { _paused = value; }
    float CurrentTime() const override { return static_cast<float>(_frameCount); }
    std::int32_t FrameInterval() const { return _frameInterval; }
    void SetFrameInterval(std::int32_t value) { _frameInterval = value; }

private:
    std::int32_t _frameInterval;
    std::int32_t _frameCount = 0;
    bool _isTriggered = false;
    bool _paused = false;
};

}  // namespace Framework::Save
