/*
 * Runs an element's press as a small state machine driven by touch reports and by the ends of its
 * own tween sequences. A touch starts the hover sequence (OnPress, then OnPressAnimOver); a
 * release on the element locks the controls, scales back, and ends in CallOnClick, which unlocks
 * them and triggers the click. A cancelled touch takes the scale-back step alone through
 * ResetElement. One sequence is held at a time, and ResetSequences replaces it. Deferred steps
 * hold the behaviour weakly, so it must be owned by a shared_ptr before OnInit.
 */
#include "framework/ui/behaviours/ClickScaleFast.h"

#include <algorithm>
#include <cmath>

#include "framework/app/SoundManager.h"
#include "framework/script/ScriptUtils.h"
#include "framework/ui/behaviours/ClickScale.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/toolkit/elements/ClickDispatcher.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "platform/base/Exception.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"

namespace Framework::UI {

using QuorWin::QRWElement;
using QuorWin::Events::ClickDispatcherMode;

namespace {

// A touch this far (inches, or pixels on a screen without a dpi) from its start cancels.
constexpr float CancelDistance = 0.2f;
// The press scale over the render scale.
constexpr float PressGrowth = 1.04f;
// A release this many element widths from the start is no click.
constexpr float ClickReach = 1.2f;

}  // namespace

// OnDestroy may already have run by now; each of its steps tolerates a second call.
ClickScaleFast::~ClickScaleFast() {
    // The hub must keep neither a lock nor handlers of a behaviour that is gone.
    OnDestroy();
}

std::vector<const ClickScaleFast*>& ClickScaleFast::Pressed() {
    static std::vector<const ClickScaleFast*> pressed;
    return pressed;
}

void ClickScaleFast::SetTouched(bool value) {
    // Skipping an unchanged value keeps a behaviour from entering the shared list twice.
    if (value == _isTouched) return;
    _isTouched = value;
    std::vector<const ClickScaleFast*>& pressed = Pressed();
    if (value)
        pressed.push_back(this);
    else
        pressed.erase(std::remove(pressed.begin(), pressed.end(), this), pressed.end());
}

std::shared_ptr<QRWElement> ClickScaleFast::LiveElement() const {
    std::shared_ptr<QRWElement> element = Element();
    return element && !element->IsDestroyed() ? element : nullptr;
}

// Wraps a member step for later use by a sequence or the next frame. If the behaviour has gone by
// then, the call does nothing.
Action ClickScaleFast::Later(void (ClickScaleFast::*step)()) {
    return [self = weak_from_this(), step] {
        if (std::shared_ptr<ClickScaleFast> alive = self.lock()) (alive.get()->*step)();
    };
}

// ---- Set-up and teardown ------------------------------------------------------------------------

void ClickScaleFast::InitFrom(QuorWin::QRWAbstractBehaviour& behaviorRef) {
    // The pointer form of the cast yields nullptr on a wrong type, which lets the platform's own
    // exception be thrown in place of std::bad_cast.
    auto* component = dynamic_cast<ClickScale*>(&behaviorRef);
    if (!component) throw Base::InvalidCastException("ClickScaleFast can only be set up from a ClickScale behaviour.");
    SoundToPlayOnStartHoverAnimation = component->SoundToPlayOnStartHoverAnimation;
    SoundToPlayOnValidate = component->SoundToPlayOnValidate;
}

void ClickScaleFast::OnInit() {
    std::shared_ptr<QRWElement> element = LiveElement();
    if (!element) return;
    QuorWin::Events::ClickDispatcher* dispatcher = element->GetClickDispatcher();
    if (!dispatcher) return;
    // CallOnClick triggers the click itself once the release animation has finished.
    dispatcher->SetMode(ClickDispatcherMode::Manual);
    Engine::GameObject* o = element->SceneObject();
    // A repeated set-up reuses the builder. Reset clears the settings of the previous set-up,
    // which would otherwise remain when the scene object has no settings component.
    if (_custom)
        _custom->Reset(o);
    else
        _custom = std::make_unique<BaseClickScaleAnimationImpl>(o);
    if (o)
        if (const auto* settings = o->GetComponent<BaseClickScaleAnimation>())
            _custom->InitFromBaseClickScaleAnimation(*settings);
    // The sign is dropped because the builder applies the element's mirroring itself. A render
    // scale of -0.5 gives a press scale of 0.52 and a release scale of 0.5; zero is replaced by 1,
    // or the element would be scaled to nothing. These two assignments must follow the copy from
    // the component, which overwrites all six settings.
    float s = std::abs(element->RenderXScale());
    if (s == 0) s = 1;
    _custom->PressBeginScale = s * PressGrowth;
    _custom->PressReleaseScale = s;
    RegisterTouch();
}

void ClickScaleFast::OnDestroy() {
    // An empty _custom marks the behaviour as torn down: the delayed release step, the hover start
    // and the scale-back all test it and stop.
    _custom.reset();
    SetTouched(false);
    // Both forget their hub state when the hub is already gone (it took its lock and lists).
    UnlockControls();
    UnregisterTouch();
    if (_originalSequence) _originalSequence->Kill();
    _originalSequence.reset();
}

void ClickScaleFast::RegisterTouch() {
    // The handlers are made once and kept; a later set-up merely listens again.
    if (!_hub) {
        // Weakly held: a raise that began before this behaviour went does not reach it.
        std::weak_ptr<ClickScaleFast> self = weak_from_this();
        // Without a shared owner the captured pointer would stay empty for good and the handlers
        // would never reach the behaviour.
        if (self.expired()) return;
        _hub.emplace(
            [self](Engine::GameObject* o, Engine::Vector3 touchPos, Engine::Vector3 hitPos) {
                if (auto alive = self.lock()) alive->HandleOnTouchBegan(o, touchPos, hitPos);
            },
            [self](Engine::Vector3 translation, Engine::Vector3 touchPosition, Engine::Vector3 startPos,
                   const Engine::RaycastHit& hit) {
                if (auto alive = self.lock()) alive->HandleOnTouchMoved(translation, touchPosition, startPos, hit);
            },
            [self](Engine::GameObject* o, Engine::Vector3 touchPos, Engine::Vector3 hitPos) {
                if (auto alive = self.lock()) alive->HandleOnTouchEnded(o, touchPos, hitPos);
            });
    }
    _hub->Listen();
}

void ClickScaleFast::UnregisterTouch() {
    if (_hub) _hub->Stop();
}

// ---- Touches ------------------------------------------------------------------------------------

void ClickScaleFast::HandleOnTouchBegan(Engine::GameObject* clickedSceneObject, Engine::Vector3 touchPos,
                                        Engine::Vector3 hitPos) {
    (void)hitPos;
    std::shared_ptr<QRWElement> element = LiveElement();
    if (!element || !clickedSceneObject || clickedSceneObject != element->SceneObject()) return;
    // A touch that lands while an earlier press is still animating is ignored, and the start
    // position and rectangle of that press stay in place.
    if (_state != ClickScaleAnimationState::None) return;
    _touchStartPos = touchPos;
    // Measured before the press tween grows the element, so the tests for this touch use its size
    // at rest.
    _elementRect = element->CalculateScreenRect();
    if (playAnimOnRelease)
        SetTouched(true);
    else
        StartHoverAnimation();
}

bool ClickScaleFast::HandleOnTouchMoved(Engine::Vector3 translation, Engine::Vector3 touchPosition,
                                        Engine::Vector3 startPos, const Engine::RaycastHit& hit) {
    (void)translation, (void)startPos, (void)hit;
    std::shared_ptr<QRWElement> element = LiveElement();
    if (!element) return false;
    float d = Engine::Vector3::Distance(_touchStartPos, touchPosition);
    float dx = std::abs(touchPosition.x - _touchStartPos.x);
    float dy = std::abs(touchPosition.y - _touchStartPos.y);
    float axisThreshold = 0;
    // Distances become inches when the dpi is known: at 320 dpi a move of 48 pixels is 0.15 and
    // keeps the press, 80 pixels is 0.25 and cancels it. Without a dpi they stay in pixels and the
    // axis threshold stays 0, so any movement along the scroll axis cancels a press inside a
    // scroll area.
    if (const float dpi = Engine::Screen::dpi(); dpi != 0) {
        d /= dpi, dx /= dpi, dy /= dpi;
        axisThreshold = CancelDistance;
    }
    if (d > CancelDistance && _isTouched) {
        ResetElement();
        SetTouched(false);
        return true;
    }
    QuorWin::QRWContainer* parent = element->Parent();
    // The scroll area is looked for exactly two levels up, as the parent of the element's
    // container; one further up is not considered.
    if (auto* area = parent ? dynamic_cast<QuorWin::QRWScrollArea*>(parent->Parent()) : nullptr) {
        const bool across = (area->ScrollMovement == QuorWin::QRWScrollMovement::Horizontal && dx > axisThreshold) ||
                            (area->ScrollMovement == QuorWin::QRWScrollMovement::Vertical && dy > axisThreshold);
        if (across && _isTouched) {
            ResetElement();
            SetTouched(false);
            return true;
        }
    }
    // A hover that was refused when the touch began gets another try while the finger is on the
    // rectangle. A cancelled touch does not, because ResetElement has emptied the rectangle.
    if (!_isTouched && !playAnimOnRelease && _elementRect.Contains({touchPosition.x, touchPosition.y}))
        StartHoverAnimation();
    return false;
}

void ClickScaleFast::HandleOnTouchEnded(Engine::GameObject* clickedSceneObject, Engine::Vector3 touchPos,
                                        Engine::Vector3 hitPos) {
    (void)clickedSceneObject, (void)hitPos;
    std::shared_ptr<QRWElement> element = LiveElement();
    if (!element) return;
    // The release must lie in the rectangle and near the start: with a Width of 100, less than 120
    // away. After a cancel the rectangle is empty and contains no point, so the same touch cannot
    // click.
    const bool click = _elementRect.Contains({touchPos.x, touchPos.y}) &&
                       Engine::Vector3::Distance(_touchStartPos, touchPos) < ClickReach * element->Width;
    if (!click) {
        ResetElement();
    } else if (!playAnimOnRelease) {
        StartClickAnimation();
    } else {
        // In this mode nothing has moved so far: the press animation starts now, and the click
        // follows after a wait counted from this moment.
        StartHoverAnimation();
        delayBeforeLaunchClickAnimationOnReleaseTimeStart = Engine::Time::time();
        QuorScript::ScriptUtils::CallNextFrame(Later(&ClickScaleFast::DoDelayBeforeLaunchClickAnimationOnRelease));
    }
    // Must come last, since StartHoverAnimation above marks the behaviour as touched again.
    SetTouched(false);
}

// ---- Locks --------------------------------------------------------------------------------------

void ClickScaleFast::LockControls() {
    // The flag pairs each lock with one unlock. It is set only after the hub has taken the lock,
    // so without a hub there is nothing to release later.
    if (_clickWasRequested) return;
    Finger* hub = Finger::Instance();
    if (!hub) return;
    hub->LockControl(LockId);
    _clickWasRequested = true;
}

void ClickScaleFast::UnlockControls() {
    if (!_clickWasRequested) return;
    if (Finger* hub = Finger::Instance()) hub->UnlockControl(LockId);
    _clickWasRequested = false;
}

// ---- Animation steps ----------------------------------------------------------------------------

Tween::Sequence* ClickScaleFast::ResetSequences(Action callback) {
    // The previous sequence is completed rather than killed, so its tweens reach their end values
    // before the next one starts from there.
    if (_originalSequence) _originalSequence->Complete();
    _originalSequence.reset();
    std::shared_ptr<QRWElement> element = LiveElement();
    Engine::GameObject* o = element ? element->SceneObject() : nullptr;
    // Without a scene object the callback is dropped uncalled, and the caller has no sequence to
    // fill.
    if (!o) return nullptr;
    _originalSequence = Tween::Tweens::MakeSequence();
    _originalSequence->SetTarget(o);
    _originalSequence->OnComplete(std::move(callback));
    // The pointer is borrowed: _originalSequence keeps ownership, and the next step that resets it
    // ends its use.
    return _originalSequence.get();
}

void ClickScaleFast::StartHoverAnimation() {
    if (_state != ClickScaleAnimationState::None || _clickScaleIsAnimating || !_custom) return;
    std::shared_ptr<QRWElement> element = LiveElement();
    if (!element) return;
    SoundManager::Instance()->Play(SoundToPlayOnStartHoverAnimation, 0.0f);
    SetTouched(true);
    _clickScaleIsAnimating = true;
    _state = ClickScaleAnimationState::OnPress;
    if (Tween::Sequence* sequence = ResetSequences(Later(&ClickScaleFast::AnimationEndHover))) {
        _custom->StartHoverAnimation(*sequence, *element);
        sequence->Play();
    }
}

void ClickScaleFast::AnimationEndHover() {
    _originalSequence.reset();
    // Only OnPress moves on. If the release has already set OnRelease, a late end of the hover
    // must not turn the state back.
    if (_state == ClickScaleAnimationState::OnPress) _state = ClickScaleAnimationState::OnPressAnimOver;
}

void ClickScaleFast::DoDelayBeforeLaunchClickAnimationOnRelease() {
    if (!_custom) return;  // torn down meanwhile
    // Polls once per frame until the wait is over, so the real delay is rounded up to a frame: a
    // wait of 0.1 s at 0.04 s per frame is checked at 0.04 and 0.08 and ends at 0.12.
    if (Engine::Time::time() - delayBeforeLaunchClickAnimationOnReleaseTimeStart <
        delayBeforeLaunchClickAnimationOnReleaseTimeWait) {
        QuorScript::ScriptUtils::CallNextFrame(Later(&ClickScaleFast::DoDelayBeforeLaunchClickAnimationOnRelease));
        return;
    }
    StartClickAnimation();
}

void ClickScaleFast::StartClickAnimation() {
    // A click needs a press before it. A second release finds OnRelease or None here and is
    // refused, so one press cannot lock or click twice.
    if (_state != ClickScaleAnimationState::OnPress && _state != ClickScaleAnimationState::OnPressAnimOver) return;
    std::shared_ptr<QRWElement> element = LiveElement();
    if (!element || !_custom) return;
    LockControls();
    _state = ClickScaleAnimationState::OnRelease;
    if (std::shared_ptr<QRWElement> marker = element->FindChild(NewItemMarker, true); marker && marker->Visible()) {
        marker->SetVisible(false);
        marker->Update();
    }
    // The release runs in two sequences: the first scales back over ClickCancelAnimDuration, the
    // second sets the release scale at once and ends in CallOnClick. AnimationEnd runs before this
    // callback and drops the finished first sequence, so ResetSequences does not complete it
    // again.
    ResetElement([self = weak_from_this()] {
        std::shared_ptr<ClickScaleFast> alive = self.lock();
        if (!alive || !alive->_custom) return;
        std::shared_ptr<QRWElement> e = alive->LiveElement();
        if (!e) return;
        if (Tween::Sequence* sequence = alive->ResetSequences(alive->Later(&ClickScaleFast::CallOnClick))) {
            alive->_custom->StartClickAnimation(*sequence, *e);
            sequence->Play();
        }
    });
}

void ClickScaleFast::ResetElement(Action callback) {
    // Cleared before the state is tested, so the rest of the touch can neither hover nor click
    // even when there is no animation to undo.
    _elementRect = Geometry::Rect::zero();
    // With no press to undo the callback is not called either.
    if (_state == ClickScaleAnimationState::None || !_custom) return;
    std::shared_ptr<QRWElement> element = LiveElement();
    if (!element) return;
    Action end = Later(&ClickScaleFast::AnimationEnd);
    if (callback)
        end = [end = std::move(end), callback = std::move(callback)] {
            end();
            callback();
        };
    if (Tween::Sequence* sequence = ResetSequences(std::move(end))) {
        // The sequence is new and empty, so the appended tween starts without delay.
        _custom->CancelClick(*sequence, *element);
        sequence->Play();
    }
}

void ClickScaleFast::AnimationEnd() {
    _originalSequence.reset();
    // The state returns to None one frame later; until then a new touch is still refused.
    QuorScript::ScriptUtils::CallNextFrame(Later(&ClickScaleFast::OnAnimationEnd));
}

void ClickScaleFast::OnAnimationEnd() {
    _clickScaleIsAnimating = false;
    _state = ClickScaleAnimationState::None;
}

void ClickScaleFast::CallOnClick() {
    // The click may drop the element and with it the last holder of this behaviour.
    std::shared_ptr<ClickScaleFast> keep = weak_from_this().lock();
    SoundManager::Instance()->Play(SoundToPlayOnValidate, 0.0f);
    _originalSequence.reset();
    // The controls are released before the click is triggered, so its handlers do not run under
    // this behaviour's lock, and tearing the behaviour down inside them leaves none behind.
    UnlockControls();
    if (std::shared_ptr<QRWElement> element = LiveElement())
        if (QuorWin::Events::ClickDispatcher* dispatcher = element->GetClickDispatcher()) dispatcher->TriggerClick();
    // Writes to a member after the click handlers have run, which is valid only because keep still
    // holds the behaviour.
    _clickScaleIsAnimating = false;
}

// ---- Registry -----------------------------------------------------------------------------------

void ClickScaleFast::Reflect(TypeBuilder<ClickScaleFast>& t) {
    using Self = ClickScaleFast;
    // Registers the settings, the two sound setters and the static query; the running state of a
    // press, such as _state and _touchStartPos, is not exposed.
    t.Name("Behaviors", "ClickScaleFast")
        .Base<QuorWin::QRWAbstractBehaviourFast>()
        .Field("SoundToPlayOnStartHoverAnimation", &Self::SoundToPlayOnStartHoverAnimation)
        .Field("SoundToPlayOnValidate", &Self::SoundToPlayOnValidate)
        .Field("playAnimOnRelease", &Self::playAnimOnRelease)
        .Field("delayBeforeLaunchClickAnimationOnReleaseTimeWait", &Self::delayBeforeLaunchClickAnimationOnReleaseTimeWait)
        .Method("SetHoverSound", &Self::SetHoverSound, {"sound"})
        .Method("SetClickConfirmed", &Self::SetClickConfirmed, {"sound"})
        .StaticMethod("FingerIsDownOnAControl", &Self::FingerIsDownOnAControl);
}

}  // namespace Framework::UI

CELLBLOCK_INSTANTIATE_TYPE(::Framework::UI::ClickScaleFast)
