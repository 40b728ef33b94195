/*
 * Moves a projectile one tick at a time and turns what it sweeps over into impacts. Update flies
 * the step, queries the swept box, sorts the hits and hands the first one that counts to the
 * collision methods, which cast the area effect, raise the event and end the projectile.
 * previousPos ties these steps together: it is the start of the sweep, the origin of the sorting
 * and the base of the push direction.
 */
#include "sim/systems/data/ProjectileData.h"

#include <cstdint>

#include "platform/sim/Assert.h"
#include "platform/sim/FPMath.h"
#include "platform/sim/FPVector2.h"
#include "platform/sim/Hit2D.h"
#include "platform/sim/PhysicsWorld2D.h"
#include "sim/state/Frame.h"
#include "sim/systems/Utils.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/data/LayerData.h"

namespace Match {

namespace {

using Lockstep::FPMath;
using Lockstep::Hit2D;


}  // namespace

void ProjectileData::ProjectileCreation(Frame& f, Projectile* projectile) const {
    (void)f;
    // Update overwrites this as it starts, so the value set here holds only until the first tick
    // of flight.
    projectile->Fields.previousPos = projectile->Transform2D.Position;
}

void ProjectileData::Update(Frame& f, Projectile* projectile) const {
    ProjectileFields& fields = projectile->Fields;
    Lockstep::Transform2D& transform = projectile->Transform2D;
    // Saved before the move; the sweep, the sort and the push direction all measure from it.
    fields.previousPos = transform.Position;
    // With speed 40 and a DeltaTime of 0.05 the step is 2 units long.
    const FPVector2 delta = Utils::Facing(transform.Rotation) * speed * f.DeltaTime();
    transform.Position += delta;
    // Also true for a step that fixed-point rounding reduces to nothing.
    if (transform.Position == fields.previousPos) {
        return;
    }

    // The box swept this tick: `size` to either side of the stretch flown.
    const FP length = FPMath::Sqrt(delta.X * delta.X + delta.Y * delta.Y);
    // The box lies midway along the step with half its length each way: from (3, 0) with delta (0,
    // 2) the centre is (3, 1) and the half length 1, covering y from 0 to 2.
    const FPVector2 center = fields.previousPos + delta / 2;
    const LayerData* layers = f.Global()->layerData(f);
    Lockstep::HitCollection2D hits = f.Physics().OverlapBox(center, {size, length / 2}, transform.Rotation,
                                                            layers != nullptr ? layers->hitTestMask : 0u);
    if (hits.Empty()) {
        return;
    }
    // The loop ends at the first hit that counts, so without this order a projectile could strike
    // something behind a nearer wall.
    hits.Sort(fields.previousPos);
    for (const Hit2D& hit : hits) {
        const EntityRef entity = hit.IsStatic() ? EntityRef::None : EntityRef::FromEntityId(hit.Entity);
        // Static hits carry None and must pass this test, or walls would be skipped as dead
        // entities.
        if (entity != EntityRef::None && f.GetEntity(entity) == nullptr) {
            // Destroyed earlier in this tick: no longer there to be hit.
            continue;
        }
        switch (entity.Type()) {
            case EntityTypes::Actor:
            case EntityTypes::Door:
                if (OnDynamicCollision(f, projectile, entity, hit)) {
                    return;
                }
                continue;  // the shooter itself
            case EntityTypes::DynamicDestructible: {
                const DynamicDestructible* prop = f.GetDynamicDestructible(EntityRefDynamicDestructible(entity));
                // Damage goes first because OnStaticCollision ends the projectile.
                OnDestructibleCollision(f, projectile, prop->Fields.index, entity, true);
                OnStaticCollision(f, projectile, hit);
                return;
            }
            default:
                break;
        }
        // A static collider, or an entity of another kind (its collider id is 0).
        const int32_t colliderId = hit.StaticColliderId;
        if (ZudiduUtils::IsStaticADestructible(f, colliderId)) {
            if (ZudiduUtils::IsDestructibleDisabled(f, colliderId)) {
                continue;  // a destroyed prop lets the projectile through
            }
            // Collider id 5 damages destructible 4. The code then falls through to the static
            // impact, so a standing prop stops the projectile.
            OnDestructibleCollision(f, projectile, colliderId - 1, EntityRef::None, false);
        }
        OnStaticCollision(f, projectile, hit);
        return;
    }
}

bool ProjectileData::OnDynamicCollision(Frame& f, Projectile* projectile, EntityRef target, const Hit2D& hit) const {
    const ProjectileFields& fields = projectile->Fields;
    if (target == fields.shooter) {
        return false;
    }
    HitEffectParams params;
    params.target = target;
    params.shooter = fields.shooter;
    // The position reached after this tick's move; the event below carries the contact point
    // instead.
    params.hitPoint = projectile->Transform2D.Position;
    params.hitDist = FP::Zero;
    params.hitEffect(this);
    params.damagingObject = projectile->EntityRef();
    params.pushDirection = (hit.Point - fields.previousPos).Normalized();
    params.resetVelocity = false;
    params.damageShooter = false;
    if (aoeDamage.IsValid()) {
        CastAOE(f, projectile, fields.shooter, target);
    }
    // Raised before Apply, which destroys the projectile the event refers to.
    f.Events().OnProjectileCollision(hit.Point, hit.Normal, projectile->EntityRef(), HIT_TYPE::DYNAMIC,
                                     AssetRefHitEffector::From(this), target);
    Apply(f, params);
    return true;
}

void ProjectileData::OnStaticCollision(Frame& f, Projectile* projectile, const Hit2D& hit) const {
    if (aoeDamage.IsValid()) {
        CastAOE(f, projectile, projectile->Fields.shooter, EntityRef::None);
    }
    f.Events().OnProjectileCollision(hit.Point, hit.Normal, projectile->EntityRef(), HIT_TYPE::STATIC,
                                     AssetRefHitEffector::From(this), EntityRef::None);
    f.DestroyProjectile(projectile);
}

void ProjectileData::OnDestructibleCollision(Frame& f, Projectile* projectile, int32_t index, EntityRef destructible,
                                             bool dynamic) const {
    // The prop is spared, but the caller still runs OnStaticCollision, so the flight ends here
    // too.
    if (!damages) {
        return;
    }
    f.Signals().DamageDestructible(index, destructible, damageEffect.CalculateEffect(FP::Zero), projectile->Fields.shooter,
                                   dynamic);
}

void ProjectileData::CastAOE(Frame& f, Projectile* projectile, EntityRef shooter, EntityRef target) const {
    if (!aoeDamage.IsValid()) {
        return;
    }
    const HitEffector* effect = aoeDamage.Instance(f.Assets());
    // A filled link that resolves to nothing is a data error, reported with this asset's path and
    // the link's GUID.
    if (effect == nullptr) {
        Lockstep::AssertFail("projectile data \"" + Path() + "\": aoeDamage \"" + aoeDamage.Guid + "\" names no effector");
    }
    CastParams params;
    params.target = EntityRef::None;
    params.shooter = shooter;
    params.spawnPos = projectile->Transform2D.Position;
    params.burstIndex = 0;
    // An actor struck directly is not hit a second time by the blast.
    params.ignoredActor = target;
    params.attachedActor = EntityRef::None;
    effect->OnCast(f, params);
}

}  // namespace Match
