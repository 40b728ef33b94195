#pragma once
// EntityPose: keeps the object the entity views made for a simulated actor, projectile,
// pickup or movable prop where its entity stands in the default runner's current frame: its
// position on the ground plane (x and y of the plane become the world's x and z, at height
// 0). It places the object when it is added and again after each frame's updates. The views
// turn their own parts, so the object itself is not turned. An actor whose view has won
// presents its escape move itself and is no longer placed; an entity missing from the frame
// (or a kind without a place) leaves the object where it is. It only reads the frame.

#include "platform/engine/Behaviour.h"

namespace Game {

class EntityPose final : public Engine::Behaviour {
public:
    // Moves the object to its entity's place; false when there is none to take.
    bool Place();

protected:
    void Awake() override { Place(); }
    void LateUpdate() override { Place(); }
};

}  // namespace Game
