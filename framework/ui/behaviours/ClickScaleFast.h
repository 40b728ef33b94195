#pragma once
// The press feedback of a clickable element. When a finger goes down on the element's own
// scene object it grows to 1.04 x its render scale with an elastic ease and plays the hover
// sound; when the finger is released on it, the input is locked under "clickScale", the
// element shrinks back, then the confirmation sound plays, the lock is released and the
// element's click fires (ClickDispatcher::TriggerClick). Sliding away cancels the press
// without a click. The element's click dispatcher is put in Manual mode: only this
// behaviour fires its clicks. An element without a dispatcher gets no click scaling.
//
// Set-up (OnInit, run again by every layout pass through UpdateBehaviour): the dispatcher's
// mode, the animation builder reset to its defaults and, when the scene object carries a
// BaseClickScaleAnimation, its durations and OriginalScale (the press and release scales
// always follow |RenderXScale|, 1 for 0), and the three touch handlers hooked to the touch
// hub once. A warm pass allocates nothing and hooks nothing again.
//
// A press, step by step (states in ClickScaleAnimationState):
//   touch began on the scene object, at rest   -> rectangle and start kept; hover (OnPress)
//   hover sequence ends                        -> OnPressAnimOver
//   moved more than 0.2 inch (pixels without a dpi), or along the axis of the scroll area
//   two levels up beyond its threshold         -> reset: shrink back, at rest a frame later
//   moved inside the kept rectangle while not pressed (normal mode)
//                                              -> hover
//   ended inside the rectangle, less than 1.2 x Width from the start
//                                              -> lock, OnRelease, shrink back, then at once
//                                                 the click step, sound, unlock, click
//   ended elsewhere                            -> reset
// In release mode (playAnimOnRelease) a touch began only marks the press; a valid release
// runs the hover and then, polled frame by frame, the click after at least
// delayBeforeLaunchClickAnimationOnReleaseTimeWait seconds.
//
// Teardown (DestroyBehaviour, also when the element is destroyed mid-press): the lock is
// released, the handlers unhooked and the running sequence killed, so no click fires later;
// steps still queued for a later frame then do nothing.
//
// The behaviour is held by std::shared_ptr (the element's list holds it so); its tween and
// next-frame steps, and the hub's handlers, hold it weakly. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Action.h"
#include "core/util/Rect.h"
#include "framework/data/TypeInstance.h"
#include "framework/ui/behaviours/BaseClickScaleAnimationImpl.h"
#include "framework/ui/behaviours/HubTouchListener.h"
#include "framework/ui/toolkit/elements/QRWAbstractBehaviourFast.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Sequence.h"

namespace Framework::QuorWin::Events {
class ClickDispatcher;
}

namespace Framework::UI {

enum class ClickScaleAnimationState : int { None = 0, OnPress = 1, OnPressAnimOver = 2, OnRelease = 3 };

class ClickScaleFast : public QuorWin::QRWAbstractBehaviourFast, public std::enable_shared_from_this<ClickScaleFast> {
public:
    static constexpr const char* LockId = "clickScale";
    // The descendant that marks a new item; the first click hides it.
    static constexpr const char* NewItemMarker = "NewElementPink";

    std::string SoundToPlayOnStartHoverAnimation = "UI_GenStartHover";
    std::string SoundToPlayOnValidate = "UI_GenSelect";
    // Release mode: nothing moves until the finger is released on the element.
    bool playAnimOnRelease = false;
    // Engine time at which the release-mode wait began, and its length (seconds).
    float delayBeforeLaunchClickAnimationOnReleaseTimeStart = 0;
    float delayBeforeLaunchClickAnimationOnReleaseTimeWait = 0.1f;

    ClickScaleFast() = default;
    ~ClickScaleFast() override;
    ClickScaleFast(const ClickScaleFast&) = delete;
    ClickScaleFast& operator=(const ClickScaleFast&) = delete;

    // Copies the sounds of the ClickScale component this behaviour replaces; any other
    // behaviour is an InvalidCastException.
    void InitFrom(QuorWin::QRWAbstractBehaviour& behaviorRef) override;
    void OnInit() override;
    void UpdateBehaviour() override { OnInit(); }
    void DestroyBehaviour() override { OnDestroy(); }
    void OnDestroy();

    void RegisterTouch();
    void UnregisterTouch();
    void HandleOnTouchBegan(Engine::GameObject* clickedSceneObject, Engine::Vector3 touchPos, Engine::Vector3 hitPos);
    // Whether the press was cancelled by this move (the hub does not read it).
    bool HandleOnTouchMoved(Engine::Vector3 translation, Engine::Vector3 touchPosition, Engine::Vector3 startPos,
                            const Engine::RaycastHit& hit);
    void HandleOnTouchEnded(Engine::GameObject* clickedSceneObject, Engine::Vector3 touchPos, Engine::Vector3 hitPos);

    void SetHoverSound(std::string sound) { SoundToPlayOnStartHoverAnimation = std::move(sound); }
    void SetClickConfirmed(std::string sound) { SoundToPlayOnValidate = std::move(sound); }

    // Takes (releases) the "clickScale" lock of the touch hub, once.
    void LockControls();
    void UnlockControls();

    // The steps of a press (see the header comment).
    void StartHoverAnimation();
    void StartClickAnimation();
    // Shrinks back; at rest one frame after the sequence ends, then `callback`. Nothing (and
    // no callback) while at rest.
    void ResetElement(Action callback = nullptr);
    void DoDelayBeforeLaunchClickAnimationOnRelease();
    void AnimationEndHover();
    void AnimationEnd();
    void OnAnimationEnd();
    void CallOnClick();
    // Completes the running sequence and makes a new empty one, targeted at the element's
    // scene object, that runs `callback` when it ends; returns it (nullptr without a scene
    // object).
    Tween::Sequence* ResetSequences(Action callback);

    // A press of some click-scaled element is in progress.
    static bool FingerIsDownOnAControl() { return !Pressed().empty(); }

    ClickScaleAnimationState State() const { return _state; }
    bool IsTouched() const { return _isTouched; }
    bool ClickScaleIsAnimating() const { return _clickScaleIsAnimating; }
    bool ClickWasRequested() const { return _clickWasRequested; }
    bool IsHooked() const { return _hub && _hub->Listening(); }
    const Tween::SequencePtr& OriginalSequence() const { return _originalSequence; }
    const Geometry::Rect& ElementRect() const { return _elementRect; }
    const Engine::Vector3& TouchStartPos() const { return _touchStartPos; }
    // The animation builder; nullptr before the first set-up and after teardown.
    BaseClickScaleAnimationImpl* Custom() const { return _custom.get(); }

    static void Reflect(TypeBuilder<ClickScaleFast>& t);

private:
    // The presses in progress, for FingerIsDownOnAControl.
    static std::vector<const ClickScaleFast*>& Pressed();
    void SetTouched(bool value);
    // The element while it lives and is not destroyed.
    std::shared_ptr<QuorWin::QRWElement> LiveElement() const;
    // A step that runs `step` on this behaviour while it lives.
    Action Later(void (ClickScaleFast::*step)());

    bool _clickScaleIsAnimating = false;
    bool _clickWasRequested = false;
    Tween::SequencePtr _originalSequence;
    ClickScaleAnimationState _state = ClickScaleAnimationState::None;
    Geometry::Rect _elementRect;
    std::unique_ptr<BaseClickScaleAnimationImpl> _custom;
    Engine::Vector3 _touchStartPos;
    bool _isTouched = false;
    // Made at the first registration (its handlers hold this behaviour weakly).
    std::optional<HubTouchListener> _hub;
};

}  // namespace Framework::UI

CELLBLOCK_EXTERN_TYPE(::Framework::UI::ClickScaleFast)
