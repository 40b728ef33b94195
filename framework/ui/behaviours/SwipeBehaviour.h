#pragma once
// An element behaviour that lets one finger drag its element along an axis and, on release,
// either change the page (the element leaves to the side it was dragged to and comes back in
// from the other) or spring back. The element's script follows every step (each call skipped
// when the script lacks the function; the script gets the element, then this behaviour):
//
//   "OnSwipeUpdate"(change)                    the ratio moved by `change` on the followed axis;
//                                              from a touch move, true accepts the swipe (and,
//                                              with OnlySwipeElementWhenAllowed, lets the
//                                              element follow); from an animation step the
//                                              answer is not used
//   "OnSwipeReleased"(direction, pageChanges)  the finger was lifted
//   "OnSwipeTransition"(direction)             the element is out, between the two legs of a
//                                              page change
//   "OnSwipeEnd"(direction, pageChanged)       the animation is over
//
// The ratio is the element's offset as a share of its size; a drag across the whole screen
// width is a ratio of 1 for an element drawn at its own size. A release beyond
// SwipeTriggerThreshold, or after "OnSwipeUpdate" last answered true, changes the page. While
// a page change runs, touches are ignored; a spring-back may be interrupted by a new touch.
// The element rests where it was when first touched and does not follow later layout changes.

#include <memory>

#include "framework/ui/input/Finger.h"
#include "framework/ui/toolkit/elements/QRWAbstractBehaviour.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Sequence.h"

namespace Framework::UI {

enum class SwipeDirection : std::int32_t { Top = 0, Right = 1, Bottom = 2, Left = 3 };

class SwipeBehaviour : public QuorWin::QRWAbstractBehaviour {
public:
    // The axis followed; with Unrestricted or Custom the ratio never changes.
    QuorWin::QRWScrollMovement Movement = QuorWin::QRWScrollMovement::Horizontal;
    float SwipeTriggerThreshold = 0.5f;
    // The behaviour moves the element itself.
    bool AutoSwipeElement = true;
    // With AutoSwipeElement, the element follows the finger only while "OnSwipeUpdate"
    // answers true.
    bool OnlySwipeElementWhenAllowed = false;
    // Seconds of each leg of an animation.
    float SwipeAnimDuration = 0.3f;
    bool PlaySwipeOutAnim = true;
    bool PlaySwipeInAnim = true;

    Engine::Vector2 CurrentSwipeRatio() const { return _swipeRatio; }
    bool IsBeingSwiped() const { return _isBeingSwiped; }
    // A page change is running.
    bool IsAnimLocked() const { return _animLocked; }

    // The spring-back: the ratio eases to `targetRatio` (OutQuad), then "OnSwipeEnd" with false.
    void GoToPosition(float targetRatio);
    // The page change: out to the side of the ratio's sign, "OnSwipeTransition", in from the
    // other side, "OnSwipeEnd" with true. Nothing while the ratio is 0.
    void GoToNewPosition();

    // Gives the element a box collider and listens to the hub.
    void OnInit() override;
    // Kills a running page change and stops listening.
    void DestroyBehaviour() override;
    std::unique_ptr<Engine::Component> Clone() const override;

    static void Reflect(TypeBuilder<SwipeBehaviour>& t);

protected:
    void OnDestroy() override;

private:
    void OnTouchBegan(Engine::GameObject* touched, Engine::Vector3 position, Engine::Vector3 hit);
    void OnTouchMoved(Engine::Vector3 translation, Engine::Vector3 position, Engine::Vector3 start,
                      const Engine::RaycastHit& hit);
    void OnTouchEnded(Engine::GameObject* touched, Engine::Vector3 position, Engine::Vector3 hit);
    // The ratio on the followed axis (x for Horizontal, y otherwise).
    float FollowedRatio() const;
    // Sets the followed component of the ratio; the change on the followed axis.
    float SetRatio(float value);
    // The setter of the animations: the ratio, the element placed, "OnSwipeUpdate".
    void RatioStep(float value);
    // The element at its rest position moved by the ratio times its size.
    void Place();
    void Unsubscribe();
    void KillSequence();
    // A tween setter or callback that acts only while this behaviour lives.
    template <class F>
    auto WhileAlive(F f);

    Engine::Vector2 _swipeRatio;
    Engine::Vector3 _initPosition;
    bool _isPositionInitialized = false;
    bool _isBeingSwiped = false;
    bool _animLocked = false;
    bool _lastSwipeUpdateResult = false;
    SwipeDirection _directionResult = SwipeDirection::Left;
    Tween::SequencePtr _animationSequence;

    Finger::OnClickEvent::HandlerType _began;
    Finger::OnSlideEvent::HandlerType _moved;
    Finger::OnClickEvent::HandlerType _ended;
};

}  // namespace Framework::UI

template <>
struct Framework::TypeDescription<Framework::UI::SwipeDirection> {
    static void Describe(TypeBuilder<Framework::UI::SwipeDirection>& t) {
        using E = Framework::UI::SwipeDirection;
        t.Name("Behaviors", "SwipeDirection")
            .Value("Top", E::Top)
            .Value("Right", E::Right)
            .Value("Bottom", E::Bottom)
            .Value("Left", E::Left);
    }
};

CELLBLOCK_EXTERN_TYPE(::Framework::UI::SwipeBehaviour)
