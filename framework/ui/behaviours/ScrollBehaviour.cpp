/*
 * Turns drags on its element into scaled scroll amounts for the script, with an optional fade to
 * zero after release. TouchBegan validates the drag, TouchMoved computes _slideMove only for a
 * validated one, and TouchEnded either clears the move or starts the tween. Touch handlers and
 * tween write the same _slideMove, so a new touch on the element kills the fade it holds first.
 */
#include "framework/ui/behaviours/ScrollBehaviour.h"

#include <array>

#include "core/PlatformHelper.h"
#include "framework/ui/behaviours/BehaviourTouch.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/engine/Screen.h"
#include "platform/tween/Tweens.h"

namespace Framework::UI {

ScrollBehaviour::ScrollBehaviour()
    : _hub([this](GameObject* o, Vector3 p, Vector3 h) { TouchBegan(o, p, h); },
           [this](Vector3 t, Vector3 p, Vector3 s, const Engine::RaycastHit& hit) { TouchMoved(t, p, s, hit); },
           [this](GameObject* o, Vector3 p, Vector3 h) { TouchEnded(o, p, h); }) {}

// Also when it was removed without its DestroyBehaviour.
void ScrollBehaviour::OnDestroy() { _hub.Stop(); }

void ScrollBehaviour::Reflect(TypeBuilder<ScrollBehaviour>& t) { Describe(t, "Behaviors", "ScrollBehaviour"); }

// Carries the settings only; the touch count, the current move and the hub subscription begin anew
// in the copy.
std::unique_ptr<Engine::Component> ScrollBehaviour::Clone() const {
    auto copy = std::make_unique<ScrollBehaviour>();
    copy->Direction = Direction;
    copy->DragTime = DragTime;
    copy->DragEase = DragEase;
    return copy;
}

void ScrollBehaviour::OnInit() {
    if (std::shared_ptr<QuorWin::QRWElement> element = Element()) element->AddBoxCollider();
    _hub.Listen();
    _dpi = Engine::Screen::dpi();
    // TouchMoved divides by this value, so a reported density of 0 has to be replaced.
    if (_dpi == 0) _dpi = PlatformHelper::IsTouchDevice() ? TouchDeviceDpi : OtherDeviceDpi;
}

void ScrollBehaviour::DestroyBehaviour() { _hub.Stop(); }

void ScrollBehaviour::ReportScroll() {
    if (std::shared_ptr<QuorWin::QRWElement> element = Element()) {
        const std::array<Any, 1> args{Any(_slideMove)};
        element->TryCallFunction("OnScroll", args);
    }
}

void ScrollBehaviour::TouchBegan(GameObject* clickedSceneObject, Vector3 touchPosition, Vector3) {
    std::shared_ptr<QuorWin::QRWElement> element = Element();
    if (!element || !clickedSceneObject || clickedSceneObject != element->SceneObject()) return;
    if (!BehaviourTouch::InsideScreenRect(*element, touchPosition)) return;
    // Only the first finger down announces a start; later ones just raise the count.
    if (_currentlyTouched == 0) element->TryCallFunction("OnTouchStarted");
    _moveValidated = true;
    ++_currentlyTouched;
    if (_tween) {
        _tween->Kill();
        _tween = nullptr;
    }
    _slideMove = Vector2::zero();
    // Reports the zero, so the script's latest amount is no longer one from the interrupted fade.
    ReportScroll();
}

void ScrollBehaviour::TouchMoved(Vector3 translation, Vector3, Vector3, const Engine::RaycastHit&) {
    if (!_moveValidated) return;
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    // A share of the screen, divided by the density: 100 pixels across a width of 1000 at 200 dpi
    // give 0.1 / 200 * 1000 = 0.5.
    _slideMove = Vector2{translation.x / width, translation.y / height} / _dpi * 1000.0f;
    if (Direction == QuorWin::QRWScrollMovement::Horizontal) _slideMove.y = 0;
    if (Direction == QuorWin::QRWScrollMovement::Vertical) _slideMove.x = 0;
    ReportScroll();
}

void ScrollBehaviour::TouchEnded(GameObject*, Vector3, Vector3) {
    // Keeps the count from going below zero when a touch ends that never began here.
    if (_currentlyTouched > 0) {
        --_currentlyTouched;
        if (std::shared_ptr<QuorWin::QRWElement> element = Element()) element->TryCallFunction("OnTouchEnded");
    }
    _moveValidated = false;
    if (DragTime == 0) {
        _slideMove = Vector2::zero();
        return;
    }
    // The fade holds the behaviour by handle: once the behaviour is gone it reports nothing.
    const Engine::Handle<ScrollBehaviour> self = Engine::MakeHandle(this);
    Tween::TweenerPtr fade = Tween::Tweens::To(
        [self]() { return self ? self->_slideMove : Vector2::zero(); },
        [self](const Vector2& value) {
            if (!self) return;
            self->_slideMove = value;
            self->ReportScroll();
        },
        Vector2::zero(), DragTime, DragEase);
    // An earlier fade ending later must not forget this one: only the fade held is cleared.
    fade->OnComplete([self, tween = std::weak_ptr<Tween::Tweener>(fade)] {
        // The weak pointer keeps the tweener from owning itself through its own callback.
        if (self && self->_tween == tween.lock()) self->_tween = nullptr;
    });
    _tween = std::move(fade);
}

}  // namespace Framework::UI
