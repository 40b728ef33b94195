#pragma once
// A sequence: a tween made of steps placed on its own time line. Each step is a tween (or a
// callback) that starts at a position, in seconds from the sequence's start; the sequence
// lasts until its last step ends, plus any intervals appended after it. Made by
// Tweens::MakeSequence, it is on the timeline like any tween; its steps are taken off the
// timeline and advance only through it, in the order they were added.
//
// Steps reaching their position in one frame all advance in that frame: a step at a position
// runs once the sequence's time has reached it, and at the sequence's natural end every step
// has ended and every callback has run (in the order the steps were added), then OnComplete.
// Complete puts every step at its end without any callback; Kill stops them where they are.
// An exception from a step's callback is logged and the other steps go on. A looping sequence
// brings every step back to its start when it restarts, and runs its callbacks again.
//
//   auto s = Tweens::MakeSequence();
//   s->Append(Tweens::To(0, 1, 0.3f, setAlpha)).AppendInterval(0.5f).AppendCallback(done);

#include <memory>
#include <vector>

#include "platform/tween/Tweener.h"

namespace Tween {

class Sequence final : public Tweener {
public:
    Sequence() : Tweener(0, 0, false) {}

    // Puts the tween at `position` seconds (0 or more) from the sequence's start; the sequence
    // lasts at least until the tween's end (its delay and duration after `position`). A null
    // tween, the sequence itself, or a tween already in a sequence is an
    // InvalidOperationException.
    Sequence& Insert(float position, TweenerPtr tween);
    // Inserts the tween at the sequence's current end.
    Sequence& Append(TweenerPtr tween);
    // Lengthens the sequence by `interval` seconds (0 for a negative one).
    Sequence& AppendInterval(float interval);
    // A callback at the sequence's current end.
    Sequence& AppendCallback(Callback callback);

protected:
    void Apply(float progress) override;
    void Completing() override;
    void Restarting() override;

private:
    struct Step {
        float position;
        TweenerPtr tween;
    };
    std::vector<Step> _steps;
    bool _completing = false;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace Tween
