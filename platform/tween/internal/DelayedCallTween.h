#pragma once
// A delayed call: a tween with a delay and no duration whose callback runs once when the
// delay has elapsed (before OnComplete). Killing or completing it drops the callback unrun.
// As a step of a looping sequence it runs again in every loop.

#include <utility>

#include "platform/tween/Tweener.h"

namespace Tween {

class DelayedCallTween final : public Tweener {
public:
    DelayedCallTween(float delay, Callback callback, bool ignoreTimeScale)
        : Tweener(delay, 0, ignoreTimeScale), _callback(std::move(callback)) {}

protected:
    void Ended() override {
        if (!_callback) return;
        // A copy runs, so a callback that drops this tween does not free itself mid-call.
        Callback callback = _callback;
        callback();
    }

private:
    Callback _callback;
};

}  // namespace Tween
