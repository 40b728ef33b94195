// The projectile's shot, flight and impact.

#include "game/physics_world/Projectile.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/app/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/common/Options.h"
#include "game/physics_world/Actor.h"
#include "game/physics_world/HierarchyLookup.h"
#include "game/physics_world/HitEffectParams.h"
#include "game/physics_world/LevelManager.h"
#include "game/physics_world/Weapon.h"
#include "game/views/FXManager.h"
#include "game/views/internal/QualityTier.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Object.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Collision.h"

namespace Game::PhysicsWorld {

namespace {

// How far back along the flight an impact's effects land.
constexpr float ImpactPullBack = 0.05f;
// The most a shot leaves to the right of its shooter.
constexpr float MostRightOffset = 0.2f;

}  // namespace

// Runs on the template and leaves it where it is; a call makes at most one copy, and burstIndex
// picks that copy's place in the fan. Without a shooter, weapon or weapon data nothing is spawned.
void Projectile::Fire(DamagingObjectFireParams params) {
    Actor* from = params.shooter;
    Weapon* weapon = params.weapon;
    if (from == nullptr || weapon == nullptr || weapon->data == nullptr) return;
    const WeaponData& data = *weapon->data;
    float angle = 0;
    // Spreads the shots evenly from edge to edge: spread 30 with 3 projectiles gives -15, 0 and
    // 15. A single projectile keeps angle 0, which also avoids dividing by zero.
    if (data.projectilesPerShot > 1)
        angle = -data.spread / 2 + data.spread * static_cast<float>(params.burstIndex) /
                                       static_cast<float>(data.projectilesPerShot - 1);

    const Engine::Transform* body = from->transform();
    const Engine::GameObject* muzzle = weapon->muzzle.Get();
    const Engine::Vector3 muzzleAt = (muzzle != nullptr ? muzzle->transform() : weapon->transform())->position();
    // Only the muzzle's sideways position counts, in the shooter's own space: 0.35 becomes 0.2 and
    // -0.1 becomes 0. Height and depth come from the shooter, so the shot does not start at the
    // muzzle itself.
    const float right = std::clamp(body->InverseTransformPoint(muzzleAt).x, 0.0f, MostRightOffset);
    const Engine::Vector3 origin = body->TransformPoint({right, from->height, 0});

    Engine::Vector3 aim;
    const Engine::GameObject* target = from->target.Get();
    // Only the main player aims at its target. That point is raised by the shooter's height, the
    // same as the origin, so the shot runs level on level ground.
    if (target != nullptr && from->IsMainPlayer())
        aim = target->transform()->position() + target->transform()->up() * from->height;
    else
        aim = from->AimingPoint() + body->forward() * from->LOSDistance;

    const Engine::Vector3 direction = Weapon::Spreadize({0, angle}, aim - origin);
    const Engine::Transform* self = transform();
    // Added after the direction is fixed, so the offset shifts the path without turning it. The
    // axes are the template's, not those of the aim.
    const Engine::Vector3 position = origin + self->right() * data.positionOffset.x +
                                     self->up() * data.positionOffset.y + self->forward() * data.positionOffset.z;
    // The displacement is applied in the aimed frame. Update launches along the copy's forward, so
    // a pitch or yaw here bends the flight as well as the model.
    const Engine::Quaternion rotation =
        Engine::Quaternion::LookRotation(direction) * Engine::Quaternion::Euler(data.forwardDisplacement);

    Engine::Transform* pool = nullptr;
    if (GameManager* game = GameManager::Instance())
        if (Engine::GameObject* poolObject = game->projectilePool.Get()) pool = poolObject->transform();
    Engine::GameObject* copy = Engine::Object::Instantiate(gameObject(), pool, position, rotation);
    if (auto* projectile = copy->GetComponent<Projectile>()) projectile->Init(from, weapon->weaponID);
}

void Projectile::Init(Actor* shooterActor, const std::string& weaponIdentifier) {
    shooter = Engine::Handle<Engine::Behaviour>(shooterActor);
    if (rigidbody.Get() == nullptr) rigidbody = Engine::Handle<Engine::Rigidbody>(gameObject()->GetComponent<Engine::Rigidbody>());
    weaponID = weaponIdentifier;
    // The shot starts at the shooter's own body, so without this its first contact could be the
    // shooter. Inactive child colliders are included.
    if (shooterActor != nullptr)
        if (const Engine::CharacterController* controller = shooterActor->characterController.Get())
            for (const Engine::Collider* own : gameObject()->GetComponentsInChildren<Engine::Collider>(true))
                Engine::Physics::IgnoreCollision(own, controller);
    lastValidForward = transform()->forward();
    lastValidPosition = transform()->position();
    spawnPosition = lastValidPosition;
    _spawnTime = Engine::Time::timeSinceLevelLoad();
}

void Projectile::Update() {
    if (!alive) return;
    if (!_launched) {
        _launched = true;
        const auto* from = static_cast<const Actor*>(shooter.Get());
        const float bonus = from != nullptr ? from->stats.projectileSpeed : 0;
        // The launch is an impulse, so mass matters: a total of 20 on a body of mass 2 gives 10
        // units per second.
        if (Engine::Rigidbody* body = rigidbody.Get())
            body->AddForce(transform()->forward() * (speed + bonus), Engine::ForceMode::Impulse);
    }
    if (Engine::Time::timeSinceLevelLoad() - _spawnTime >= lifetime) {
        alive = false;
        Engine::Object::Destroy(gameObject());
    }
}

// Keeps the pose from before the physics step, since the contact can already have turned or
// stopped the body when OnCollisionEnter runs.
void Projectile::FixedUpdate() {
    if (!alive) return;
    lastValidForward = transform()->forward();
    lastValidPosition = transform()->position();
}

Engine::Vector3 Projectile::CorrectImpact(const Engine::Vector3& hitNormal, float separation,
                                          const Engine::Vector3& hitPoint) const {
    const Engine::Vector3 n = hitNormal.normalized();
    const Engine::Vector3 flight = lastValidForward.normalized();
    const float along = Engine::Vector3::Dot(flight, n);
    // Below 0.01 the flight is within about 0.6 degrees of the plane, so a small separation means
    // a long way along it: separation 0.001 with along 0.005 moves the point by 0.2. At exactly 0
    // the division has no result.
    if (std::abs(along) >= 0.01f || along == 0) return hitPoint;
    // The plane through hitPoint + n × separation; the line hitPoint + flight × t.
    return hitPoint + flight * (separation / along);
}

void Projectile::OnCollisionEnter(const Engine::Collision& collision) {
    if (!alive) return;
    Engine::Collider* touched = collision.collider;
    IDamageable* damageable = touched != nullptr ? FirstInHierarchy<IDamageable>(touched->gameObject()) : nullptr;
    const Engine::Vector3 n = lastValidForward.normalized();
    const Engine::ContactPoint& contact = collision.GetContact(0);
    auto* actorHit = dynamic_cast<Actor*>(damageable);
    // For an actor the impact is based on its aiming point, wherever the contact was. For a wall
    // met at z 12 by a flight along z, the pull-back gives 11.95, and a spawn at z 2 then makes
    // hitDist 9.95.
    const Engine::Vector3 base =
        actorHit != nullptr ? actorHit->AimingPoint() : CorrectImpact(n, contact.separation, contact.point);
    const Engine::Vector3 impact = base - lastValidForward * ImpactPullBack;
    // The models read the distance from the spawn point; the push follows the last step.
    const Engine::Vector3 lastStep = impact - lastValidPosition;

    HitEffectParams hit;
    hit.shooter = shooter;
    hit.damageable = damageable;
    hit.pushable = dynamic_cast<IPushable*>(damageable);
    hit.hitDist = (impact - spawnPosition).magnitude();
    hit.hitPoint = impact;
    hit.weaponID = weaponID;
    hit.pushDirection = lastStep.normalized();
    Apply(directHitEffectModel, hit);

    if (Internal::ViewQualityTier() >= 1)
        if (FXManager* fx = FXManager::Instance()) {
            const bool blood = actorHit != nullptr && Options::Instance()->displayBlood;
            fx->EmitFX(blood ? FXOnBodyImpact : FXOnEnvImpact, 1, impact, n);
        }
    if (aoe != nullptr) {
        const std::vector<Engine::Collider*> bypass{touched};
        DamagingObjectFireParams blast;
        blast.shooter = static_cast<Actor*>(shooter.Get());
        blast.startPosition = impact;
        blast.damageMultiplier = 0;
        blast.collidersToBypass = &bypass;
        // The projectile is destroyed a few lines below, so a routine of the blast needs a host
        // that does not go with it.
        blast.routineHost = LevelManager::Instance();
        aoe->Fire(blast);
    }
    Framework::SoundManager::Instance()->Play(SoundFXOnEnvImpact, impact);
    Engine::Object::Destroy(gameObject());
    alive = false;
}

// Flight state stays at its defaults, so a copy starts alive and unlaunched, and Init fills in the
// shot's own values. aoe is a plain pointer: copies share the template's area effect and do not
// own it.
std::unique_ptr<Engine::Component> Projectile::Clone() const {
    auto copy = std::make_unique<Projectile>();
    copy->FXOnEnvImpact = FXOnEnvImpact;
    copy->FXOnBodyImpact = FXOnBodyImpact;
    copy->SoundFXOnEnvImpact = SoundFXOnEnvImpact;
    copy->speed = speed;
    copy->directHitEffectModel = directHitEffectModel;
    copy->aoe = aoe;
    copy->lifetime = lifetime;
    return copy;
}

}  // namespace Game::PhysicsWorld
