/*
 * Copies an entity's simulated ground position onto the object that shows it. Place goes from the
 * object's EntityLink to an entity reference, from there to a Transform2D in the current frame,
 * and writes the result as a world position. A missing link, frame or record makes it return false
 * with the object unmoved.
 */
#include "game/views/EntityPose.h"

#include "game/views/ActorView.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/sim_engine/EntityLink.h"
#include "sim/state/EntityRef.h"
#include "sim/state/Frame.h"

namespace Game {

namespace {

// The simulated place of the entity, or null.
const Lockstep::Transform2D* EntityPoseOf(Match::Frame& frame, const Match::EntityRef& ref) {
    // The type picks which typed reference and which getter apply. The pointer returned leads into
    // the frame's own record, so Place uses it at once and does not keep it.
    switch (ref.Type()) {
        case Match::EntityTypes::Actor: {
            const Match::Actor* actor = frame.GetActor(Match::EntityRefActor(ref));
            return actor != nullptr ? &actor->Transform2D : nullptr;
        }
        case Match::EntityTypes::Projectile: {
            const Match::Projectile* projectile = frame.GetProjectile(Match::EntityRefProjectile(ref));
            return projectile != nullptr ? &projectile->Transform2D : nullptr;
        }
        case Match::EntityTypes::Pickup: {
            const Match::Pickup* pickup = frame.GetPickup(Match::EntityRefPickup(ref));
            return pickup != nullptr ? &pickup->Transform2D : nullptr;
        }
        case Match::EntityTypes::DynamicDestructible: {
            const Match::DynamicDestructible* prop = frame.GetDynamicDestructible(Match::EntityRefDynamicDestructible(ref));
            return prop != nullptr ? &prop->Transform2D : nullptr;
        }
        default:
            return nullptr;
    }
}

}  // namespace

bool EntityPose::Place() {
    const auto* link = gameObject()->GetComponent<Lockstep::EntityLink>();
    Match::Frame* frame = ViewFrame();
    if (link == nullptr || frame == nullptr) return false;
    // Tested before any move, so that once win is set this component no longer overwrites the
    // position.
    if (const ActorView* view = gameObject()->GetComponent<ActorView>(); view != nullptr && view->win) return false;
    const Lockstep::Transform2D* pose = EntityPoseOf(*frame, Match::EntityRef::FromEntityId(link->EntityRef()));
    if (pose == nullptr) return false;
    transform()->SetPosition(ViewGround(pose->Position));
    return true;
}

}  // namespace Game
