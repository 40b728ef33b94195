#pragma once
// RoomSystem: the rooms of the map and who is in them.
//
// At the start it makes one Room per room of the map asset (roomDataIndex = its index in
// roomsData) with its RoomTriggers (trigger bodies on the layer "Rooms"; the room's
// position is the mean of their positions), picks the room's shiny props and computes the
// navigation regions its standing static props block (destructiblesRegionsActive).
//
// Membership is kept on both sides, the actor's 4 room slots and the room's 32 player
// slots, and only ever on both: an actor entering a room trigger joins the room when both
// have a free slot (else nothing is recorded and the trigger contact of a later tick tries
// again); an actor that no trigger of a room holds any more leaves both lists. Entering
// raises OnRoomEnter, leaving OnRoomExit (not for an escaped actor); each change computes the
// actor's main room (the interior room it faces most, else the exterior one), which sets
// isInExterior and, for a bot, the navigation regions it may walk.
//
// Pickups join the room they lie in (OnPickupInitialized) and leave every room when
// collected.
//
// Random draws at the start, per room in map order: one fixed-point ratio in
// [shinyRatio.X, shinyRatio.Y), then one integer draw per shiny prop.

#include "sim/state/SystemBase.h"

namespace Match {

class RoomSystem : public SystemBase,
                   public ISignalOnTriggerDynamicActorRoomTrigger,
                   public ISignalCollectPickup,
                   public ISignalOnPickupInitialized,
                   public ISignalOnDied,
                   public ISignalDestroyDestructible,
                   public ISignalGameOver {
public:
    void OnInit(Frame& f) override;
    void Update(Frame& f) override;

    void OnTriggerDynamicActorRoomTrigger(Frame& f, Match::Actor* actor, Match::RoomTrigger* roomTrigger, DynamicCollisionInfo info) override;
    void CollectPickup(Frame& f, EntityRef pickup) override;
    void OnPickupInitialized(Frame& f, EntityRef pickup) override;
    void OnDied(Frame& f, HitEffectParams hitEffect) override;
    void DestroyDestructible(Frame& f, int32_t index, bool dynamic) override;
    void GameOver(Frame& f, EntityRef actor, bool isWin) override;

    // The actor's side of membership: the room in the actor's first free room slot (none
    // free: nothing), OnRoomEnter, the main room.
    static void AddRoomForPlayer(Frame& f, Match::Actor* actor, Match::Room* room);
    // Frees the actor's slot holding the room (none: nothing); unless the actor has
    // escaped, OnRoomExit and the main room.
    static void RemoveRoomFromPlayer(Frame& f, Match::Actor* actor, Match::Room* room);
    // The room's side: frees the first player slot holding the actor.
    static void RemovePlayerFromRoom(Frame& f, Match::Actor* actor, Match::Room* room);
    // The interior room the actor faces with the smallest angle, else the exterior one: its
    // regions for a bot and isInExterior. Nothing without a room.
    static void CalculMainRoomOfActor(Frame& f, Match::Actor* actor);
    // destructiblesRegionsActive: the bit (region index modulo 64) of the navigation region
    // of every static prop of the room that is still standing.
    static void CalculRoomRegionBitMask(Frame& f, Match::Room* room);
    // For a bot: the room's blocked regions inactive, every other region active, and a new
    // path search.
    static void ChangeActorRegions(Match::Actor* actor, const Match::Room* room);
};

}  // namespace Match
