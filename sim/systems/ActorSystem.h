#pragma once
// ActorSystem: the inmates and cops: spawning (humans from their player data, bots at the
// start), the per-tick update from input, damage, death, revival and kills, interaction,
// hiding and pickup collection, and the cop waves.
//
// Its rules are not written yet: for now the system takes part in the list and in the
// signal dispatch with handlers that change nothing.

#include "sim/state/SystemBase.h"

namespace Match {

class ActorSystem : public SystemBase,
                   public ISignalOnPlayerDataSet,
                   public ISignalOnHit,
                   public ISignalOnDied,
                   public ISignalCollectPickup,
                   public ISignalOnActorDestroy,
                   public ISignalGameOver,
                   public ISignalDestroyDynamicDestructible,
                   public ISignalOnActorUnhidden {
public:
    void OnInit(Frame& f) override;
    void Update(Frame& f) override;

    void OnPlayerDataSet(Frame& f, Lockstep::PlayerRef player) override;
    void OnHit(Frame& f, HitEffectParams hitEffect) override;
    void OnDied(Frame& f, HitEffectParams hitEffect) override;
    void CollectPickup(Frame& f, EntityRef pickup) override;
    void OnActorDestroy(Frame& f, Match::Actor* entity) override;
    void GameOver(Frame& f, EntityRef actor, bool isWin) override;
    void DestroyDynamicDestructible(Frame& f, EntityRef destructible) override;
    void OnActorUnhidden(Frame& f, EntityRef actor) override;
};

}  // namespace Match
