/*
 * Looks up map, room, ammunition and bot target facts in the frame, each function on its own and
 * without state kept between calls. A failed lookup is answered with null, false or 0, so callers
 * must test the pointers. GetActorTargetFromBB is the one that also writes: it clears a target
 * that no longer counts.
 */
#include "sim/systems/ZudiduUtils.h"

#include "sim/state/Frame.h"
#include "sim/systems/Utils.h"
#include "sim/systems/bots/BotBehaviour.h"
#include "sim/systems/data/WeaponData.h"
#include "sim/systems/data/ZudiduMapData.h"
#include "sim/systems/internal/LevelRules.h"

namespace Match {

const ZudiduMapData* ZudiduUtils::GetMap(const Frame& f) {
    const Lockstep::FrameContext* context = f.Context();
    if (context == nullptr || context->Assets == nullptr) {
        return nullptr;
    }
    return f.FindAsset(f.Global()->Map);
}

bool ZudiduUtils::IsStaticADestructible(const Frame& f, int32_t colliderId) {
    // The lower bound is needed because id 0, which entities report, would pass the second test
    // alone. It also keeps negative ids away from the unsigned cast.
    return colliderId >= 1 && static_cast<uint32_t>(colliderId) <= f.Global()->maxStaticDestructibles;
}

bool ZudiduUtils::IsDestructibleDisabled(const Frame& f, int32_t colliderId) {
    // Bounded by the size of the bit set, not by maxStaticDestructibles, so that the read stays
    // inside it: id 1 reads bit 0 and id 1024 reads bit 1023.
    if (colliderId < 1 || colliderId > BitSet1024::BitsSize) {
        return false;
    }
    return f.Global()->disabledStaticDestructibles.IsSet(colliderId - 1);
}

Room* ZudiduUtils::GetRoomForPosition(Frame& f, Lockstep::FPVector2 position) {
    RoomIterator rooms = f.GetAllRooms(true);
    while (rooms.Next()) {
        Room* room = rooms.Current;
        for (const EntityRef& slot : room->Fields._triggers) {
            // Used slots need not be contiguous, so an empty one is passed over and does not end
            // the walk.
            if (slot == EntityRef::None) {
                continue;
            }
            const RoomTrigger* trigger = f.GetRoomTrigger(EntityRefRoomTrigger(slot));
            if (trigger == nullptr) {
                continue;
            }
            if (Utils::CheckPointInRectangle(position, trigger->Transform2D.Position, trigger->DynamicBody.Shape.BoxExtents,
                                             trigger->Transform2D.Rotation)) {
                return room;
            }
        }
    }
    return nullptr;
}

bool ZudiduUtils::IsInSameRoom(const Frame& f, EntityRef room, const Actor& actor) {
    (void)f;
    for (const EntityRef& slot : actor.Fields._rooms) {
        // Without the None test, asking for no room would match any empty slot of the actor.
        if (slot != EntityRef::None && slot == room) {
            return true;
        }
    }
    return false;
}

int32_t ZudiduUtils::GetAmmoOfWeapon(const Actor& actor, const WeaponData& weapon) {
    const int32_t* stock = LevelRules::StockOf(actor, weapon.ammunitionType);
    return stock != nullptr ? *stock : 0;
}

Actor* ZudiduUtils::GetActorTargetFromBB(Frame& f, EntityRef bot) {
    const Lockstep::EntityId id = bot.ToEntityId();
    const EntityRef held = EntityRef::FromEntityId(f.Blackboards().GetEntityRef(id, BotBehaviour::ActorTargetKey));
    // The blackboard holds a plain entity id, so the type is checked before it is treated as an
    // actor.
    if (held.Type() == EntityTypes::Actor) {
        Actor* target = f.GetActor(EntityRefActor(held));
        if (target != nullptr && target->Fields.alive && !target->Fields.isEscaped) {
            return target;
        }
    }
    // Reached for an empty key, another entity type, and a gone, dead or escaped actor alike.
    f.Blackboards().Set(id, BotBehaviour::ActorTargetKey, Lockstep::EntityId{});
    return nullptr;
}

}  // namespace Match
