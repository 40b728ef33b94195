/*
 * Turns the hub's touch events into a ratio on one axis, and that ratio into the element's
 * position and calls to its script. OnInit subscribes the three touch handlers: a begin arms the
 * swipe, moves set the ratio, and the end chooses between GoToNewPosition and GoToPosition. Both
 * animations feed their values through RatioStep, so dragging and animating share _swipeRatio,
 * SetRatio and Place. _animLocked keeps new touches out while a page change runs, and
 * _directionResult carries the side chosen at release to the later script calls.
 */
#include "framework/ui/behaviours/SwipeBehaviour.h"

#include <cmath>

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace Framework::UI {

namespace {

using Engine::Vector3;
using QuorWin::QRWScrollMovement;

}  // namespace

// Binds f to a handle instead of a raw this, because a tween can outlast the behaviour; once it is
// gone the call does nothing. The variadic arguments let one wrapper serve both setters (one
// float) and plain callbacks (none). The return type is deduced, so this definition has to stand
// above its first use.
template <class F>
auto SwipeBehaviour::WhileAlive(F f) {
    return [self = Engine::MakeHandle(this), f = std::move(f)](auto... args) {
        if (SwipeBehaviour* alive = self.Get()) f(*alive, args...);
    };
}

// Copies the settings only. The rest position, the ratio and the handlers stay behind: the
// handlers capture the original's this, and the copy must record its own rest position at its
// first touch.
std::unique_ptr<Engine::Component> SwipeBehaviour::Clone() const {
    auto copy = std::make_unique<SwipeBehaviour>();
    copy->Movement = Movement;
    copy->SwipeTriggerThreshold = SwipeTriggerThreshold;
    copy->AutoSwipeElement = AutoSwipeElement;
    copy->OnlySwipeElementWhenAllowed = OnlySwipeElementWhenAllowed;
    copy->SwipeAnimDuration = SwipeAnimDuration;
    copy->PlaySwipeOutAnim = PlaySwipeOutAnim;
    copy->PlaySwipeInAnim = PlaySwipeInAnim;
    return copy;
}

// ---- Set-up and end -----------------------------------------------------------------------------

void SwipeBehaviour::OnInit() {
    if (std::shared_ptr<QuorWin::QRWElement> element = Element()) element->AddBoxCollider();
    Finger* hub = Finger::Instance();
    // Without a hub nothing is subscribed, and no touch arrives unless OnInit runs again later.
    if (!hub) return;
    // Built once and kept as members, because AddUnique and Remove have to be given the same
    // handlers to recognise them.
    if (!_began) {
        _began = [this](Engine::GameObject* o, Vector3 p, Vector3 h) { OnTouchBegan(o, p, h); };
        _moved = [this](Vector3 t, Vector3 p, Vector3 s, const Engine::RaycastHit& h) { OnTouchMoved(t, p, s, h); };
        _ended = [this](Engine::GameObject* o, Vector3 p, Vector3 h) { OnTouchEnded(o, p, h); };
    }
    // Once, however often the element runs its OnInit.
    hub->OnTouchBegan.AddUnique(_began);
    hub->OnTouchMoved.AddUnique(_moved);
    hub->OnTouchEnded.AddUnique(_ended);
}

void SwipeBehaviour::DestroyBehaviour() {
    KillSequence();
    Unsubscribe();
}

// A component destroyed without its element's DestroyBehaviour must not be called again.
void SwipeBehaviour::OnDestroy() {
    KillSequence();
    Unsubscribe();
}

// Reached from both DestroyBehaviour and OnDestroy, so it can run twice. An empty _began means
// OnInit never got as far as subscribing, and the hub itself may already be gone.
void SwipeBehaviour::Unsubscribe() {
    Finger* hub = Finger::Instance();
    if (!hub || !_began) return;
    hub->OnTouchBegan.Remove(_began);
    hub->OnTouchMoved.Remove(_moved);
    hub->OnTouchEnded.Remove(_ended);
}

void SwipeBehaviour::KillSequence() {
    if (_animationSequence) _animationSequence->Kill();
    _animationSequence.reset();
}

// ---- Touches ------------------------------------------------------------------------------------

void SwipeBehaviour::OnTouchBegan(Engine::GameObject* touched, Vector3, Vector3) {
    std::shared_ptr<QuorWin::QRWElement> element = Element();
    if (!element || !touched || touched != element->SceneObject()) return;
    if (_animLocked || !element->Visible() || !element->UserInteractionEnabled()) return;
    KillSequence();
    _isBeingSwiped = true;
    // Recorded at the first accepted touch only. A later touch may find the element away from its
    // place, and recording again would make that offset the new rest position.
    if (!_isPositionInitialized) {
        _initPosition = touched->transform()->localPosition();
        _isPositionInitialized = true;
    }
}

void SwipeBehaviour::OnTouchMoved(Vector3 translation, Vector3 position, Vector3 start, const Engine::RaycastHit&) {
    std::shared_ptr<QuorWin::QRWElement> element = Element();
    if (!_isBeingSwiped || !element || !element->Visible() || !element->UserInteractionEnabled() ||
        !element->SceneObject())
        return;
    // A finger that rests without moving causes no script call.
    if (translation == Vector3::zero()) return;
    // Measured from the start of the touch, not summed from the single translations, so the ratio
    // is set outright at each move. On a screen 1000 wide at scale 1, a finger 250 to the right
    // gives 0.25; at 300 the ratio is 0.3 and the script hears a change of 0.05. The absolute
    // scale keeps a mirrored element following the finger's direction.
    const Vector3 d = position - start;
    float change = 0;
    if (Movement == QRWScrollMovement::Horizontal)
        change = SetRatio(d.x / static_cast<float>(Engine::Screen::width()) * std::abs(element->RealXScale()));
    else if (Movement == QRWScrollMovement::Vertical)
        change = SetRatio(d.y / static_cast<float>(Engine::Screen::height()) * std::abs(element->RealYScale()));
    const Any args[] = {Any::Ref(this), Any(change)};
    const bool accepted = element->TryCallFunctionResult<bool>(false, "OnSwipeUpdate", args);
    _lastSwipeUpdateResult = accepted;
    // The ratio has already changed by now, even when the script refuses; a refusal can only keep
    // the element from being moved.
    if (AutoSwipeElement && (accepted || !OnlySwipeElementWhenAllowed)) Place();
}

// The touched object is ignored: once a swipe is armed, lifting the finger anywhere ends it.
void SwipeBehaviour::OnTouchEnded(Engine::GameObject*, Vector3, Vector3) {
    std::shared_ptr<QuorWin::QRWElement> element = Element();
    if (!_isBeingSwiped || !element || !element->Visible()) return;
    _isBeingSwiped = false;
    if (_animLocked) return;
    // SetRatio zeroes the other axis, so at most one component is non-zero here. A release at
    // ratio 0 is reported as Left.
    if (_swipeRatio.x != 0)
        _directionResult = _swipeRatio.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    else if (_swipeRatio.y != 0)
        _directionResult = _swipeRatio.y > 0 ? SwipeDirection::Top : SwipeDirection::Bottom;
    else
        _directionResult = SwipeDirection::Left;
    // Either condition is enough, so a script that answered false does not prevent the page change
    // once the drag is past the threshold. The comparison is strict: with a threshold of 0.5, a
    // ratio of -0.6 changes the page and exactly 0.5 springs back.
    const bool changes = _lastSwipeUpdateResult || std::fabs(FollowedRatio()) > std::fabs(SwipeTriggerThreshold);
    const Any args[] = {Any::Ref(this), Any(_directionResult), Any(changes)};
    element->TryCallFunction("OnSwipeReleased", args);
    if (changes)
        GoToNewPosition();
    else
        GoToPosition(0);
}

// ---- Animations ---------------------------------------------------------------------------------

void SwipeBehaviour::GoToNewPosition() {
    // Taken once, before the animation alters the ratio, since its sign decides both legs. From
    // 0.6 the element goes out to 1, then comes in from -1 to 0; from -0.6 it goes to -1, then
    // from 1 to 0.
    const float f = FollowedRatio();
    if (f == 0) return;
    _animLocked = true;
    _animationSequence = Tween::Tweens::MakeSequence();
    _animationSequence->SetTarget(gameObject());
    auto step = WhileAlive([](SwipeBehaviour& s, float value) { s.RatioStep(value); });
    if (PlaySwipeOutAnim)
        _animationSequence->Append(
            Tween::Tweens::To(f, f < 0 ? -1.0f : 1.0f, SwipeAnimDuration, step, Tween::Ease::OutQuad));
    // Appended whether or not the legs are played, so the script can swap the page's content even
    // with both animations off.
    _animationSequence->AppendCallback(WhileAlive([](SwipeBehaviour& s) {
        if (std::shared_ptr<QuorWin::QRWElement> element = s.Element()) {
            const Any args[] = {Any::Ref(&s), Any(s._directionResult)};
            element->TryCallFunction("OnSwipeTransition", args);
        }
    }));
    // The ratio jumps to the opposite side between the legs, so after an exit to 1 the first step
    // here reports a change of about -2 to "OnSwipeUpdate".
    if (PlaySwipeInAnim)
        _animationSequence->Append(
            Tween::Tweens::To(f < 0 ? 1.0f : -1.0f, 0, SwipeAnimDuration, step, Tween::Ease::Linear));
    _animationSequence->AppendCallback(WhileAlive([](SwipeBehaviour& s) {
        // Unlocked before the script calls below, so they already see the page change as finished.
        s._animLocked = false;
        // Brings the ratio back to 0 when the inward leg is switched off; otherwise it is there
        // already.
        s.RatioStep(0);
        if (std::shared_ptr<QuorWin::QRWElement> element = s.Element()) {
            const Any args[] = {Any::Ref(&s), Any(s._directionResult), Any(true)};
            element->TryCallFunction("OnSwipeEnd", args);
        }
        // Placed again after the script, so a position it set in "OnSwipeEnd" does not remain.
        if (s.AutoSwipeElement) s.Place();
    }));
}

// Does not set _animLocked, so touches are still accepted meanwhile. A target other than 0 leaves
// the element displaced: 1 rests it one element size along the followed axis.
void SwipeBehaviour::GoToPosition(float targetRatio) {
    Tween::TweenerPtr springBack =
        Tween::Tweens::To(FollowedRatio(), targetRatio, SwipeAnimDuration,
                          WhileAlive([](SwipeBehaviour& s, float value) { s.RatioStep(value); }), Tween::Ease::OutQuad);
    springBack->SetTarget(gameObject());
    springBack->OnComplete(WhileAlive([](SwipeBehaviour& s) {
        s._animLocked = false;
        if (std::shared_ptr<QuorWin::QRWElement> element = s.Element()) {
            const Any args[] = {Any::Ref(&s), Any(s._directionResult), Any(false)};
            element->TryCallFunction("OnSwipeEnd", args);
        }
    }));
}

// ---- Ratio and placing --------------------------------------------------------------------------

float SwipeBehaviour::FollowedRatio() const {
    return Movement == QRWScrollMovement::Horizontal ? _swipeRatio.x : _swipeRatio.y;
}

// Clears the other axis as well, so switching Movement leaves no old offset behind. Going from
// 0.25 to 0.1 returns -0.15. For a Movement that is neither Horizontal nor Vertical, the ratio
// stays as it is and the change is 0.
float SwipeBehaviour::SetRatio(float value) {
    if (Movement == QRWScrollMovement::Horizontal) {
        const float change = value - _swipeRatio.x;
        _swipeRatio = {value, 0};
        return change;
    }
    if (Movement == QRWScrollMovement::Vertical) {
        const float change = value - _swipeRatio.y;
        _swipeRatio = {0, value};
        return change;
    }
    return 0;
}

void SwipeBehaviour::RatioStep(float value) {
    std::shared_ptr<QuorWin::QRWElement> element = Element();
    if (!element || element->IsDestroyed()) return;
    const float change = SetRatio(value);
    if (AutoSwipeElement) Place();
    const Any args[] = {Any::Ref(this), Any(change)};
    element->TryCallFunction("OnSwipeUpdate", args);
}

// Computed from the rest position rather than the current one, so repeated calls do not add up. An
// element 400 wide at ratio -0.5 sits 200 left of its rest position, with its depth unchanged.
void SwipeBehaviour::Place() {
    std::shared_ptr<QuorWin::QRWElement> element = Element();
    if (!element || element->IsDestroyed()) return;
    Engine::GameObject* o = element->SceneObject();
    if (!o) return;
    o->transform()->SetLocalPosition(_initPosition + Vector3{element->LocalWidth() * _swipeRatio.x,
                                                             element->LocalHeight() * _swipeRatio.y, 0});
}

// ---- Description --------------------------------------------------------------------------------

void SwipeBehaviour::Reflect(TypeBuilder<SwipeBehaviour>& t) {
    // CurrentSwipeRatio is given a getter only; the ratio is changed through the two animation
    // methods or by touch.
    QRWAbstractBehaviour::Describe(t, "Behaviors", "SwipeBehaviour")
        .Field("Movement", &SwipeBehaviour::Movement)
        .Field("SwipeTriggerThreshold", &SwipeBehaviour::SwipeTriggerThreshold)
        .Field("AutoSwipeElement", &SwipeBehaviour::AutoSwipeElement)
        .Field("OnlySwipeElementWhenAllowed", &SwipeBehaviour::OnlySwipeElementWhenAllowed)
        .Field("SwipeAnimDuration", &SwipeBehaviour::SwipeAnimDuration)
        .Field("PlaySwipeOutAnim", &SwipeBehaviour::PlaySwipeOutAnim)
        .Field("PlaySwipeInAnim", &SwipeBehaviour::PlaySwipeInAnim)
        .Property("CurrentSwipeRatio", &SwipeBehaviour::CurrentSwipeRatio)
        .Method("GoToPosition", &SwipeBehaviour::GoToPosition, {"targetRatio"})
        .Method("GoToNewPosition", &SwipeBehaviour::GoToNewPosition);
}

}  // namespace Framework::UI

// Counterpart of the CELLBLOCK_EXTERN_TYPE line that closes the header.
CELLBLOCK_INSTANTIATE_TYPE(::Framework::UI::SwipeBehaviour)
