#pragma once
// The baked wall chains of a room, kept with the room view for the level tools that fill
// them; nothing of the running game reads them.
//   WALL_ORIENTATION  NONE, VERTICALE (the chain runs along x: its walls share one z),
//                     HORIZONTALE (the chain runs along z: its walls share one x)
//   WallCombinaison   combinaison, the static box colliders of one chain (empty when made), and
//                     its orientation (NONE when made)

#include <cstdint>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/sim_engine/StaticBoxCollider2D.h"

namespace Game {

enum class WALL_ORIENTATION : std::int32_t { NONE = 0, VERTICALE = 1, HORIZONTALE = 2 };

struct WallCombinaison {
    std::vector<Engine::Handle<Lockstep::StaticBoxCollider2D>> combinaison;
    WALL_ORIENTATION orientation = WALL_ORIENTATION::NONE;
};

}  // namespace Game
