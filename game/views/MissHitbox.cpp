/*
 * Shows the actor view's miss effect when a shot leaves the trigger volume, after IsOwnShot has
 * followed the shot's entity link to its simulated projectile and compared the shooter with the
 * actor the view is linked to.
 */
#include "game/views/MissHitbox.h"

#include "game/views/ProjectileView.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/GameObject.h"
#include "platform/sim_engine/EntityLink.h"
#include "sim/state/EntityRef.h"
#include "sim/state/Frame.h"

namespace Game {

void MissHitbox::OnTriggerExit(Engine::Collider* other) {
    if (other == nullptr || other->gameObject()->layer() != ShotLayer) return;
    ActorView* view = _actorView.Get();
    if (view == nullptr || IsOwnShot(*view, *other)) return;
    view->ShowMissEffect();
}

bool MissHitbox::IsOwnShot(const ActorView& view, const Engine::Collider& shot) {
    const auto* projectileView = shot.gameObject()->GetComponent<ProjectileView>();
    const Lockstep::EntityLink* shotLink = projectileView != nullptr ? projectileView->entityViewRoot.Get() : nullptr;
    const Lockstep::EntityLink* actorLink = view.entityViewRoot.Get();
    Match::Frame* frame = ViewFrame();
    // A shot that cannot be traced to an actor counts as foreign, so it still shows the miss
    // effect.
    if (shotLink == nullptr || actorLink == nullptr || frame == nullptr) return false;
    const Match::EntityRef ref = Match::EntityRef::FromEntityId(shotLink->EntityRef());
    // The type is tested before the reference is narrowed to a projectile reference.
    if (ref.Type() != Match::EntityTypes::Projectile) return false;
    const Match::Projectile* projectile = frame->GetProjectile(Match::EntityRefProjectile(ref));
    return projectile != nullptr && projectile->Fields.shooter == Match::EntityRef::FromEntityId(actorLink->EntityRef());
}

}  // namespace Game
