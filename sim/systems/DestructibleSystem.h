#pragma once
// DestructibleSystem: the static and movable destructibles of the map: epic props and
// tokens at the start, damage, destruction and what drops from it.
//
// Its rules are not written yet: for now the system takes part in the list and in the
// signal dispatch with handlers that change nothing.

#include "sim/state/SystemBase.h"

namespace Match {

class DestructibleSystem : public SystemBase,
                   public ISignalOnCollisionStatic,
                   public ISignalDamageDestructible,
                   public ISignalOnCollisionActorDestructible,
                   public ISignalOnHit {
public:
    void OnInit(Frame& f) override;
    void Update(Frame& f) override;

    void OnCollisionStatic(Frame& f, StaticCollisionInfo info) override;
    void DamageDestructible(Frame& f, int32_t index, EntityRef destructible, FP damage, EntityRef actor, bool dynamic) override;
    void OnCollisionActorDestructible(Frame& f, EntityRef actor, EntityRef destructible) override;
    void OnHit(Frame& f, HitEffectParams hitEffect) override;
};

}  // namespace Match
