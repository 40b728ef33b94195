/*
 * Carries an area effect from its cast to its single strike. The cast copies what the strike will
 * need into an AOE entity, so the system itself keeps nothing between ticks. Update moves and
 * counts down each effect, then hands it to Strike and destroys it. Strike sends actors and
 * movable props through the data's Apply, while static props, which have no entity, are damaged by
 * a signal.
 */
#include "sim/systems/AOESystem.h"

#include <cstdint>
#include <string>

#include "platform/sim/Assert.h"
#include "platform/sim/Hit2D.h"
#include "platform/sim/Log.h"
#include "platform/sim/PhysicsWorld2D.h"
#include "sim/systems/data/AOEData.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/LayerData.h"

namespace Match {

namespace {

// The effector as the area data it must be; anything else is a fault of the data.
const AOEData& AsAOEData(const HitEffector* effector) {
    // The cast of a null pointer gives null, so one test covers both a missing effector and one of
    // the wrong type. The dereference at the end relies on AssertFail not returning.
    const auto* data = dynamic_cast<const AOEData*>(effector);
    if (data == nullptr) {
        Lockstep::AssertFail(effector == nullptr ? std::string("an area effect has no effector")
                                                 : "effector \"" + effector->Path() + "\" is not area effect data");
    }
    return *data;
}

EntityRef RefOf(Lockstep::EntityId id) { return EntityRef::FromEntityId(id); }

// Compares whole references. An unused slot holds None, which cannot equal the reference of a
// found actor.
bool IsIgnored(const AOE& effect, EntityRef actor) {
    for (const EntityRef& ignored : effect.Fields._ignoredActors) {
        if (ignored == actor) {
            return true;
        }
    }
    return false;
}

// The hit record every strike shares; target, hitDist and pushDirection are the caller's.
HitEffectParams BaseHit(const AOE& effect, const AOEData& data) {
    HitEffectParams hit;
    hit.shooter = effect.Fields.shooter;
    hit.hitPoint = effect.Transform2D.Position;
    hit.hitEffect(&data);
    hit.damagingObject = effect.EntityRef();
    return hit;
}

}  // namespace

void AOESystem::OnCastAOE(Frame& f, CastParams _params, const HitEffector* _AOEData) {
    // Checked before the entity is made, so faulty data leaves no half-filled effect in the pool.
    const AOEData& data = AsAOEData(_AOEData);
    AOE* effect = f.CreateAOE();
    // The early return also skips the event below, so the presentation hears only of casts that
    // made an effect.
    if (effect == nullptr) {
        Lockstep::Log::Warn("AOESystem: the area effect pool is full; the cast of \"" + data.Path() + "\" is dropped");
        return;
    }
    effect->Transform2D.Position = _params.spawnPos;
    effect->Fields.AOEData(&data);
    effect->Fields.delayTimer = data.delay;
    effect->Fields.shooter = _params.shooter;
    effect->Fields.attachedActor = _params.attachedActor;
    *effect->Fields.ignoredActors(0) = data.canHitOwner ? EntityRef::None : _params.shooter;
    *effect->Fields.ignoredActors(1) = _params.ignoredActor;
    f.Events().OnCastAOE(_params, AssetRefHitEffector::From(&data));
}

void AOESystem::Update(Frame& f) {
    AOEIterator effects = f.GetAllAOEs(true);
    while (effects.Next()) {
        AOE* effect = effects.Current;
        // The position is updated before the timer is looked at, so a strike uses the actor's
        // place in that same tick.
        const EntityRef attached = effect->Fields.attachedActor;
        if (attached.Type() == EntityTypes::Actor) {
            if (const Actor* actor = f.GetActor(EntityRefActor(attached))) {
                effect->Transform2D.Position = actor->Transform2D.Position;
            }
        }
        // The update that brings the timer to zero still waits. With a delay of exactly one tick,
        // the first update counts down and the second strikes.
        if (effect->Fields.delayTimer > FP::Zero) {
            effect->Fields.delayTimer -= f.DeltaTime();
            continue;
        }
        // Strike reads the entity's fields, so it must come before the destruction.
        Strike(f, effect);
        f.DestroyAOE(effect);
    }
}

void AOESystem::Strike(Frame& f, Match::AOE* effect) {
    const AOEData& data = AsAOEData(effect->Fields.AOEData(f));
    const LayerData* layers = f.Global()->layerData(f);
    const uint32_t mask = layers != nullptr ? layers->hittablesMask : 0u;
    const FPVector2 centre = effect->Transform2D.Position;
    const Lockstep::HitCollection2D hits = f.Physics().OverlapCircle(centre, data.range, mask);

    for (const Lockstep::Hit2D& found : hits) {
        const EntityRef target = RefOf(found.Entity);
        if (target.Type() == EntityTypes::Actor) {
            const Actor* actor = f.GetActor(EntityRefActor(target));
            if (actor == nullptr || IsIgnored(*effect, target)) {
                continue;
            }
            const ActorData* actorData = actor->Fields.actorData(f);
            const FP radius = actorData != nullptr ? actorData->shapeConfig.CircleRadius : FP::Zero;
            HitEffectParams hit = BaseHit(*effect, data);
            hit.target = target;
            // Measured to the edge of the actor's circle: 5 units away with radius 0.5 gives 4.5.
            // It turns negative when the centre lies inside the circle.
            hit.hitDist = FPVector2::Distance(centre, actor->Transform2D.Position) - radius;
            hit.pushDirection = (actor->Transform2D.Position - centre).Normalized();
            hit.damageShooter = data.canHitOwner;
            data.Apply(f, hit);
            continue;
        }

        // Collider ids count from 1: id 1 is prop 0, and id 0 becomes -1, meaning no static
        // collider. Widening to 64 bits first keeps the subtraction from wrapping.
        const int64_t staticIndex = int64_t{found.StaticColliderId} - 1;
        if (staticIndex < 0) {
            if (target.Type() != EntityTypes::DynamicDestructible) {
                continue;
            }
            const DynamicDestructible* prop = f.GetDynamicDestructible(EntityRefDynamicDestructible(target));
            if (prop == nullptr) {
                continue;
            }
            HitEffectParams hit = BaseHit(*effect, data);
            hit.target = target;
            hit.hitDist = FPVector2::Distance(centre, prop->Transform2D.Position);
            hit.pushDirection = (prop->Transform2D.Position - centre).Normalized();
            data.Apply(f, hit);
        } else if (staticIndex < int64_t{f.Global()->maxStaticDestructibles}) {
            const auto index = static_cast<int32_t>(staticIndex);
            // Props already disabled are skipped, so they take no further damage.
            if (!f.Global()->disabledStaticDestructibles.IsSet(index) && data.damages) {
                // Apply is not used here, so the damage is worked out on the spot, from the
                // overlap point rather than from the prop's position.
                const FP damage = data.damageEffect.CalculateEffect(FPVector2::Distance(found.Point, centre));
                f.Signals().DamageDestructible(index, EntityRef::None, damage, effect->Fields.shooter, false);
            }
        }
    }
}

}  // namespace Match
