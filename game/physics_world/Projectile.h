#pragma once
// The flying damaging object of the engine-physics match world. A weapon asks the projectile
// template to fire: a copy is made under the game manager's projectile pool, aimed from the
// shooter's aiming height (at most 0.2 to its right) at its auto-aim target or along its line
// of sight, turned by its place in the shot's fan, and launched on its first frame. The copy
// never touches its shooter's controller. On its first contact it applies its hit model to
// what it touched (at the distance flown since it was spawned), shows an impact effect, sets
// off its area effect, plays its sound and is destroyed; a copy that has hit nothing after
// `lifetime` seconds is destroyed too.

#include <array>
#include <memory>
#include <string>

#include "game/common/HitEffectModel.h"
#include "game/physics_world/IDamaging.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/physics/Rigidbody.h"

namespace Game::PhysicsWorld {

class Projectile final : public Engine::Behaviour, public IDamaging {
public:
    std::string FXOnEnvImpact = "ImpactFX";
    std::string FXOnBodyImpact = "ImpactFX";
    std::string SoundFXOnEnvImpact;
    float speed = 0;
    Engine::Handle<Engine::Rigidbody> rigidbody;
    HitEffectModel directHitEffectModel;
    // The area effect set off at the impact, or none.
    IDamaging* aoe = nullptr;
    bool alive = true;
    Engine::Vector3 lastValidForward{};
    Engine::Vector3 lastValidPosition{};
    std::array<Engine::Collider*, 32> overlapSphereColliders{};
    // Who fired (an Actor).
    Engine::Handle<Engine::Behaviour> shooter;
    std::string weaponID;
    // Seconds after its spawn a copy that has hit nothing is destroyed.
    float lifetime = 10;
    // Where the copy was spawned; hit models read the distance from here.
    Engine::Vector3 spawnPosition{};

    float Range() const override { return 10; }
    HitEffectModel& hitEffectModel() override { return directHitEffectModel; }
    // Spawns one copy of this template for the shot's projectile.
    void Fire(DamagingObjectFireParams params) override;
    void Init(Actor* shooterActor, const std::string& weaponIdentifier);
    // The point where the flight line through hitPoint meets the plane through hitPoint moved
    // by separation along hitNormal, when the flight runs nearly along that plane; otherwise
    // hitPoint.
    Engine::Vector3 CorrectImpact(const Engine::Vector3& hitNormal, float separation,
                                  const Engine::Vector3& hitPoint) const;

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    bool _launched = false;
    float _spawnTime = 0;
};

}  // namespace Game::PhysicsWorld
