#include "sim/systems/ProjectileSystem.h"

namespace Match {

void ProjectileSystem::Update(Frame& f) { (void)f; }

void ProjectileSystem::OnCastProjectile(Frame& f, CastParams _params, const HitEffector* _projectileData) {
    (void)f;
    (void)_params;
    (void)_projectileData;
}

}  // namespace Match
