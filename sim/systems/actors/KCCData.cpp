// The character mover. Actors are kinematic bodies: the physics never moves them; each tick
// the actor rules hand the mover the desired velocity and it moves the actor's transform.
//
// ComputeRawMovement looks for everything the actor's circle (radius) overlaps on the
// layers of LayerData's obstaclesAndPropsMask, nearest first and at most maxContacts of
// them. It passes through the actor itself, triggers, the excluded entity, destroyed static
// destructibles and broken movable props; every live movable prop it handles raises
// OnCollisionActorDestructible. For each handled contact, with d = position - contact point,
// p = |d| - radius and n = d normalised, the correction gains n x (-p). Only the nearest
// handled contact shapes the motion: when the motion heads into it (an angle of at least 90
// degrees between the motion and n, i.e. a dot product of at most 0), the motion keeps its
// direction and is scaled by 1 - |cos| of that angle (head-on it stops, along a wall it
// keeps all of it), and maxPenetration becomes |p|.
//
// SteerAndMove turns the actor's velocity to the motion's direction at the old speed, adds
// motion x dt x acceleration, caps it at the motion, corrects by the penetration found
// (none up to allowedPenetration, correction x dt x correctionSpeed up to twice that, the
// whole correction beyond), and moves the transform by velocity x dt + correction.

#include "sim/systems/data/KCCData.h"

#include <algorithm>

#include "platform/sim/FPMath.h"
#include "platform/sim/PhysicsWorld2D.h"
#include "sim/state/Frame.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/data/LayerData.h"

namespace Match {

using Lockstep::FPMath;
using Lockstep::FPVector2;

void KCCData::Init(KCC& kcc) const { kcc.data(this); }

KCCMovementData KCCData::Move(Frame& f, EntityRef actor, FPVector2 desiredVelocity, EntityRef excluded) const {
    const KCCMovementData movement = ComputeRawMovement(f, actor, desiredVelocity, excluded);
    SteerAndMove(f, actor, movement);
    return movement;
}

KCCMovementData KCCData::ComputeRawMovement(Frame& f, EntityRef actor, FPVector2 desiredVelocity, EntityRef excluded) const {
    KCCMovementData result;
    Entity* entity = f.GetEntity(actor);
    if (entity == nullptr || entity->GetKCC() == nullptr || entity->GetTransform2D() == nullptr) {
        return result;
    }
    const FPVector2 position = entity->GetTransform2D()->Position;
    const LayerData* layers = f.Global()->layerData(f);
    const uint32_t mask = layers != nullptr ? layers->obstaclesAndPropsMask : 0;
    Lockstep::HitCollection2D hits = f.Physics().OverlapCircle(position, radius, mask);

    const int32_t contacts = std::min(maxContacts, hits.Count());
    FPVector2 motion = desiredVelocity;
    if (contacts <= 0) {
        result.motion = motion;
        return result;
    }
    hits.Sort(position);

    FPVector2 correction;
    FP maxPenetration;
    bool firstContact = false;
    for (int32_t i = 0; i < contacts; ++i) {
        const Lockstep::Hit2D& hit = hits[i];
        if (hit.IsTrigger) {
            continue;
        }
        if (hit.IsStatic()) {
            if (ZudiduUtils::IsStaticADestructible(f, hit.StaticColliderId) &&
                ZudiduUtils::IsDestructibleDisabled(f, hit.StaticColliderId)) {
                continue;
            }
        } else {
            const EntityRef other = EntityRef::FromEntityId(hit.Entity);
            if (other == actor || (excluded != EntityRef::None && other == excluded) || f.GetEntity(other) == nullptr) {
                continue;
            }
            if (other.Type() == EntityTypes::DynamicDestructible) {
                const DynamicDestructible* prop = f.GetDynamicDestructible(EntityRefDynamicDestructible(other));
                if (!prop->Fields.alive) {
                    continue;
                }
                f.Signals().OnCollisionActorDestructible(actor, other);
            }
        }

        const FPVector2 d = position - hit.Point;
        const FP p = d.Magnitude() - radius;
        const FPVector2 n = d.Normalized();
        if (!firstContact && motion != FPVector2::Zero) {
            const FP cos = FPVector2::Dot(motion.Normalized(), n);
            if (n != FPVector2::Zero && cos <= FP::Zero) {
                motion = motion * FPMath::Clamp01(FP::One - FPMath::Abs(cos));
                maxPenetration = FPMath::Abs(p);
            }
        }
        correction += n * (-p);
        firstContact = true;
    }
    // Debug asks for the contacts to be drawn; the simulation has no debug drawing.
    result.correction = correction;
    result.motion = motion;
    result.maxPenetration = maxPenetration;
    return result;
}

void KCCData::SteerAndMove(Frame& f, EntityRef actor, const KCCMovementData& movement) const {
    Entity* entity = f.GetEntity(actor);
    KCC* kcc = entity != nullptr ? entity->GetKCC() : nullptr;
    Lockstep::Transform2D* transform = entity != nullptr ? entity->GetTransform2D() : nullptr;
    if (kcc == nullptr || transform == nullptr) {
        return;
    }
    const FP dt = f.DeltaTime();
    const FPVector2 motion = movement.motion;

    // A change of direction takes effect at once, with the old speed.
    FPVector2 velocity = motion.Normalized() * kcc->velocity.Magnitude();
    velocity += motion * (dt * acceleration);
    // Never faster than the desired velocity.
    if (motion.SqrMagnitude() < velocity.SqrMagnitude()) {
        velocity = motion;
    }
    kcc->velocity = velocity;

    FPVector2 correction;
    if (movement.maxPenetration > allowedPenetration * 2) {
        correction = movement.correction;
    } else if (movement.maxPenetration > allowedPenetration) {
        correction = movement.correction * (dt * correctionSpeed);
    }
    kcc->correction = correction;

    kcc->finalMotion = velocity * dt + correction;
    transform->Position += kcc->finalMotion;
}

}  // namespace Match
