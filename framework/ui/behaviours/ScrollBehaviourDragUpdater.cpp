/*
 * Passes touches that land on this behaviour's element to the ScrollBehaviour of another element.
 * OnInit subscribes the three private touch handlers through the _hub listener. TouchBegan looks
 * up the target's behaviour and stores it in _scrollBehavior, which TouchMoved and TouchEnded then
 * use, so a begin has to come first for them to reach anything.
 */
#include "framework/ui/behaviours/ScrollBehaviourDragUpdater.h"

#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Framework::UI {

ScrollBehaviourDragUpdater::ScrollBehaviourDragUpdater()
    : _hub([this](GameObject* o, Vector3 p, Vector3) { TouchBegan(o, p); },
           [this](Vector3 t, Vector3 p, Vector3 s, const Engine::RaycastHit& hit) { TouchMoved(t, p, s, hit); },
           [this](GameObject* o, Vector3 p, Vector3 h) { TouchEnded(o, p, h); }) {}

// Also when it was removed without its DestroyBehaviour.
void ScrollBehaviourDragUpdater::OnDestroy() { _hub.Stop(); }

void ScrollBehaviourDragUpdater::Reflect(TypeBuilder<ScrollBehaviourDragUpdater>& t) {
    Describe(t, "Behaviors", "ScrollBehaviourDragUpdater");
}

std::unique_ptr<Engine::Component> ScrollBehaviourDragUpdater::Clone() const {
    // The target is not carried over, so a copy drives nothing until SetTarget is called on it.
    return std::make_unique<ScrollBehaviourDragUpdater>();
}

void ScrollBehaviourDragUpdater::OnInit() {
    if (std::shared_ptr<QuorWin::QRWElement> element = Element()) element->AddBoxCollider();
    _hub.Listen();
}

void ScrollBehaviourDragUpdater::DestroyBehaviour() { _hub.Stop(); }

void ScrollBehaviourDragUpdater::TouchBegan(GameObject* clickedSceneObject, Vector3 touchPosition) {
    std::shared_ptr<QuorWin::QRWElement> target = _target.lock();
    if (!target || !clickedSceneObject || clickedSceneObject != gameObject()) return;
    GameObject* targetObject = target->SceneObject();
    // Looked up again at each touch, so a changed target takes effect with the next one; the
    // handle covers a behaviour destroyed during the drag.
    ScrollBehaviour* behaviour = targetObject ? targetObject->GetComponent<ScrollBehaviour>() : nullptr;
    _scrollBehavior = Engine::MakeHandle(behaviour);
    // Passed on even to a target that listens to the hub: the hub names this element's object,
    // whereas the target counts only touches on its own, hence targetObject.
    if (behaviour) behaviour->TouchBegan(targetObject, touchPosition, Vector3{});
}

// A target that listens has each move and end from the hub already.
void ScrollBehaviourDragUpdater::TouchMoved(Vector3 translation, Vector3 touchPosition, Vector3 startPos,
                                            const Engine::RaycastHit& hit) {
    ScrollBehaviour* target = _scrollBehavior.Get();
    if (target && !target->ListensToHub()) target->TouchMoved(translation, touchPosition, startPos, hit);
}

void ScrollBehaviourDragUpdater::TouchEnded(GameObject* clickedSceneObject, Vector3 touchPosition, Vector3 hitPos) {
    ScrollBehaviour* target = _scrollBehavior.Get();
    if (target && !target->ListensToHub()) target->TouchEnded(clickedSceneObject, touchPosition, hitPos);
}

}  // namespace Framework::UI
