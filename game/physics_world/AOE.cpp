// The area effect's blast.

#include "game/physics_world/AOE.h"

namespace Game::PhysicsWorld {

// The blast itself comes with the props' and blasts' own code.
void AOE::Fire(DamagingObjectFireParams params) { (void)params; }

}  // namespace Game::PhysicsWorld
