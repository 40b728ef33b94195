/*
 * Counts updates towards the interval and raises the trigger for the update that reaches it.
 */
#include "framework/save/FrameTimer.h"

#include "platform/base/Exception.h"

namespace Framework::Save {

FrameTimer::FrameTimer(std::int32_t frameInterval) : _frameInterval(frameInterval) {
    if (frameInterval < 0)
        throw Base::ArgumentException("Frame interval must be greater or equal to zero", "frameInterval");
}

void FrameTimer::Update() {
    if (_paused) return;
    _isTriggered = false;
    ++_frameCount;
    // With interval 3 the count goes 1, 2, then back to 0 with the trigger set.
    if (_frameCount >= _frameInterval) {
        _frameCount = 0;
        _isTriggered = true;
    }
}

}  // namespace Framework::Save
