#pragma once
// The kit's event camera: placed next to a camera, it casts a ray through the pointer every
// frame (the first touch when the screen is touched, else the mouse) against the colliders
// of its receiver layers and keeps what it hit, for the kit's own event handling.

#include "platform/engine/Behaviour.h"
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
    int _eventReceiverMask = Engine::Physics::AllLayers;
};

}  // namespace Widgets
