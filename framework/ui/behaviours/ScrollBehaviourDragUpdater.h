#pragma once
// Scrolls another element from this one: a touch that begins on this behaviour's own scene
// object is handed to the ScrollBehaviour of the Target element as if it had begun on the
// target (same position, so it must also lie on the target's screen rectangle), and the
// hub's moves follow it there.
//
// The target's ScrollBehaviour hears the hub's moves and touch ends itself while it listens
// to the hub; the updater then leaves them to it, so each move is reported once and each end
// reaches it once (one touch fewer, one momentum fade). A target behaviour that does not
// listen gets them from here.
//
// It listens to the touch hub from its OnInit until DestroyBehaviour or its own destruction.
// Main thread only.

#include <memory>

#include "framework/ui/behaviours/HubTouchListener.h"
#include "framework/ui/behaviours/ScrollBehaviour.h"
#include "framework/ui/toolkit/elements/QRWAbstractBehaviour.h"
#include "platform/engine/Handle.h"

namespace Framework::UI {

class ScrollBehaviourDragUpdater : public QuorWin::QRWAbstractBehaviour {
public:
    using GameObject = Engine::GameObject;
    using Vector3 = Engine::Vector3;

    ScrollBehaviourDragUpdater();

    static void Reflect(TypeBuilder<ScrollBehaviourDragUpdater>& t);

    // The element whose ScrollBehaviour is driven; none by default.
    std::shared_ptr<QuorWin::QRWElement> Target() const { return _target.lock(); }
    void SetTarget(const std::shared_ptr<QuorWin::QRWElement>& target) { _target = target; }
    // The target's ScrollBehaviour found at the last touch begun here (kept afterwards), or
    // nullptr.
    ScrollBehaviour* scrollBehavior() const { return _scrollBehavior.Get(); }

    // Adds the element's box collider and starts listening to the hub.
    void OnInit() override;
    void DestroyBehaviour() override;

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void OnDestroy() override;

private:
    void TouchBegan(GameObject* clickedSceneObject, Vector3 touchPosition);
    void TouchMoved(Vector3 translation, Vector3 touchPosition, Vector3 startPos, const Engine::RaycastHit& hit);
    void TouchEnded(GameObject* clickedSceneObject, Vector3 touchPosition, Vector3 hitPos);

    std::weak_ptr<QuorWin::QRWElement> _target;
    Engine::Handle<ScrollBehaviour> _scrollBehavior;
    HubTouchListener _hub;
};

}  // namespace Framework::UI
