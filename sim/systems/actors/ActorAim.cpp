// ActorSystem: the aim help of a human player. Every tick (and once more when he fires) the
// enemy or explosive prop nearest to his line of fire, inside a cone that widens from
// shootAssistRadiusNear at the seeker to shootAssistRadiusFar at maxViewDistance and ends at
// the first obstacle, becomes his target. The score is the distance from the line, not from
// the seeker; ties keep the first candidate in slot or pool order.

#include "platform/sim/FPMath.h"
#include "platform/sim/PhysicsWorld2D.h"
#include "sim/systems/ActorSystem.h"
#include "sim/systems/Utils.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/actors/ActorCommon.h"
#include "sim/systems/data/DestructibleData.h"
#include "sim/systems/data/HitEffector.h"
#include "sim/systems/data/LayerData.h"
#include "sim/systems/data/WeaponData.h"

namespace Match {

using Lockstep::FPMath;

bool ActorSystem::InsideLOSCone(Frame& f, const Actor& seeker, const Actor* target, const DynamicDestructible* destructible,
                                FP& out) {
    const WeaponData* weapon = ActorCommon::CurrentWeaponData(f, seeker);
    if (weapon == nullptr || (target == nullptr && destructible == nullptr)) {
        return false;
    }
    const FPVector2 start = seeker.Transform2D.Position;
    const FPVector2 end = start + Utils::Facing(seeker.Transform2D.Rotation) * weapon->maxViewDistance;
    const FPVector2 point = target != nullptr ? target->Transform2D.Position : destructible->Transform2D.Position;
    const FPVector2 nearest = Utils::ClosestPointOnLine(start, end, point);
    out = FPVector2::Distance(point, nearest);
    const FP along = FPVector2::Distance(start, nearest);
    const FP radius =
        FPMath::Lerp(weapon->shootAssistRadiusNear, weapon->shootAssistRadiusFar, along / weapon->maxViewDistance);
    return out < radius;
}

void ActorSystem::FindTarget(Frame& f, Actor* seeker) {
    ActorFields& fields = seeker->Fields;
    fields.actorTarget = EntityRefActor::None;
    fields.dynamicTarget = EntityRefDynamicDestructible::None;
    const WeaponData* weapon = ActorCommon::CurrentWeaponData(f, *seeker);
    if (weapon == nullptr || !ActorCommon::IsPlayerControlled(*seeker)) {
        return;
    }
    const FPVector2 position = seeker->Transform2D.Position;
    const FPVector2 facing = Utils::Facing(seeker->Transform2D.Rotation);

    // Nothing beyond the first obstacle along the line of fire counts.
    FPVector2 end = position + facing * weapon->maxViewDistance;
    const LayerData* layers = f.Global()->layerData(f);
    if (auto hit = f.Physics().Raycast(position, facing, weapon->maxViewDistance, layers != nullptr ? layers->obstaclesMask : 0)) {
        end = hit->Point;
    }
    const FP maxDist = FPVector2::Distance(position, end);
    FP best = FPMath::Max(weapon->shootAssistRadiusNear, weapon->shootAssistRadiusFar);

    // An explosive prop of the seeker's room; one close enough beats every actor.
    if (const Room* room = ZudiduUtils::GetRoomForPosition(f, position);
        room != nullptr && room->Fields.numberOfTargettableDynamics >= 1) {
        for (const EntityRef& slot : room->Fields._destructiblesTargetable) {
            if (slot == EntityRef::None || slot.Type() != EntityTypes::DynamicDestructible) {
                continue;
            }
            const DynamicDestructible* prop = f.GetDynamicDestructible(EntityRefDynamicDestructible(slot));
            if (prop == nullptr) {
                continue;
            }
            const FP distance = FPVector2::Distance(prop->Transform2D.Position, position);
            const DestructibleData* data = DestructibleData::GetDynamicDestructibleData(f, prop->Fields.index);
            if (data == nullptr || data->damagingData.Instance(f.Assets()) == nullptr || distance > maxDist) {
                continue;
            }
            FP offset;
            if (!InsideLOSCone(f, *seeker, nullptr, prop, offset) || offset >= best) {
                continue;
            }
            best = offset;
            fields.dynamicTarget = EntityRefDynamicDestructible(prop->EntityRef());
            if (distance < prop->Fields.maxDistToTargetBeforeActor) {
                fields.actorTarget = EntityRefActor::None;
                return;
            }
        }
    }

    // Actors: a cop aims at inmates only, an inmate at inmates and cops; never at the hidden
    // or the dead.
    ActorIterator actors = f.GetAllActors(true);
    while (actors.Next()) {
        const Actor* candidate = actors.Current;
        if (candidate == seeker || (ActorCommon::IsCop(*seeker) && !ActorCommon::IsInmate(*candidate))) {
            continue;
        }
        if (!candidate->Fields.alive || candidate->Fields.hiddingPlace != EntityRef::None ||
            FPVector2::Distance(candidate->Transform2D.Position, position) > maxDist) {
            continue;
        }
        FP offset;
        if (!InsideLOSCone(f, *seeker, candidate, nullptr, offset) || offset >= best) {
            continue;
        }
        best = offset;
        fields.actorTarget = EntityRefActor(candidate->EntityRef());
        fields.dynamicTarget = EntityRefDynamicDestructible::None;
    }
}

}  // namespace Match
