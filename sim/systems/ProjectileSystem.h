#pragma once
// ProjectileSystem: the projectiles of ranged weapons. A cast of a ProjectileData
// (OnCastProjectile) creates one projectile at the shooter, aimed along the shooter's
// rotation, or at the shooter's actor target (else its dynamic target) when it has one, and
// turned by the spread:
//   - a weapon of one projectile per shot draws a uniform angle within +-spread/2 degrees
//     from the frame's generator;
//   - the pellets of a multi-projectile shot fan out evenly without a draw: pellet j gets
//     Remap(j, 0, pellets - 1, -spread/2, +spread/2) divided by 35 (raw, truncating), so a
//     spread of 10 fans from -0.143 to +0.143 radians.
// The projectile lives range / speed seconds. Every tick Update moves each projectile and
// detects its impact (ProjectileData::Update), then counts its time down, or destroys it
// (at the end of the tick) once the time is found at or below zero: it so moves in the tick
// of its creation and once more in the tick that removes it.
//
// A cast whose shooter no longer exists, or made while the pool of 128 is full, creates
// nothing. The effector must be a ProjectileData with a speed above zero and the shooter an
// actor reference (assertions otherwise).

#include "platform/sim/FP.h"
#include "sim/state/SystemBase.h"

namespace Match {

class ProjectileSystem : public SystemBase, public ISignalOnCastProjectile {
public:
    // The divisor (raw, truncating) that turns a pellet's place in the fan into radians.
    static constexpr int32_t PelletFanDivisor = 35;

    void Update(Frame& f) override;

    void OnCastProjectile(Frame& f, CastParams _params, const HitEffector* _projectileData) override;

    // value mapped linearly from [fromMin, fromMax] to [toMin, toMax], not clamped (values
    // outside the range extrapolate); toMin when either range is empty (equal bounds).
    static FP Remap(FP value, FP fromMin, FP fromMax, FP toMin, FP toMax);
};

}  // namespace Match
