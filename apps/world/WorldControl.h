#pragma once
// What the program does in place of the bots' brain, which is not part of this world, and
// the main player's aim for --fire.

#include <array>

#include "game/flow/input/VirtualAxis.h"
#include "game/physics_world/Actor.h"

namespace WorldApp {

using Game::PhysicsWorld::Actor;

// Walks the cops towards the main player, up to the range of their guns, on the navigation
// mesh.
void ChasePlayer(const Actor* player);

// The aim stick of the main player, pointed at his auto-aim target (released without one).
class FireControl {
public:
    FireControl();
    ~FireControl();
    FireControl(const FireControl&) = delete;
    FireControl& operator=(const FireControl&) = delete;

    // Towards the auto-aim target; without one in his sight cone, towards the nearest cop in
    // his line-of-sight distance, which then becomes the target as he turns.
    void Aim(Actor* player);

private:
    std::array<Game::VirtualAxis, 2> _axes{Game::VirtualAxis("Mouse X"), Game::VirtualAxis("Mouse Y")};
};

}  // namespace WorldApp
