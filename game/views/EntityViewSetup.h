#pragma once
// EntityViewSetup: what the match presentation registers with the simulation package's
// entity views at start-up: the walk over a frame's presented entities (the actors,
// projectiles, pickups and dynamic destructibles, each with its view template; weapons are
// shown by their actor's view) and a view factory for each of those kinds: the actor view
// with its parts, the projectile view, the pickup view and the dynamic destructible view,
// each object kept where its entity stands (EntityPose). Register is idempotent.

#include <cstdint>
#include <vector>

#include "platform/sim/FrameBase.h"
#include "platform/sim_engine/EntityViews.h"

namespace Game {

class EntityViewSetup {
public:
    static void Register();
    // The walk: the frame's entities of the presented kinds, in the frame's walk order.
    static void PresentedEntities(const Lockstep::FrameBase& frame, std::vector<Lockstep::PresentedEntity>& into);
};

}  // namespace Game
