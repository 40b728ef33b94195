#pragma once
// BotBehaviour: what the bots' decision and action nodes and their graph share: the
// blackboard keys, the event names and the patterns several nodes use.
//
// Every bot runs the state-machine graph "ZudiduAI" with the blackboard
// "ZudiduAIBlackboard" (filled from "ZudiduAIBlackboardInitializer") and walks the map's
// navigation mesh "Map" with the agent configuration "AINavMeshConfig". The actor system
// steps a bot's machine once per tick while the bot is alive and has not escaped, after it
// has reset the bot's input component; the nodes then write the blackboard, steer the
// navigation agent (which the navigation system, earlier in the tick, moves along its path)
// or write the input component, which the actor system applies right after the step as it
// does a human's.
//
// Patterns:
//   Room scan      the bot's four room slots in order (empty ones skipped; an exterior room
//                  only when the bot itself is in the exterior), then each room's player (32)
//                  or pickup (64) slots in order (empty ones skipped). Callers keep the
//                  nearest candidate, replacing the best only on a strictly smaller distance,
//                  so the first of equally near candidates wins.
//   Re-path        "NavMeshTimeCounter" strictly above the node's period: the agent is sent
//                  to the destination and the counter set to 0; otherwise the counter grows
//                  by the tick length.
//   Mesh snapping  while a point is off the mesh (not strictly inside the part the frame
//                  leaves on) and fewer than 50 corrections were made, it is replaced by the
//                  closest mesh point at least 0.5 inside its triangle, searched at most 10
//                  cells away, with the caller's region filter. After 50 the point is used as
//                  it is.
//
// Node functions receive the frame as the toolkit's FrameBase; the bots only ever run on
// match frames, so MatchFrame casts it.

#include <cstdint>
#include <string_view>

#include "platform/sim/EntityId.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "sim/state/Frame.h"

namespace Lockstep {
class NavMesh;
}

namespace Match {

class BotBehaviour {
public:
    // --- Blackboard keys ---
    static constexpr std::string_view ActorTargetKey = "ActorTarget";
    static constexpr std::string_view PickupTargetKey = "PickupTarget";
    static constexpr std::string_view RoomTargetKey = "RoomTarget";
    static constexpr std::string_view WanderPositionKey = "WanderPosition";
    static constexpr std::string_view NavMeshTimeCounterKey = "NavMeshTimeCounter";

    // --- Events of a bot's state machine ---
    static constexpr std::string_view StartGameEvent = "StartGame";
    static constexpr std::string_view IsHitEvent = "IsHit";
    static constexpr std::string_view AmelioratorUsedEvent = "AmelioratorUsed";
    static constexpr std::string_view PickupCollectedEvent = "PickupCollected";

    // The asset names ("ZudiduAI", "ZudiduAIBlackboard", "ZudiduAIBlackboardInitializer",
    // "AINavMeshConfig", "HPPickup", "ShieldPickup") are the actor system's (ActorSystem.h),
    // which sets the bots up; the mesh is the map's "Map" (ZudiduMapData::BotNavMesh).

    // --- Pattern constants ---
    static constexpr int32_t MaxSnapCorrections = 50;
    static constexpr int32_t SnapMaxCells = 10;
    static constexpr Lockstep::FP SnapMinDistanceToBorder = Lockstep::FP::FromRaw(Lockstep::FP::RawOne / 2);

    // The match frame the toolkit hands to a node.
    static Frame& MatchFrame(Lockstep::FrameBase& f);
    // The deciding bot; null when the entity is no live actor.
    static Actor* Bot(Frame& f, Lockstep::EntityId e);

    // Typed blackboard access for a bot (the bot must have blackboard memory).
    static EntityRef GetEntityRef(const Frame& f, const Actor& bot, std::string_view key);
    static FP GetFP(const Frame& f, const Actor& bot, std::string_view key);
    static FPVector2 GetFPVector2(const Frame& f, const Actor& bot, std::string_view key);
    static void Set(Frame& f, const Actor& bot, std::string_view key, EntityRef value);
    static void Set(Frame& f, const Actor& bot, std::string_view key, FP value);
    static void Set(Frame& f, const Actor& bot, std::string_view key, FPVector2 value);

    // The map's mesh "Map"; null without a map or without such a mesh.
    static const Lockstep::NavMesh* BotMesh(const Frame& f);
    // Sends the bot's navigation agent to the point on mesh "Map", keeping its speed.
    static void SetAgentTarget(const Frame& f, Actor& bot, FPVector2 target);
    // Whether the point lies strictly inside the part of mesh "Map" the frame leaves on
    // (false without the mesh).
    static bool IsOnMesh(const Frame& f, FPVector2 point);
    // The point after mesh snapping with that region filter (the regions to avoid).
    static FPVector2 SnapToMesh(const Frame& f, FPVector2 point, uint64_t regionFilter);

    // The re-path counter of period `period`: true when it has run out (strictly above the
    // period); otherwise it grows by the tick length and the answer is false.
    static bool RepathDue(Frame& f, const Actor& bot, FP period);
    // The re-path itself: the agent sent to the destination and the counter back to 0.
    static void RepathTo(Frame& f, Actor& bot, FPVector2 destination);

    // The room scan over the player slots (players true) or the pickup slots of the bot's
    // rooms: visit(EntityRef) for every used slot, in scan order.
    template <class Visit>
    static void ScanRooms(Frame& f, const Actor& bot, bool players, Visit&& visit) {
        for (const EntityRef& roomRef : bot.Fields._rooms) {
            if (roomRef == EntityRef::None) {
                continue;
            }
            const Room* room = f.GetRoom(EntityRefRoom(roomRef));
            if (room == nullptr || (!bot.Fields.isInExterior && IsExteriorRoom(f, *room))) {
                continue;
            }
            if (players) {
                for (const EntityRef& slot : room->Fields._players) {
                    if (slot != EntityRef::None) {
                        visit(slot);
                    }
                }
            } else {
                for (const EntityRef& slot : room->Fields._pickups) {
                    if (slot != EntityRef::None) {
                        visit(slot);
                    }
                }
            }
        }
    }

    // Whether the room's data marks it as part of the exterior.
    static bool IsExteriorRoom(const Frame& f, const Room& room);
};

}  // namespace Match
