#pragma once
// One tween of the timeline: it waits its delay, then (for a tween of a value) runs over its
// duration, and ends. A delayed call is a tween with a delay and no duration whose callback
// runs when the delay has elapsed.
//
// Loops restart: a tween given loops plays its duration again from its start each time it
// reaches its end (shown at the end first; the delay is waited once, before the first loop),
// and ends after the last loop; with endless loops it only ends when completed or killed.
//
// Tweens are made by Tweens (Tweens.h) and shared: the timeline keeps a tween until it ends
// or is killed, and callers keep a TweenerPtr to pause, play, complete or kill it. All of it
// belongs to the engine's main thread.

#include <functional>
#include <memory>
#include <string>
#include <utility>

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
    // Seconds advanced so far (delay and every loop included).
    float Elapsed() const { return _elapsed; }
    float Delay() const { return _delay; }
    // The length of one loop.
    float Duration() const { return _duration; }
    bool IgnoresTimeScale() const { return _ignoreTimeScale; }
    // How many times it plays (1 unless set); EndlessLoops (-1) for no end.
    int Loops() const { return _loops; }
    // Loops that reached their end and started again.
    int CompletedLoops() const { return _completedLoops; }
    Ease GetEase() const { return _ease; }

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
    // What else the tween is known by (often the scene object it belongs to when its target is
    // a component), for the calls of Tweens by target or id; none by default.
    Tweener& SetId(const void* id) {
        _id = id;
        return *this;
    }
    const void* Id() const { return _id; }
    // Its target or its id is `key` (never for nullptr).
    bool IsKnownBy(const void* key) const { return key != nullptr && (_target == key || _id == key); }
    // A text the tween is also known by, for debugging and Tweens::KillByTextId; empty (none)
    // by default.
    Tweener& SetTextId(std::string id) {
        _textId = std::move(id);
        return *this;
    }
    const std::string& TextId() const { return _textId; }

    // The curve of a tween of a value (DefaultEase unless set) from its next update on; delayed
    // calls and sequences have no value and ignore it.
    Tweener& SetEase(Ease ease) {
        _ease = ease;
        return *this;
    }
    // Waits `delay` seconds (0 for a negative one) before the first loop; for a tween that has
    // not started advancing yet.
    Tweener& SetDelay(float delay) {
        _delay = delay > 0 ? delay : 0;
        return *this;
    }
    // Plays `loops` times, restarting from the start at each end; any negative count is
    // EndlessLoops, 0 counts as 1. A tween of no duration plays once whatever its loops.
    Tweener& SetLoops(int loops) {
        _loops = loops < 0 ? EndlessLoops : (loops == 0 ? 1 : loops);
        return *this;
    }
    static constexpr int EndlessLoops = -1;

    // Runs once when the tween reaches its end while advancing (after the delayed call's own
    // callback). Replaces an earlier one.
    Tweener& OnComplete(Callback callback);
    // Adds a completion callback that runs after the one the tween already has (or alone).
    Tweener& AddOnComplete(Callback callback);

protected:
    Tweener(float delay, float duration, bool ignoreTimeScale);
    // Shows the value at `progress` (0 at the start, 1 at the end) for a tween of a value.
    virtual void Apply(float progress) { (void)progress; }
    // What the tween does at its natural end before OnComplete (the delayed call's callback).
    virtual void Ended() {}
    // Complete is ending the tween early, before it is put at its end value (Apply(1)).
    virtual void Completing() {}
    // A loop is ending and the next one begins from the start (after Apply(1)).
    virtual void Restarting() {}
    // Lengthens or shortens the tween (never below 0), for tweens that grow as they are built.
    void SetDuration(float duration) { _duration = duration > 0 ? duration : 0; }
    // Seconds into the current loop (negative while the delay runs).
    float LoopElapsed() const { return _elapsed - _delay - _loopStart; }
    // The eased share of `progress` (0 to 1) with the tween's ease.
    float Eased(float progress) const { return Evaluate(_ease, progress); }

private:
    friend class Tweens;
    friend class Sequence;
    // Advances by the frame's scaled or unscaled seconds; true when the tween has ended or was
    // killed and leaves the timeline.
    bool Advance(float scaledSeconds, float unscaledSeconds);
    // Puts the tween at its end value, ended and off the timeline.
    void Finish();
    // Back to its start, not yet advanced (a step of a sequence that restarts).
    void Rewind();

    float _delay;
    float _duration;
    bool _ignoreTimeScale;
    float _elapsed = 0;
    // Where the current loop began, in seconds after the delay.
    float _loopStart = 0;
    int _loops = 1;
    int _completedLoops = 0;
    Ease _ease = DefaultEase;
    bool _playing = true;
    bool _complete = false;
    bool _killed = false;
    bool _inSequence = false;
    const void* _target = nullptr;
    const void* _id = nullptr;
    std::string _textId;
    Callback _onComplete;
};

using TweenerPtr = std::shared_ptr<Tweener>;

}  // namespace Tween
