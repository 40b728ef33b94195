#pragma once
// The kit's event camera: placed next to a camera, it casts a ray through the pointer every
// frame (the first touch when the screen is touched, else the mouse) against the colliders
// of its receiver layers and keeps what it hit, for the kit's own event handling.
//
// It also forwards drags to scroll views: a first touch that begins on a collider whose
// object has an enabled drag-scroll component with a scroll view presses that view; every later frame
// of the touch drags it by the finger's move (turned into the view object's parent space
// through this camera), and the touch's end or cancel releases it.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Vector3.h"

namespace Widgets {

class EventCamera : public Engine::Behaviour {
public:
    // The hit of the latest pointer cast of any event camera; all zero before the first,
    // after a miss, and once the collider hit has been destroyed.
    static Engine::RaycastHit lastHit();
    // Casts through the screen point `position` with the first live event camera; false and
    // an all-zero hit when there is none or nothing is hit.
    static bool Raycast(const Engine::Vector3& position, Engine::RaycastHit& hit);

    int eventReceiverMask() const { return _eventReceiverMask; }
    void SetEventReceiverMask(int mask) { _eventReceiverMask = mask; }

    // This camera's cast through the screen point; without a camera on its object, a miss.
    bool Cast(const Engine::Vector3& position, Engine::RaycastHit& hit) const;

    void Update() override;
    void OnDestroy() override;
    std::unique_ptr<Engine::Component> Clone() const override;

private:
    void ForwardDrag(const Engine::Vector3& pointer, const Engine::RaycastHit& hit);

    int _eventReceiverMask = Engine::Physics::AllLayers;
    // The scroll view pressed by the first touch, and the touch's last world point.
    Engine::Handle<Engine::Component> _dragged;
    Engine::Vector3 _lastWorldPoint;
};

}  // namespace Widgets
