#pragma once
// An area effect of the engine-physics match world: a data asset that, fired, finds what lies
// around a point, pushes the loose bodies near it and applies its blast model to what lies
// within its range. Melee weapons use one as their damaging object; projectiles and breaking
// props set theirs off.

#include <array>
#include <vector>
#include <string>

#include "game/common/HitEffectModel.h"
#include "game/physics_world/IDamaging.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/Routine.h"

namespace Engine {
class Collider;
}

namespace Game::PhysicsWorld {

class AOE final : public Engine::AssetObject, public IDamaging {
public:
    float range = 2;
    float explosionScanRange = 10;
    float explosionForce = 10;
    HitEffectModel blastEffectModel;
    std::string FXOnShoot;
    std::string FXOnEnvImpact = "FxImpactBulletFire";
    std::string FXOnBodyImpact = "FxImpactBloodRed";
    std::string SoundFXOnEnvImpact;
    std::string SoundFXOnBodyImpact;
    float delay = 0.2f;
    bool canHitOwner = true;
    std::array<Engine::Collider*, 32> sweeps{};
    // Colliders already handled in the current blast (a small list: at most the bypassed ones
    // and the 32 found; its storage is kept between blasts).
    std::vector<const Engine::Collider*> alreadyScannedColliders;

    // An actor's stopping distance with this effect as its weapon's.
    float Range() const override { return range - 0.3f; }
    HitEffectModel& hitEffectModel() override { return blastEffectModel; }
    // Blasts at once, or after `delay` on the parameters' routine host (never when the
    // shooter is gone by then).
    void Fire(DamagingObjectFireParams params) override;
    // The blast: at the start position, or at the shooter for a zero one.
    void Check(const DamagingObjectFireParams& params);

private:
    Engine::Routine FireDelayed(DamagingObjectFireParams params, std::vector<Engine::Collider*> bypass);
};

}  // namespace Game::PhysicsWorld
