#pragma once
// LevelSystem: the level: spawn points, exits, bushes, doors and pickups, their update every
// tick, and the escape by helicopter.
//
// Its rules are not written yet: for now the system takes part in the list and in the
// signal dispatch with handlers that change nothing.

#include "sim/state/SystemBase.h"

namespace Match {

class LevelSystem : public SystemBase,
                   public ISignalCreatePickup,
                   public ISignalCreateMultiplePickups,
                   public ISignalSpawnMoney,
                   public ISignalOnTriggerDynamicActorExit,
                   public ISignalOnHit,
                   public ISignalCreateExitPoint {
public:
    void OnInit(Frame& f) override;
    void Update(Frame& f) override;

    void CreatePickup(Frame& f, const PickupData* data, FPVector2 position, FP Rotation, FPVector2 direction, FP force, EntityRef persistentEntity) override;
    void CreateMultiplePickups(Frame& f, FPVector2 position, AssetRefChestLootableData table) override;
    void SpawnMoney(Frame& f, FPVector2 position, FP amount) override;
    void OnTriggerDynamicActorExit(Frame& f, Match::Actor* actor, Match::Exit* exit, DynamicCollisionInfo info) override;
    void OnHit(Frame& f, HitEffectParams hitEffect) override;
    void CreateExitPoint(Frame& f, Match::Actor* actor) override;
};

}  // namespace Match
