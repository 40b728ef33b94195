#pragma once
// The description of what a hit does in the engine-physics match world. The simulation's
// projectile view holds an empty one and reads nothing of it; that world gives it its
// damage and push effects.

namespace Game {

struct HitEffectModel {};

}  // namespace Game
