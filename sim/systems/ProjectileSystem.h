#pragma once
// ProjectileSystem: the projectiles: casting them, moving them and their hits.
//
// Its rules are not written yet: for now the system takes part in the list and in the
// signal dispatch with handlers that change nothing.

#include "sim/state/SystemBase.h"

namespace Match {

class ProjectileSystem : public SystemBase,
                   public ISignalOnCastProjectile {
public:
    void Update(Frame& f) override;

    void OnCastProjectile(Frame& f, CastParams _params, const HitEffector* _projectileData) override;
};

}  // namespace Match
