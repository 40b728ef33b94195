#pragma once
// Builds the scale tweens of an element's press animation into a sequence it is given: each
// operation adds one tween of the scene object's local scale, eased OutElastic. The element
// decides the sign of each axis: with sx and sy the signs of its XScale and YScale (+1 for
// zero), a mirrored element stays mirrored.
//
//   StartHoverAnimation  at time 0, to (sx, sy, 1) x PressBeginScale x OriginalScale, over
//                        ClickBeginAnimDuration
//   StartClickAnimation  at time 0, to (sx, sy, 1) x PressReleaseScale, at once; only when
//                        the scene object has a widget (else the sequence stays as it was)
//   CancelClick          appended, to (sx, sy, 1) x PressReleaseScale, over
//                        ClickCancelAnimDuration
//
// A scene object that is gone gets no tween. Main thread only.

#include "framework/ui/behaviours/BaseClickScaleAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Sequence.h"

namespace Framework::QuorWin {
class QRWElement;
}

namespace Framework::UI {

class BaseClickScaleAnimationImpl : public ClickScaleSettings {
public:
    // A builder for the scene object with the default settings.
    explicit BaseClickScaleAnimationImpl(Engine::GameObject* sceneObject) : _sceneObject(sceneObject) {}
    virtual ~BaseClickScaleAnimationImpl() = default;

    // Back to the state of a new builder for the scene object (nothing is allocated).
    void Reset(Engine::GameObject* sceneObject);
    // Copies the component's six settings.
    void InitFromBaseClickScaleAnimation(const BaseClickScaleAnimation& component);

    virtual void StartHoverAnimation(Tween::Sequence& animationSequence, const QuorWin::QRWElement& originalElement);
    virtual void StartClickAnimation(Tween::Sequence& animationSequence, const QuorWin::QRWElement& originalElement);
    virtual void CancelClick(Tween::Sequence& animationSequence, const QuorWin::QRWElement& originalElement);

    Engine::GameObject* SceneObject() const { return _sceneObject.Get(); }

private:
    Engine::Handle<Engine::GameObject> _sceneObject;
};

}  // namespace Framework::UI
