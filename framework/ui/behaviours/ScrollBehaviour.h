#pragma once
// Turns one-finger drags on its element into scroll steps for the element's script, which
// does the scrolling itself:
//   "OnTouchStarted" (element)         a touch begins inside the element while no other
//                                      touch on it is in progress;
//   "OnScroll" (element, 2D vector)    at the touch's start (zero), at every move, and at
//                                      every step of the momentum fade after the release;
//   "OnTouchEnded" (element)           a touch ends while touches on the element are counted.
//
// A move of (dx, dy) pixels is reported as (dx / screen width, dy / screen height) / density
// × 1000, the density being the screen's dots per inch (160 on a touch device and 96
// elsewhere when the screen reports none); Horizontal drops the vertical part, Vertical the
// horizontal one. A touch counts only when it begins on the element's scene object and inside
// its screen rectangle (lower edges inside, upper edges outside), so the collider's enlarged
// margin starts nothing. Every touch end the hub reports, wherever it happens, ends the
// reported moves and starts a fade of the last vector to zero over DragTime with DragEase (0:
// the vector is zeroed at once and nothing is reported). An earlier fade that still runs is
// not stopped by a new one; a touch that begins inside the element stops the latest.
// "OnTouchStarted" and "OnTouchEnded" are called without an argument list (the script gets
// the element and one empty argument).
//
// It listens to the touch hub from its OnInit until DestroyBehaviour or its own destruction.
// A fade that outlives the behaviour reports nothing. Main thread only.

#include <memory>

#include "framework/ui/behaviours/HubTouchListener.h"
#include "framework/ui/toolkit/elements/QRWAbstractBehaviour.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweener.h"

namespace Framework::UI {

class ScrollBehaviour : public QuorWin::QRWAbstractBehaviour {
public:
    using GameObject = Engine::GameObject;
    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;

    // Densities used when the screen reports 0 dots per inch.
    static constexpr float TouchDeviceDpi = 160;
    static constexpr float OtherDeviceDpi = 96;

    QuorWin::QRWScrollMovement Direction = QuorWin::QRWScrollMovement::Unrestricted;
    float DragTime = 0.3f;
    Tween::Ease DragEase = Tween::Ease::OutSine;

    ScrollBehaviour();

    static void Reflect(TypeBuilder<ScrollBehaviour>& t);

    // Adds the element's box collider, reads the density and starts listening to the hub.
    void OnInit() override;
    void DestroyBehaviour() override;

    // The three steps of a touch, as the hub reports them (also driven by
    // ScrollBehaviourDragUpdater for touches that begin on another element).
    void TouchBegan(GameObject* clickedSceneObject, Vector3 touchPosition, Vector3 hitPos);
    void TouchMoved(Vector3 translation, Vector3 touchPosition, Vector3 startPos, const Engine::RaycastHit& hit);
    void TouchEnded(GameObject* clickedSceneObject, Vector3 touchPosition, Vector3 hitPos);

    // Whether the hub's own touch ends reach this behaviour.
    bool ListensToHub() const { return _hub.Listening(); }
    Vector2 SlideMove() const { return _slideMove; }
    int CurrentlyTouched() const { return _currentlyTouched; }
    float Dpi() const { return _dpi; }
    bool IsFading() const { return _tween && _tween->IsActive(); }

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void OnDestroy() override;

private:
    void ReportScroll();

    Vector2 _slideMove;
    Tween::TweenerPtr _tween;
    bool _moveValidated = false;
    float _dpi = OtherDeviceDpi;
    int _currentlyTouched = 0;
    HubTouchListener _hub;
};

}  // namespace Framework::UI
