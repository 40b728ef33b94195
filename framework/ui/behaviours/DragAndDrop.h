#pragma once
// Reports a one-finger drag that begins on its element to the element's script, which moves
// things itself. Positions are the touch's pixels from the bottom left as a 2D vector:
//   "OnDragStart" (element, position, touched scene object)  a touch begins on the element;
//   "OnDragMove" (element, position, translation)           every move of the drag
//                                                            (pixels since the hub's
//                                                            previous position);
//   "OnDragOutTarget" (element, position)                   the finger leaves the object
//                                                            the drag began on;
//   "OnDragReenterTarget" (element, position)               it comes back over it;
//   "OnDragEnd" (element, position, object under the finger or none)  the drag ends.
//
// A drag begins only on the element's own scene object while the element has had its
// OnInit, is visible, takes user interaction and its object is active. Every touch the hub
// reports moves or ends a drag in progress, whichever finger it is; nothing is reported while
// the element is hidden or takes no interaction. The object under the finger is the hub's
// raycast hit.
//
// It listens to the touch hub from its OnInit until its component is destroyed. Main
// thread only.

#include <memory>

#include "framework/ui/behaviours/HubTouchListener.h"
#include "framework/ui/toolkit/elements/QRWAbstractBehaviour.h"
#include "platform/engine/Handle.h"

namespace Framework::UI {

class DragAndDrop : public QuorWin::QRWAbstractBehaviour {
public:
    using GameObject = Engine::GameObject;
    using Vector3 = Engine::Vector3;

    DragAndDrop();

    static void Reflect(TypeBuilder<DragAndDrop>& t);

    // Adds the element's box collider and starts listening to the hub.
    void OnInit() override;

    // The object the drag began on, or nullptr.
    GameObject* target() const { return _target.Get(); }
    bool started() const { return _started; }
    bool inTarget() const { return _inTarget; }

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void OnDestroy() override;

private:
    void TouchBegan(GameObject* clickedSceneObject, Vector3 touchPosition);
    void TouchMoved(Vector3 translation, Vector3 touchPosition, const Engine::RaycastHit& hit);
    void TouchEnded(GameObject* clickedSceneObject, Vector3 touchPosition);
    // The element while it is visible and takes user interaction; nullptr otherwise.
    std::shared_ptr<QuorWin::QRWElement> Responsive() const;

    Engine::Handle<GameObject> _target;
    bool _started = false;
    bool _inTarget = false;
    HubTouchListener _hub;
};

}  // namespace Framework::UI
