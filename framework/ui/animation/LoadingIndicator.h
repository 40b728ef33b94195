#pragma once
// Turns its object for as long as something loads: StartRotate makes one endless sequence,
// a half turn of the local rotation to (0, 0, -180) over 2 seconds, linear, the shortest way,
// started again from its first rotation at each loop; the sequence's target is the object.
// StopRotate pauses it, and a later StartRotate lets the paused sequence go on where it
// stopped. A sequence that has gone (killed by target, or with the runtime) is made anew
// by the next StartRotate. The sequence is killed with the component.

#include "platform/tween/Sequence.h"
#include "platform/engine/Behaviour.h"

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace Framework::UI {

class LoadingIndicator : public Engine::Behaviour {
public:
    void StartRotate();
    void StopRotate();
    // The sequence, nullptr before the first start.
    const Tween::SequencePtr& rotatingSequence() const { return _rotatingSequence; }

    static void Reflect(TypeBuilder<LoadingIndicator>& t);

protected:
    void OnDestroy() override;

private:
    Tween::SequencePtr _rotatingSequence;
};

}  // namespace Framework::UI
