#include "platform/tween/Tweener.h"

#include <utility>

namespace Tween {

Tweener::Tweener(float delay, float duration, bool ignoreTimeScale)
    : _delay(delay > 0 ? delay : 0), _duration(duration > 0 ? duration : 0), _ignoreTimeScale(ignoreTimeScale) {}

Tweener& Tweener::Pause() {
    if (!_killed) _playing = false;
    return *this;
}

Tweener& Tweener::Play() {
    if (!_killed) _playing = true;
    return *this;
}

void Tweener::Complete() {
    if (_killed || _complete) return;
    Completing();
    Finish();
}

void Tweener::Finish() {
    _elapsed = _delay + _loopStart + _duration;
    _complete = true;
    _killed = true;  // an ended tween leaves the timeline
    Apply(1);
}

void Tweener::Kill() { _killed = true; }

void Tweener::Rewind() {
    _elapsed = 0;
    _loopStart = 0;
    _completedLoops = 0;
    _complete = false;
    _killed = false;
    Restarting();
}

Tweener& Tweener::OnComplete(Callback callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tweener& Tweener::AddOnComplete(Callback callback) {
    if (!callback) return *this;
    if (!_onComplete) return OnComplete(std::move(callback));
    _onComplete = [first = std::move(_onComplete), second = std::move(callback)] {
        first();
        second();
    };
    return *this;
}

bool Tweener::Advance(float scaledSeconds, float unscaledSeconds) {
    if (_killed) return true;
    if (!_playing) return false;
    _elapsed += _ignoreTimeScale ? unscaledSeconds : scaledSeconds;
    if (_elapsed < _delay) return false;
    // Every loop that ended within this advance is shown at its end, then starts again.
    while (_duration > 0 && (_loops == EndlessLoops || _completedLoops + 1 < _loops) && LoopElapsed() >= _duration) {
        Apply(1);
        if (_killed) return true;  // a step's callback ended it
        ++_completedLoops;
        _loopStart += _duration;
        Restarting();
    }
    if (LoopElapsed() < _duration) {
        Apply(LoopElapsed() / _duration);
        return false;
    }
    // Marked ended before the callbacks run, so a callback that throws (or asks about this
    // tween) sees it ended and the timeline drops it either way.
    Finish();
    Ended();
    if (_onComplete) {
        Callback onComplete = std::move(_onComplete);
        onComplete();
    }
    return true;
}

}  // namespace Tween
