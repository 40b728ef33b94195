/*
 * Turns effectors into signals. A hit raises OnHit, and a cast raises the signal of the effector's
 * kind with the effector itself passed along. Damage and push share one strength model, which
 * depends only on the hit distance. A projectile's hit also queues the destruction of the object
 * that did the damage.
 */
#include "sim/systems/data/HitEffector.h"

#include "sim/state/Frame.h"
#include "sim/systems/Utils.h"
#include "sim/systems/data/AOEData.h"
#include "sim/systems/data/ProjectileData.h"

namespace Match {

namespace {

// Queues the destruction of the entity the reference names, whatever its kind; nothing when
// it does not resolve.
void DestroyEntity(Frame& f, EntityRef ref) {
    switch (ref._type) {
#define MATCH_DESTROY_BY_KIND(Kind, TypeId, Cap)                                       \
    case EntityTypes::Kind:                                                            \
        f.Destroy##Kind(f.Get##Kind(EntityRef##Kind(ref._index, ref._version)));       \
        return;
        MATCH_ENTITY_KINDS(MATCH_DESTROY_BY_KIND)
#undef MATCH_DESTROY_BY_KIND
        case EntityTypes::None:
            break;
    }
}

}  // namespace

FP DistBasedEffectModel::CalculateEffect(FP hitDistance) const {
    // With range (2, 10) and power (30, 10), distance 6 is halfway and gives 20; distance 12 is
    // clamped to 10.
    return Utils::RemapClamped(hitDistance, rangeInterval.X, rangeInterval.Y, powerInterval.X, powerInterval.Y);
}

void HitEffector::Apply(Frame& f, const HitEffectParams& params) const { f.Signals().OnHit(params); }

void ProjectileData::Apply(Frame& f, const HitEffectParams& params) const {
    // The hit is raised before the destruction of the damaging object is queued.
    HitEffector::Apply(f, params);
    DestroyEntity(f, params.damagingObject);
}

void ProjectileData::OnCast(Frame& f, const CastParams& params) const { f.Signals().OnCastProjectile(params, this); }

void AOEData::OnCast(Frame& f, const CastParams& params) const { f.Signals().OnCastAOE(params, this); }

}  // namespace Match
