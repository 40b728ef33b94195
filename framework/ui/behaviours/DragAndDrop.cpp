/*
 * Turns the touch hub's three callbacks into script calls on the element. A touch that passes the
 * checks opens the drag and stores the touched object as the target; moves compare the object
 * under the finger with that target and report crossings; the end is reported and then clears it.
 * Moves and ends that arrive with no drag open are dropped.
 */
#include "framework/ui/behaviours/DragAndDrop.h"

#include <array>

#include "framework/ui/behaviours/BehaviourTouch.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Framework::UI {

// The handlers capture a bare this, so they must not be called once the object is gone; OnDestroy
// stops the hub.
DragAndDrop::DragAndDrop()
    : _hub([this](GameObject* o, Vector3 p, Vector3) { TouchBegan(o, p); },
           [this](Vector3 t, Vector3 p, Vector3, const Engine::RaycastHit& hit) { TouchMoved(t, p, hit); },
           [this](GameObject* o, Vector3 p, Vector3) { TouchEnded(o, p); }) {}

void DragAndDrop::OnDestroy() { _hub.Stop(); }

void DragAndDrop::Reflect(TypeBuilder<DragAndDrop>& t) { Describe(t, "Behaviors", "DragAndDrop"); }

// Builds a new object instead of copying this one, so the clone's hub handlers are bound to the
// clone and no drag state carries over.
std::unique_ptr<Engine::Component> DragAndDrop::Clone() const { return std::make_unique<DragAndDrop>(); }

void DragAndDrop::OnInit() {
    if (std::shared_ptr<QuorWin::QRWElement> element = Element()) element->AddBoxCollider();
    _hub.Listen();
}

std::shared_ptr<QuorWin::QRWElement> DragAndDrop::Responsive() const {
    std::shared_ptr<QuorWin::QRWElement> element = Element();
    if (!element || !element->Visible() || !element->UserInteractionEnabled()) return nullptr;
    return element;
}

void DragAndDrop::TouchBegan(GameObject* clickedSceneObject, Vector3 touchPosition) {
    std::shared_ptr<QuorWin::QRWElement> element = Responsive();
    if (!element || !element->HasCalledOnInit() || !element->SceneObjectActiveInHierarchy()) return;
    if (!clickedSceneObject || clickedSceneObject != element->SceneObject()) return;
    _started = true;
    if (!_target) _target = Engine::MakeHandle(clickedSceneObject);
    if (!_target) return;
    const std::array<Any, 2> args{Any(BehaviourTouch::Flat(touchPosition)), Any(clickedSceneObject)};
    element->TryCallFunction("OnDragStart", args);
    // The finger starts over the target, so the first move off it counts as leaving.
    _inTarget = true;
}

void DragAndDrop::TouchMoved(Vector3 translation, Vector3 touchPosition, const Engine::RaycastHit& hit) {
    if (!_started) return;
    std::shared_ptr<QuorWin::QRWElement> element = Responsive();
    if (!element) return;
    GameObject* target = _target.Get();
    const Any position(BehaviourTouch::Flat(touchPosition));
    // If the target no longer exists, OnDragMove stops, and the comparison below treats the finger
    // as outside it.
    if (target) {
        const std::array<Any, 2> args{position, Any(BehaviourTouch::Flat(translation))};
        element->TryCallFunction("OnDragMove", args);
    }
    GameObject* under = BehaviourTouch::ObjectOf(hit);
    const std::array<Any, 1> args{position};
    // Crossings are reported on change, not on each move. With target, other, nothing, target
    // under the finger, OnDragOutTarget fires on the second move, the third adds no crossing, and
    // OnDragReenterTarget fires on the fourth.
    if (_inTarget) {
        if (under && under == target) return;
        element->TryCallFunction("OnDragOutTarget", args);
        _inTarget = false;
    } else if (under && under == target) {
        element->TryCallFunction("OnDragReenterTarget", args);
        _inTarget = true;
    }
}

void DragAndDrop::TouchEnded(GameObject* clickedSceneObject, Vector3 touchPosition) {
    if (!_started) return;
    std::shared_ptr<QuorWin::QRWElement> element = Responsive();
    if (!element) return;
    if (_target) {
        const std::array<Any, 2> args{Any(BehaviourTouch::Flat(touchPosition)), Any(clickedSceneObject)};
        element->TryCallFunction("OnDragEnd", args);
    }
    // Cleared after the script call, so target() and started() still describe the drag while
    // OnDragEnd is being sent.
    _target = nullptr;
    _started = false;
}

}  // namespace Framework::UI
