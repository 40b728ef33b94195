#pragma once
// A marker on a sign that points at an actor of the engine-physics match world: the actor it
// is assigned to and the kind of actor it looks for. It has no behaviour of its own.

#include "game/common/MainPlayer.h"
#include "platform/engine/Behaviour.h"

namespace Game {

// The kinds of actor of the engine-physics match world.
enum class ACTOR_TYPES : int { INMATE = 0, COP = 1 };

class TargetSign final : public Engine::Behaviour {
public:
    ActorHandle assignedActor;
    ACTOR_TYPES typeToFind = ACTOR_TYPES::INMATE;
};

}  // namespace Game
