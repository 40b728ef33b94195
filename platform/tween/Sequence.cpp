/*
 * Runs steps on a shared clock: the insert methods place them and stretch the duration, and Apply
 * moves each due step's own clock up to the sequence's time. Steps are marked as belonging to a
 * sequence, so that Apply is what advances them. Restarting and Completing pass a rewind or a
 * completion on to the steps.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/base/Exception.h"
#include "platform/engine/Debug.h"
#include "platform/tween/internal/DelayedCallTween.h"

namespace Tween {

Sequence& Sequence::Insert(float position, TweenerPtr tween) {
    if (!tween) throw Base::InvalidOperationException("A sequence step needs a tween");
    if (tween.get() == this) throw Base::InvalidOperationException("A sequence cannot be a step of itself");
    if (tween->_inSequence) throw Base::InvalidOperationException("The tween is already a step of a sequence");
    if (position < 0) position = 0;
    tween->_inSequence = true;  // the timeline drops it at its next update
    // A tween with delay 0.2 and duration 0.5 placed at 1 makes the sequence last at least 1.7
    // seconds.
    SetDuration(std::max(Duration(), position + tween->Delay() + tween->Duration()));
    _steps.push_back({position, std::move(tween)});
    return *this;
}

Sequence& Sequence::Append(TweenerPtr tween) {
    return Insert(Duration(), std::move(tween));
}

Sequence& Sequence::AppendInterval(float interval) {
    if (interval > 0) SetDuration(Duration() + interval);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    auto step = std::make_shared<DelayedCallTween>(0.0f, std::move(callback), false);
    step->_inSequence = true;
    _steps.push_back({Duration(), std::move(step)});
    return *this;
}

void Sequence::Apply(float progress) {
    if (_completing) return;
    // Taking the exact duration at the end keeps rounding from leaving the last step short.
    const float time = progress >= 1 ? Duration() : LoopElapsed();
    // By index: a callback may append steps (they wait for the next advance).
    const std::size_t count = _steps.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Step& step = _steps[i];
        if (time < step.position || !step.tween->IsActive()) continue;
        // The step's own clock is moved to the sequence's time, never back.
        const float delta = std::max(0.0f, time - step.position - step.tween->Elapsed());
        // Advance may run a callback that appends and reallocates _steps, leaving `step` dangling;
        // this copy keeps the tween reachable.
        const TweenerPtr tween = step.tween;
        try {
            tween->Advance(delta, delta);
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }
}

void Sequence::Restarting() {
    for (const Step& step : _steps) step.tween->Rewind();
}

void Sequence::Completing() {
    // Set before the steps complete, so an Apply from here on advances nothing.
    _completing = true;
    for (const Step& step : _steps) step.tween->Complete();
}

}  // namespace Tween
