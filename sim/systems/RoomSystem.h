#pragma once
// RoomSystem: the rooms of the map, which actors and pickups are in which room, and the map
// queries on rooms.
//
// Its rules are not written yet: for now the system takes part in the list and in the
// signal dispatch with handlers that change nothing.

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
};

}  // namespace Match
