// The distance mapping of a hit's power.

#include "game/common/HitEffectModel.h"

namespace Game {

float HitEffectModel::DistBasedEffectModel::CalculateEffect(float hitDist) const {
    const float r0 = rangeInterval.x, r1 = rangeInterval.y;
    const float p0 = powerInterval.x, p1 = powerInterval.y;
    if (r0 == r1 || p0 == p1) return p0;
    const float d = hitDist < r0 ? r0 : hitDist > r1 ? r1 : hitDist;
    return p0 + (d - r0) / (r1 - r0) * (p1 - p0);
}

}  // namespace Game
