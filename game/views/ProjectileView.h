#pragma once
// ProjectileView: the view of one simulated projectile, on the scene object the entity views
// make for it. It shows where the projectile hits: every projectile view hears every
// projectile collision and keeps those of its own entity (the whole reference). The impact
// is placed at the contact point one unit above the ground. Above the lowest quality level
// one particle of the impact effect is emitted there, facing the contact normal: the body
// effect for a hit on an actor while blood is displayed, the environment effect otherwise.
// The impact sound plays at every quality level, on actors too. Nothing runs per frame, and
// the view only reads the event.

#include <string>

#include "game/common/HitEffectModel.h"
#include "game/views/internal/EventSubscriptions.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "platform/sim_engine/EntityLink.h"
#include "sim/state/Events.h"

namespace Game {

class ProjectileView final : public Engine::Behaviour {
public:
    // Height of the impact above the contact point.
    static constexpr float ImpactHeight = 1.0f;

    // The projectile this object shows (the link the entity views put on the object).
    Engine::Handle<Lockstep::EntityLink> entityViewRoot;
    std::string FXOnEnvImpact = "ImpactFX";
    std::string FXOnBodyImpact = "ImpactFX";
    std::string SoundFXOnEnvImpact;
    // Kept for the engine-physics match world's projectiles; nothing here reads it.
    HitEffectModel directHitEffectModel;
    Engine::Vector3 lastValidForward;

    void OnProjectileCollision(const Match::EventOnProjectileCollision& e);
    // The effect an impact of this kind shows above the lowest quality level.
    const std::string& ImpactEffect(const Match::EventOnProjectileCollision& e) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Internal::EventSubscriptions _subscriptions;
};

}  // namespace Game
