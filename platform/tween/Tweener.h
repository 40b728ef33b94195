#pragma once
// One tween of the timeline: it waits its delay, then (for a tween of a value) runs over its
// duration, and ends. A delayed call is a tween with a delay and no duration whose callback
// runs when the delay has elapsed.
//
// Tweens are made by Tweens (Tweens.h) and shared: the timeline keeps a tween until it ends
// or is killed, and callers keep a TweenerPtr to pause, play, complete or kill it. All of it
// belongs to the engine's main thread.

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

namespace Tween {

class Tweener {
public:
    using Callback = std::function<void()>;

    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;
    virtual ~Tweener() = default;

    // Neither ended nor killed (on the timeline, or a step of a sequence that is).
    bool IsActive() const { return !_killed; }
    // A step of a sequence (Sequence.h), which advances it instead of the timeline.
    bool IsInSequence() const { return _inSequence; }
    // Active and not paused.
    bool IsPlaying() const { return !_killed && _playing; }
    // Reached its end, naturally or through Complete.
    bool IsComplete() const { return _complete; }
    // Seconds advanced so far (delay included).
    float Elapsed() const { return _elapsed; }
    float Delay() const { return _delay; }
    float Duration() const { return _duration; }
    bool IgnoresTimeScale() const { return _ignoreTimeScale; }

    // Stops advancing; nothing for an ended or killed tween.
    Tweener& Pause();
    // Goes on advancing. Play and PlayForward are the same: tweens here only run forwards.
    Tweener& Play();
    Tweener& PlayForward() { return Play(); }
    // Ends the tween at once at its end value, without running any callback (neither the
    // delayed call's nor OnComplete; for a sequence, neither those of its steps). Nothing for
    // an ended or killed tween.
    void Complete();
    // Takes the tween off the timeline without completing it; no callback runs.
    void Kill();

    // What the tween acts on (usually a scene object or component), for killing the tweens
    // of one target together (Tweens::Kill); none by default. Only compared, never used.
    Tweener& SetTarget(const void* target) {
        _target = target;
        return *this;
    }
    const void* Target() const { return _target; }

    // Runs once when the tween reaches its end while advancing (after the delayed call's own
    // callback). Replaces an earlier one.
    Tweener& OnComplete(Callback callback);
    // Adds a completion callback that runs after the one the tween already has (or alone).
    Tweener& AddOnComplete(Callback callback);
    // The curve of a tween of a value from its next update on; a tween without a value (a
    // delayed call, a sequence) has none and ignores it.
    virtual Tweener& SetEase(Ease ease) {
        (void)ease;
        return *this;
    }

protected:
    Tweener(float delay, float duration, bool ignoreTimeScale);
    // Shows the value at `progress` (0 at the start, 1 at the end) for a tween of a value.
    virtual void Apply(float progress) { (void)progress; }
    // What the tween does at its natural end before OnComplete (the delayed call's callback).
    virtual void Ended() {}
    // Complete is ending the tween early, before it is put at its end value (Apply(1)).
    virtual void Completing() {}
    // Lengthens or shortens the tween (never below 0), for tweens that grow as they are built.
    void SetDuration(float duration) { _duration = duration > 0 ? duration : 0; }

private:
    friend class Tweens;
    friend class Sequence;
    // Advances by the frame's scaled or unscaled seconds; true when the tween has ended or was
    // killed and leaves the timeline.
    bool Advance(float scaledSeconds, float unscaledSeconds);
    // Puts the tween at its end value, ended and off the timeline.
    void Finish();

    float _delay;
    float _duration;
    bool _ignoreTimeScale;
    float _elapsed = 0;
    bool _playing = true;
    bool _complete = false;
    bool _killed = false;
    bool _inSequence = false;
    const void* _target = nullptr;
    Callback _onComplete;
};

using TweenerPtr = std::shared_ptr<Tweener>;

}  // namespace Tween
