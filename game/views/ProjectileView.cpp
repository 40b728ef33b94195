/*
 * Turns a collision of the linked projectile into an impact effect and a sound, from the
 * subscription made in Awake until OnDestroy clears it, with ImpactEffect choosing the effect's
 * name.
 */
#include "game/views/ProjectileView.h"

#include "framework/app/SoundManager.h"
#include "game/common/Options.h"
#include "game/views/FXManager.h"
#include "game/views/ViewFrame.h"
#include "game/views/internal/LinkedEntity.h"
#include "game/views/internal/QualityTier.h"
#include "platform/engine/GameObject.h"

namespace Game {

void ProjectileView::Awake() {
    // MissHitbox also reads this link, to find out who fired the shot.
    entityViewRoot = Engine::Handle<Lockstep::EntityLink>(gameObject()->GetComponent<Lockstep::EntityLink>());
    _subscriptions.Add(this, &ProjectileView::OnProjectileCollision);
}

void ProjectileView::OnDestroy() { _subscriptions.Clear(); }

const std::string& ProjectileView::ImpactEffect(const Match::EventOnProjectileCollision& e) const {
    // Both tests are needed: a DYNAMIC hit on an entity that is not an actor gets the environment
    // effect.
    const bool onActor = e.hitType() == Match::HIT_TYPE::DYNAMIC && e.target().Type() == Match::EntityTypes::Actor;
    return onActor && Options::Instance()->displayBlood ? FXOnBodyImpact : FXOnEnvImpact;
}

void ProjectileView::OnProjectileCollision(const Match::EventOnProjectileCollision& e) {
    if (!Internal::LinksTo(entityViewRoot.Get(), e.projectile())) return;
    // A contact that maps to (3, 0, 5) puts both effect and sound at (3, 1, 5).
    const Engine::Vector3 position = ViewGround(e.point()) + Engine::Vector3{0, ImpactHeight, 0};
    if (Internal::ViewQualityTier() >= 1)
        if (FXManager* fx = FXManager::Instance()) fx->EmitFX(ImpactEffect(e), 1, position, ViewGround(e.normal()));
    Framework::SoundManager::Instance()->Play(SoundFXOnEnvImpact, position);
}

}  // namespace Game
