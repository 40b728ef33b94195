/*
 * Gives the bot nodes their shared access to the match: resolving an entity to its actor, reading
 * and writing that actor's blackboard, and steering its navigation agent on the map's mesh. A node
 * casts the frame with MatchFrame, resolves its actor with Bot, and passes that actor to the other
 * helpers. No state is held here; what lasts between ticks sits in the frame, the actor or the
 * blackboard. RepathDue and RepathTo work as a pair on one counter key, which stays expired until
 * RepathTo sets it to zero.
 */
#include "sim/systems/bots/BotBehaviour.h"

#include <optional>

#include "platform/sim/AIBlackboardStore.h"
#include "platform/sim/Assert.h"
#include "platform/sim/NavMesh.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace Match {

Frame& BotBehaviour::MatchFrame(Lockstep::FrameBase& f) {
#ifndef NDEBUG
    // The type is checked only in builds without NDEBUG; elsewhere the static_cast below relies on
    // the caller passing a Frame.
    Lockstep::Assert(dynamic_cast<Frame*>(&f) != nullptr, "bot nodes run on match frames only");
#endif
    return static_cast<Frame&>(f);
}

Actor* BotBehaviour::Bot(Frame& f, Lockstep::EntityId e) {
    const EntityRef ref = EntityRef::FromEntityId(e);
    // The kind is tested before the lookup, so an id of another entity kind is never read as an
    // actor.
    if (ref.Type() != EntityTypes::Actor) {
        return nullptr;
    }
    return f.GetActor(EntityRefActor(ref));
}

EntityRef BotBehaviour::GetEntityRef(const Frame& f, const Actor& bot, std::string_view key) {
    return EntityRef::FromEntityId(f.Blackboards().GetEntityRef(bot.EntityRef().ToEntityId(), key));
}

FP BotBehaviour::GetFP(const Frame& f, const Actor& bot, std::string_view key) {
    return f.Blackboards().GetFP(bot.EntityRef().ToEntityId(), key);
}

FPVector2 BotBehaviour::GetFPVector2(const Frame& f, const Actor& bot, std::string_view key) {
    return f.Blackboards().GetFPVector2(bot.EntityRef().ToEntityId(), key);
}

void BotBehaviour::Set(Frame& f, const Actor& bot, std::string_view key, EntityRef value) {
    f.Blackboards().Set(bot.EntityRef().ToEntityId(), key, value.ToEntityId());
}

void BotBehaviour::Set(Frame& f, const Actor& bot, std::string_view key, FP value) {
    f.Blackboards().Set(bot.EntityRef().ToEntityId(), key, value);
}

void BotBehaviour::Set(Frame& f, const Actor& bot, std::string_view key, FPVector2 value) {
    f.Blackboards().Set(bot.EntityRef().ToEntityId(), key, value);
}

const Lockstep::NavMesh* BotBehaviour::BotMesh(const Frame& f) {
    const ZudiduMapData* map = ZudiduUtils::GetMap(f);
    return map == nullptr ? nullptr : map->BotNavMesh();
}

void BotBehaviour::SetAgentTarget(const Frame& f, Actor& bot, FPVector2 target) {
    bot.NavMeshAgent.SetTarget(target, Lockstep::AssetRefT<Lockstep::NavMesh>::From(BotMesh(f)), false);
}

// The counter is compared before it grows. With period 1 and a tick of 0.25, five calls raise it
// from 0 to 1.25 (at exactly 1 it is not yet above the period) and the sixth returns true.
bool BotBehaviour::RepathDue(Frame& f, const Actor& bot, FP period) {
    const FP counter = GetFP(f, bot, NavMeshTimeCounterKey);
    if (counter > period) {
        return true;
    }
    Set(f, bot, NavMeshTimeCounterKey, counter + f.DeltaTime());
    return false;
}

void BotBehaviour::RepathTo(Frame& f, Actor& bot, FPVector2 destination) {
    SetAgentTarget(f, bot, destination);
    Set(f, bot, NavMeshTimeCounterKey, FP::Zero);
}

bool BotBehaviour::IsOnMesh(const Frame& f, FPVector2 point) {
    const Lockstep::NavMesh* mesh = BotMesh(f);
    return mesh != nullptr && mesh->Contains(point, f.GetNavMeshRegionMask(), false);
}

FPVector2 BotBehaviour::SnapToMesh(const Frame& f, FPVector2 point, uint64_t regionFilter) {
    const Lockstep::NavMesh* mesh = BotMesh(f);
    if (mesh == nullptr) {
        return point;
    }
    const uint64_t frameRegions = f.GetNavMeshRegionMask();
    // The containment test uses the frame's regions but the search uses the caller's filter, so a
    // found point can still fail the test and is checked again.
    for (int32_t corrections = 0; corrections < MaxSnapCorrections && !mesh->Contains(point, frameRegions, false);
         ++corrections) {
        const std::optional<FPVector2> closest =
            mesh->FindClosestTriangle(point, SnapMinDistanceToBorder, SnapMaxCells, regionFilter);
        // A correction that finds nothing or lands on the same point would repeat itself to
        // the last try: the point is final already.
        if (!closest.has_value() || *closest == point) {
            break;
        }
        point = *closest;
    }
    return point;
}

bool BotBehaviour::IsExteriorRoom(const Frame& f, const Room& room) {
    const ZudiduMapData* map = ZudiduUtils::GetMap(f);
    if (map == nullptr) {
        return false;
    }
    const int32_t index = room.Fields.roomDataIndex;
    // A missing map or an index outside the room data counts as interior, so ScanRooms does not
    // skip such a room. The negative test comes before the cast to an unsigned size.
    if (index < 0 || static_cast<size_t>(index) >= map->roomsData.size()) {
        return false;
    }
    return map->roomsData[static_cast<size_t>(index)].editorData.isExterior;
}

}  // namespace Match
