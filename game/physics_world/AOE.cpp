// The area effect's blast.

#include "game/physics_world/AOE.h"

#include <algorithm>

#include "framework/app/SoundManager.h"
#include "game/physics_world/Actor.h"
#include "game/physics_world/HierarchyLookup.h"
#include "game/physics_world/HitEffectParams.h"
#include "game/physics_world/Weapon.h"
#include "game/views/FXManager.h"
#include "game/views/internal/QualityTier.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Waits.h"
#include "platform/engine/physics/Rigidbody.h"

namespace Game::PhysicsWorld {

namespace {

// Lifts the pushed bodies as well as throwing them outward.
constexpr float ExplosionUpwardsModifier = 1.5f;

}  // namespace

void AOE::Fire(DamagingObjectFireParams params) {
    // Without a routine host there is nothing to run the wait on, so the blast comes at once and
    // the delay is dropped.
    if (delay <= 0 || params.routineHost == nullptr) {
        Check(params);
        return;
    }
    // The parameters only point to the caller's list, which may be gone when the delay ends; the
    // routine therefore owns a copy.
    std::vector<Engine::Collider*> bypass;
    if (params.collidersToBypass != nullptr) bypass = *params.collidersToBypass;
    params.routineHost->StartCoroutine(FireDelayed(params, std::move(bypass)));
}

Engine::Routine AOE::FireDelayed(DamagingObjectFireParams params, std::vector<Engine::Collider*> bypass) {
    // The shooter or the weapon may be destroyed during the wait. Handles taken before it give
    // null afterwards, where the raw pointers would dangle.
    const Engine::Handle<Engine::Behaviour> shooter(params.shooter);
    const Engine::Handle<Engine::Behaviour> weapon(params.weapon);
    const Engine::WaitForSeconds wait(delay);
    co_await wait;
    // This also ends a delayed blast that was given no shooter to begin with.
    if (shooter.Get() == nullptr) co_return;
    // A weapon that has gone becomes null, and Check then leaves the hit's weapon id at its
    // default.
    params.weapon = static_cast<Weapon*>(weapon.Get());
    // Points at the copy in this routine's own frame, which lives until Check has returned.
    params.collidersToBypass = &bypass;
    Check(params);
}

void AOE::Check(const DamagingObjectFireParams& params) {
    Actor* shooter = params.shooter;
    // A zero start position means "at the shooter", so it needs one; any other position can blast
    // without a shooter.
    const bool atShooter = params.startPosition == Engine::Vector3::zero();
    if (atShooter && shooter == nullptr) return;
    const Engine::Vector3 centre = atShooter ? shooter->transform()->position() : params.startPosition;
    const bool effects = Internal::ViewQualityTier() >= 1;
    // Null covers both a low quality tier and a missing manager, so the later effects test only
    // this pointer. Sounds do not depend on the tier.
    FXManager* fx = effects ? FXManager::Instance() : nullptr;
    if (fx != nullptr) fx->PlayFX(FXOnShoot, centre, {0, 1, 0});

    // Scans the wider push radius, not the damage range. At most 32 colliders fit in sweeps; those
    // beyond that are left out of the blast.
    const int found = Engine::Physics::OverlapSphereNonAlloc(centre, explosionScanRange, sweeps.data(),
                                                             static_cast<int>(sweeps.size()), Engine::Physics::AllLayers,
                                                             Engine::QueryTriggerInteraction::Ignore);
    alreadyScannedColliders.clear();
    // Bypassed colliders are entered as already handled, so the loop neither pushes nor hits them.
    if (params.collidersToBypass != nullptr)
        alreadyScannedColliders.insert(alreadyScannedColliders.end(), params.collidersToBypass->begin(),
                                       params.collidersToBypass->end());
    // Without a shooter this is null and matches nothing, as null colliders are skipped before the
    // comparison.
    const Engine::Collider* ownController = shooter != nullptr ? shooter->characterController.Get() : nullptr;
    const Engine::Handle<Engine::Behaviour> shooterHandle(shooter);
    for (int i = 0; i < found; ++i) {
        Engine::Collider* collider = sweeps[static_cast<std::size_t>(i)];
        if (collider == nullptr) continue;
        if (std::find(alreadyScannedColliders.begin(), alreadyScannedColliders.end(), collider) !=
                alreadyScannedColliders.end() ||
            (!canHitOwner && collider == ownController))
            continue;
        alreadyScannedColliders.push_back(collider);
        IDamageable* receiver = FirstInHierarchy<IDamageable>(collider->gameObject());
        // The push comes before the range test: with the defaults, a loose body 5 away is pushed
        // (scan 10) but takes no hit (range 2).
        if (Engine::Rigidbody* body = collider->attachedRigidbody())
            body->AddExplosionForce(explosionForce, centre, explosionScanRange, ExplosionUpwardsModifier,
                                    Engine::ForceMode::Impulse);
        // Distance is taken to the collider's nearest point, not its middle: a wide object centred
        // 3 away whose surface is 1.5 away is hit at range 2.
        const Engine::Vector3 p = collider->ClosestPoint(centre);
        const Engine::Vector3 d = p - centre;
        if (d.magnitude() > range) continue;
        HitEffectParams hit;
        hit.shooter = shooterHandle;
        hit.damageable = receiver;
        // Casting a null receiver gives null, so plain scenery goes on with neither a damageable
        // nor a pushable.
        hit.pushable = dynamic_cast<IPushable*>(receiver);
        hit.hitDist = d.magnitude();
        hit.hitPoint = p;
        if (params.weapon != nullptr) hit.weaponID = params.weapon->weaponID;
        hit.pushDirection = d.normalized();
        Apply(blastEffectModel, hit);
        // Whatever is not an actor, breakable props and bare scenery alike, gets the environment
        // effect and sound.
        const bool onActor = dynamic_cast<Actor*>(receiver) != nullptr;
        if (fx != nullptr) fx->PlayFX(onActor ? FXOnBodyImpact : FXOnEnvImpact, p, {0, 1, 0});
        Framework::SoundManager::Instance()->Play(onActor ? SoundFXOnBodyImpact : SoundFXOnEnvImpact, p);
    }
}

}  // namespace Game::PhysicsWorld
